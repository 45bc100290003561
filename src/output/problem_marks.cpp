#include "output/problem_marks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "check/timetable_check.h"
#include "io/codec.h"
#include "model/conversions.h"

namespace lumo {

namespace {

const QColor MarkRed(0xC0, 0x00, 0x00);

// In sizes of the mark's font.
constexpr qreal Padding = 0.3;
constexpr qreal Away = 0.25;  // from the station point and between marks
constexpr qreal Frame = 0.12;

// A leg's station end, with the minute the train is there.
struct LegEnd {
  MarkAnchor anchor;
  std::int32_t minute = 0;
};

std::vector<LegEnd> LegEnds(const Timetable& timetable, const TimetableLookups& lookups,
                            const std::vector<BandPlace>& places, std::size_t train) {
  const TTrain& record = timetable.Trains[train];
  const std::vector<LegLine> lines = TrainLegLines(timetable, lookups, places, train);
  std::vector<LegEnd> ends;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LegLine& line = lines[i];
    // An arrival leg reaches back in time; only a siding leg with no run time lies flat.
    const bool arrival =
        line.far.y < line.station.y ||
        (line.far.y == line.station.y && i == 0 && line.station.y == StationY(record.Arrival));
    ends.push_back({{line.station, line.far.x < line.station.x ? -1 : 1, arrival},
                    ClockMinute(arrival ? record.Arrival : record.Departure)});
  }
  return ends;
}

std::int32_t MinutesApart(std::int32_t a, std::int32_t b) {
  const std::int32_t apart = std::abs(a - b) % MinutesPerDay;
  return std::min(apart, MinutesPerDay - apart);
}

std::optional<MarkAnchor> Nearest(const std::vector<LegEnd>& ends, std::int32_t minute) {
  const LegEnd* nearest = nullptr;
  for (const LegEnd& end : ends) {
    if (!nearest || MinutesApart(end.minute, minute) < MinutesApart(nearest->minute, minute)) {
      nearest = &end;
    }
  }
  if (!nearest) return std::nullopt;
  return nearest->anchor;
}

// Two trains too close on a line: the legs of both on that line, leaving towards it or arriving
// from it at the minutes the check compared.
bool AnchorOnOneLine(const std::vector<LegEnd>& later, const std::vector<LegEnd>& other,
                     std::int32_t minute, std::vector<MarkAnchor>& anchors) {
  for (const LegEnd& l : later) {
    if (l.minute != minute) continue;
    for (const LegEnd& o : other) {
      if (o.anchor.arrival == l.anchor.arrival && o.anchor.station.x == l.anchor.station.x) {
        anchors = {l.anchor, o.anchor};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

PaperProblems FindPaperProblems(const Timetable& timetable, const TimetableLookups& lookups,
                                const std::vector<BandPlace>& places) {
  std::vector<Finding> findings = CheckTrainConflicts(timetable, MostProblemsMarked);
  PaperProblems paper;
  // The note that more pairs were left out has no other train.
  paper.more = std::erase_if(findings, [](const Finding& f) {
                 return f.Other == NoPosition || !f.Minute;
               }) > 0;
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return *a.Minute < *b.Minute; });
  const std::size_t marked = std::min(findings.size(), MostProblemsMarked);
  paper.more = paper.more || marked < findings.size();
  paper.problems.reserve(marked);
  for (std::size_t i = 0; i < marked; ++i) {
    const Finding& finding = findings[i];
    PaperProblem problem;
    problem.number = static_cast<int>(i) + 1;
    problem.minute = *finding.Minute;
    problem.message = FromWin1250(finding.Message);
    const std::vector<LegEnd> later = LegEnds(timetable, lookups, places, finding.Position);
    const std::vector<LegEnd> other = LegEnds(timetable, lookups, places, finding.Other);
    if (finding.Kind != FindingKind::Headway ||
        !AnchorOnOneLine(later, other, problem.minute, problem.anchors)) {
      for (const auto* ends : {&later, &other}) {
        if (const auto anchor = Nearest(*ends, problem.minute)) problem.anchors.push_back(*anchor);
      }
    }
    paper.problems.push_back(std::move(problem));
  }
  return paper;
}

std::vector<PlacedMark> PlaceMarks(const std::vector<PaperProblem>& problems,
                                   const std::function<QPointF(Point64)>& toSheet, PaperText font,
                                   std::optional<QRect> around) {
  const qreal height = paper_fonts::Height(font) + 2 * Frame * font.size;
  const qreal away = Away * font.size;
  // How far out from the station line the marks by one point reach so far: the next starts there.
  std::map<std::tuple<std::int64_t, std::int64_t, int, bool>, qreal> reached;
  std::vector<PlacedMark> marks;
  const auto clear = [&](const QRectF& box) {
    return std::none_of(marks.begin(), marks.end(), [&](const PlacedMark& m) {
      return m.box.adjusted(-away / 2, -away / 2, away / 2, away / 2).intersects(box);
    });
  };
  for (const PaperProblem& problem : problems) {
    const QString number = QString::number(problem.number);
    const qreal width =
        std::max(height, paper_fonts::Width(number, font) + 2 * Padding * font.size);
    for (const MarkAnchor& anchor : problem.anchors) {
      // Marks by one point are all near or all not, so they stack alike on every page.
      if (around && (anchor.station.x < around->left() || anchor.station.x > around->right() ||
                     anchor.station.y < around->top() || anchor.station.y > around->bottom())) {
        continue;
      }
      const QPointF point = toSheet(anchor.station);
      qreal& out = reached[{anchor.station.x, anchor.station.y, anchor.side, anchor.arrival}];
      const qreal top = anchor.arrival ? point.y() + away : point.y() - away - height;
      // Further out while it would cover a mark by a point nearby.
      QRectF box;
      for (qreal start = out + away;; start += width + away) {
        box = QRectF(anchor.side < 0 ? point.x() - start - width : point.x() + start, top, width,
                     height);
        if (clear(box)) {
          out = start + width;
          break;
        }
      }
      marks.push_back({box, problem.number});
    }
  }
  return marks;
}

void DrawMarks(Sheet& sheet, const std::vector<PlacedMark>& marks, PaperText font) {
  // The frames, then the numbers: one colour at a time.
  for (const PlacedMark& mark : marks) {
    sheet.Rect(mark.box, QColor(Qt::white), MarkRed, Frame * font.size);
  }
  for (const PlacedMark& mark : marks) {
    const QString number = QString::number(mark.number);
    const qreal x = mark.box.center().x() - paper_fonts::Width(number, font) / 2;
    const qreal y = mark.box.center().y() - paper_fonts::Height(font) / 2;
    sheet.Text({x, y}, number, font, MarkRed);
  }
}

}  // namespace lumo
