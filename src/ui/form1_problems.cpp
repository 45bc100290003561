// "Sprawdź rozkład": the window of the timetable's problems, kept in step with the lists, and
// what a chosen finding shows in the main window.
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/commands.h"
#include "graph/graph_geometry.h"
#include "graph/redraw_graph.h"
#include "io/codec.h"
#include "model/fields.h"
#include "model/timetable_lookups.h"
#include "ui/form1.h"
#include "ui/handler_guard.h"
#include "ui/problems_window.h"
#include "ui/record_list.h"

namespace lumo {
namespace {

// This is integer division. If the graph had 120 rows an hour, a minute would be 2 rows, and
// minute 90 would fall on row 180.
constexpr int RowsPerMinute = GraphRowsPerHour / 60;
// The frame stands this far from the leg it surrounds, so that it does not hide the leg's ends.
constexpr int FrameMargin = 3;

template <typename Record>
QStringList LabelsOf(const std::vector<Record>& records) {
  QStringList labels;
  labels.reserve(static_cast<qsizetype>(records.size()));
  // Labels follow the list order, so a finding's position indexes them directly. Each label is
  // converted from Windows-1250.
  for (const Record& record : records) labels << FromWin1250(ListLabel(record));
  return labels;
}

// A coordinate of the picture as the view's: far outside the picture is as good as at its edge.
int ViewCoordinate(std::int64_t value) {
  // Clamping to plus or minus one million keeps the cast to int from overflowing. A value of
  // 5,000,000,000 becomes 1,000,000.
  constexpr std::int64_t Far = 1'000'000;
  return static_cast<int>(std::clamp(value, -Far, Far));
}

QRect FrameAround(const LegLine& leg) {
  // The frame is the box around the leg's three points: station, block and far end. It is then
  // widened by FrameMargin on every side.
  const std::int64_t left = std::min({leg.station.x, leg.block.x, leg.far.x});
  const std::int64_t right = std::max({leg.station.x, leg.block.x, leg.far.x});
  const std::int64_t top = std::min({leg.station.y, leg.block.y, leg.far.y});
  const std::int64_t bottom = std::max({leg.station.y, leg.block.y, leg.far.y});
  return QRect(QPoint(ViewCoordinate(left), ViewCoordinate(top)),
               QPoint(ViewCoordinate(right), ViewCoordinate(bottom)))
      .adjusted(-FrameMargin, -FrameMargin, FrameMargin, FrameMargin);
}

}  // namespace

void TForm1::Button18Click() {
  // The window and its connections are made only once. Later clicks reuse them, so each chosen
  // finding runs a single handler.
  if (Problems == nullptr) {
    Problems = new ProblemsWindow(this);
    // Running through RunHandler means a LumoError from ShowFinding is shown as a message rather
    // than escaping the signal.
    connect(Problems, &ProblemsWindow::FindingChosen, this, [this](std::size_t finding) {
      RunHandler(*dialogs_, QStringLiteral("obwiednia pociągów na wykresie"),
                 [this, finding] { ShowFinding(finding); });
    });
    // Closing the problems window removes the outline it had drawn on the graph.
    connect(Problems, &ProblemsWindow::Closed, Image2, &PictureView::ClearOutline);
  }
  Problems->show();
  Problems->raise();
  Problems->activateWindow();
  // This has to come after show, because ShowProblems does nothing while the window is hidden.
  ShowProblems();
}

void TForm1::ShowProblems() {
  // Findings are worked out only while someone can see them. A hidden window is refreshed by the
  // next "Sprawdź rozkład".
  if (Problems == nullptr || !Problems->isVisible()) return;
  Problems->ShowFindings(CheckTimetableLists(timetable_), LabelsOf(timetable_.Categories),
                         LabelsOf(timetable_.Directions));
}

void TForm1::ShowFinding(std::size_t index) {
  // An index that falls outside the current findings is ignored.
  if (Problems == nullptr || index >= Problems->Findings().size()) return;
  const Finding& finding = Problems->Findings()[index];
  // Any kind other than category or direction is taken to be a train.
  RecordList* box = finding.Record == RecordKind::Category    ? ListBox1
                    : finding.Record == RecordKind::Direction ? ListBox2
                                                              : ListBox3;
  // A position the list box no longer holds, as after a deletion, is ignored.
  if (finding.Position >= static_cast<std::size_t>(box->Count())) return;
  const QModelIndex entry = box->EntryIndex(static_cast<int>(finding.Position));
  box->setCurrentIndex(entry);
  box->scrollTo(entry);

  std::vector<OutlineFrame> outline;
  std::optional<int> x;
  if (finding.Record == RecordKind::Train) {
    outline = TrainOutline(finding.Position, false);
    // An Other outside the train list leaves only the train's own legs, drawn solid. A valid one
    // adds the other train's legs, dashed, after them.
    if (finding.Other < timetable_.Trains.size()) {
      const std::vector<OutlineFrame> other = TrainOutline(finding.Other, true);
      outline.insert(outline.end(), other.begin(), other.end());
    }
    // The leg at the finding's time, else the train's first.
    const auto atTime = std::find_if(outline.begin(), outline.end(), [&](const OutlineFrame& f) {
      // This looks for the first frame whose rows include the finding's minute row. With no minute
      // or no match, the first frame is used instead. The train's own legs come first, so that
      // frame is always its own.
      return finding.Minute && f.area.top() <= *finding.Minute * RowsPerMinute &&
             *finding.Minute * RowsPerMinute <= f.area.bottom();
    });
    if (atTime != outline.end()) {
      x = atTime->area.center().x();
    } else if (!outline.empty()) {
      x = outline.front().area.center().x();
    }
  } else if (finding.Record == RecordKind::Direction) {
    // For a direction, the graph centres on the middle of its band.
    const BandPlace band = BandPlaces(timetable_.Directions)[finding.Position];
    x = ViewCoordinate((band.left + band.right) / 2);
  }
  // The outline is set even when it is empty, which removes the frames of an earlier finding for
  // category and direction findings.
  Image2->SetOutline(std::move(outline));
  std::optional<int> y;
  if (finding.Minute) y = *finding.Minute * RowsPerMinute;
  ScrollGraphTo(x, y);
}

std::vector<OutlineFrame> TForm1::TrainOutline(std::size_t train, bool dashed) const {
  // The lookups are built from the timetable as it is now, on every call.
  const TimetableLookups lookups(timetable_);
  std::vector<OutlineFrame> frames;
  for (const LegLine& leg :
       TrainLegLines(timetable_, lookups, BandPlaces(timetable_.Directions), train)) {
    frames.push_back({FrameAround(leg), dashed});
  }
  return frames;
}

void TForm1::ScrollGraphTo(std::optional<int> x, std::optional<int> y) {
  const QSize shown = ScrollBox1->viewport()->size();
  // The scroll value is the point minus half the viewport. The scroll bar clamps it to its range:
  // in a 300-pixel viewport, x 100 gives -50, which becomes 0.
  if (x) ScrollBox1->horizontalScrollBar()->setValue(*x - shown.width() / 2);
  if (y) ScrollBox1->verticalScrollBar()->setValue(*y - shown.height() / 2);
}

}  // namespace lumo
