// The track occupancy read back from its pages: every stay the check judges, in its track's row at
// its time, red exactly where the check finds a clash.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "check/timetable_check.h"
#include "check/track_stays.h"
#include "io/codec.h"
#include "model/conversions.h"
#include "output/graph_file.h"
#include "output/rendered_back.h"
#include "support/file_bytes.h"
#include "support/timetable_builder.h"

namespace lumo {
namespace {

using test::PdfWord;

const char* const Tracks[] = {"1", "2", "3", "10"};

// Trains on four tracks: stays of a few minutes to an hour, passes, stays over midnight, trains
// that end their run and leave on the same or another track, trains that leave under a new
// number, a few on no track.
Timetable RandomStation(unsigned seed, int trains) {
  std::mt19937 random(seed);
  const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto at = [](int minute) {
    return static_cast<float>(((minute % 1440) + 1440) % 1440) / 1440.0f;
  };
  Timetable t;
  t.Categories = {test::Category("Os", 0xFF0000)};
  t.Directions = {test::Direction("A", true, 5, "10")};
  for (int i = 0; i < trains; ++i) {
    TTrain train =
        test::Train({.number = std::to_string(1000 + i), .category = "Os", .from = "A", .to = "A"});
    // Nothing at midnight itself, where a departure alone counts as the day's end.
    const int arrival = 1 + below(1438);
    const int kind = below(20);
    int departure = arrival + 1 + below(45);
    if (kind < 5) departure = arrival;                           // a pass
    if (kind == 5) departure = 1430 + below(9) + 1 + below(30);  // over midnight
    if (departure % 1440 == 0) ++departure;
    train.Arrival = at(kind == 5 ? 1430 + below(9) : arrival);
    train.Departure = at(departure);
    train.Track = below(12) == 0 ? "none" : Tracks[below(4)];
    if (kind >= 16) {
      train.EndsRun = true;
      train.DepNumber = std::to_string(5000 + i);
      train.DepTrack = kind == 16 ? train.Track : Tracks[below(4)];
    } else if (kind >= 14) {
      train.DepNumber = std::to_string(8000 + i);
    }
    t.Trains.push_back(train);
  }
  return t;
}

// The number a stay is labelled with.
QString LabelOf(const TTrain& train, Standing how) {
  const QString number = QString::fromStdString(train.Number.Str());
  const QString leaving =
      train.DepNumber == "none" ? number : QString::fromStdString(train.DepNumber.Str());
  if (how == Standing::ArrivalOnly) return number;
  if (how == Standing::DepartureOnly) return leaving;
  return leaving == number ? number : number + "/" + leaving;
}

// The stays the check finds clashing: of each finding's two trains, the stays on the clash's
// track (named in its words) that meet; a stay over midnight is two, either or both of which may.
std::set<std::size_t> StaysTheCheckFindsClashing(const Timetable& t,
                                                 const std::vector<TrackStay>& stays) {
  std::set<std::size_t> clashing;
  const QRegularExpression track("\\((?:Dep)?Track\\) '([^']*)'");
  for (const Finding& f : CheckTimetable(t)) {
    if (f.Kind != FindingKind::TrackClash || f.Other == NoPosition) continue;
    const std::string clashTrack = track.match(FromWin1250(f.Message)).captured(1).toStdString();
    for (std::size_t a = 0; a < stays.size(); ++a) {
      for (std::size_t b = 0; b < stays.size(); ++b) {
        const TrackStay& first = stays[a];
        const TrackStay& second = stays[b];
        const StaySpan one = SpanOf(first), other = SpanOf(second);
        if (first.Train == f.Position && second.Train == f.Other && first.Track == clashTrack &&
            second.Track == clashTrack &&
            (one.First <= other.First ? SpansMeet(one, other) : SpansMeet(other, one))) {
          clashing.insert(a);
          clashing.insert(b);
        }
      }
    }
  }
  return clashing;
}

// A block of an occupancy page as read back: its stretch of the day under its row of hours, its
// tracks' rows.
struct ReadBlock {
  int page = 0;
  int from = 24 * 60;
  int to = 0;
  qreal top = 0;                                // of its hours
  qreal bottom = 0;                             // where the next block's hours begin
  std::vector<std::pair<qreal, QString>> rows;  // top of the track's name, its name
  qreal minuteX0 = 0;                           // where minute `from` stands
  qreal pointsPerMinute = 0;
};

std::vector<ReadBlock> ReadOccupancyPage(const std::vector<PdfWord>& words, int page) {
  static const QRegularExpression hour("^(\\d\\d):00$");
  // Each block's hours stand on a row of their own, "Tor" at its left.
  std::vector<ReadBlock> blocks;
  for (const PdfWord& w : words) {
    if (w.page == page && w.text == "Tor") blocks.push_back({page, 24 * 60, 0, w.box.top()});
  }
  std::sort(blocks.begin(), blocks.end(),
            [](const ReadBlock& a, const ReadBlock& b) { return a.top < b.top; });
  // The last block ends where the legend begins.
  qreal legend = 1e9;
  for (const PdfWord& w : words) {
    if (w.page == page && w.text == QStringLiteral("postój"))
      legend = std::min(legend, w.box.top());
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].bottom = i + 1 < blocks.size() ? blocks[i + 1].top : legend;
  }
  const auto blockAt = [&](qreal y) -> ReadBlock* {
    for (ReadBlock& b : blocks) {
      if (y >= b.top - 1 && y < b.bottom - 1) return &b;
    }
    return nullptr;
  };
  std::map<const ReadBlock*, std::vector<std::pair<int, qreal>>> axes;  // minute, label's middle
  for (const PdfWord& w : words) {
    const auto m = hour.match(w.text);
    ReadBlock* block = blockAt(w.box.top());
    if (w.page != page || !m.hasMatch() || !block || w.box.top() > block->top + 4) continue;
    const int minute = m.captured(1).toInt() * 60;
    block->from = std::min(block->from, minute);
    block->to = std::max(block->to, minute);
    axes[block].emplace_back(minute, w.box.center().x());
  }
  for (ReadBlock& block : blocks) {
    // The first and the last hour stand inside the block's ends; the others are centred.
    auto axis = axes[&block];
    std::erase_if(axis,
                  [&](const auto& a) { return a.first == block.from || a.first == block.to; });
    if (axis.size() < 2) continue;
    block.pointsPerMinute =
        (axis.back().second - axis.front().second) / (axis.back().first - axis.front().first);
    block.minuteX0 =
        axis.front().second - (axis.front().first - block.from) * block.pointsPerMinute;
  }
  for (const PdfWord& w : words) {
    ReadBlock* block = blockAt(w.box.top());
    if (w.page == page && block && w.box.right() < block->minuteX0 &&
        w.box.top() > block->top + 4 && w.text != "(cd.)") {
      block->rows.emplace_back(w.box.top(), w.text);
    }
  }
  for (ReadBlock& block : blocks) std::sort(block.rows.begin(), block.rows.end());
  return blocks;
}

// The track of the row a word stands in.
QString RowOf(const ReadBlock& block, const PdfWord& word) {
  QString track;
  for (const auto& [top, name] : block.rows) {
    if (top <= word.box.center().y()) track = name;
  }
  return track;
}

TEST(TrackOccupancy, HoldsEveryStayOfRandomStationsRedWhereTheCheckFindsClashes) {
  constexpr int Dpi = 100;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int clashesSeen = 0;
  for (const unsigned seed : {3u, 17u, 41u}) {
    SCOPED_TRACE(seed);
    const Timetable t = RandomStation(seed, 70);
    const std::vector<TrackStay> stays = StaysOnTracks(t.Trains);
    const std::set<std::size_t> clashing = StaysTheCheckFindsClashing(t, stays);
    clashesSeen += static_cast<int>(clashing.size());

    const QString pdf = dir.filePath("tory.pdf");
    std::string bytes;
    WriteOccupancyDocument(
        GraphFormat::Pdf, t, [&](std::string_view b) { bytes += b; }, "losowa.rpr");
    test::Spit(pdf, bytes);
    const std::vector<PdfWord> words = test::PdfWords(pdf);
    ASSERT_FALSE(words.empty());

    // Every label on the pages, by block, track and text.
    std::vector<ReadBlock> blocks;
    std::map<int, QImage> rendered;
    for (const PdfWord& w : words) {
      if (rendered.contains(w.page)) continue;
      rendered[w.page] = test::RenderPdfPage(pdf, w.page, Dpi);
      for (const ReadBlock& block : ReadOccupancyPage(words, w.page)) blocks.push_back(block);
    }
    // Six stretches of four hours, each showing the four tracks.
    ASSERT_EQ(blocks.size(), 6u);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      EXPECT_EQ(blocks[b].from, 240 * int(b));
      EXPECT_EQ(blocks[b].to, 240 * int(b + 1));
      std::vector<QString> tracks;
      for (const auto& row : blocks[b].rows) tracks.push_back(row.second);
      EXPECT_EQ(tracks, (std::vector<QString>{"1", "2", "3", "10"}));
    }
    std::map<std::tuple<std::size_t, QString, QString>, const PdfWord*> labels;
    static const QRegularExpression label("^\\d{4}(/\\d{4})?$");
    for (const PdfWord& w : words) {
      for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ReadBlock& block = blocks[b];
        if (w.page != block.page || w.box.top() < block.top || w.box.top() >= block.bottom ||
            w.box.left() < block.minuteX0 || !label.match(w.text).hasMatch()) {
          continue;
        }
        const auto key = std::make_tuple(b, RowOf(block, w), w.text);
        EXPECT_FALSE(labels.contains(key)) << "twice: " << w.text.toStdString();
        labels[key] = &w;
      }
    }

    std::size_t expected = 0;
    for (std::size_t i = 0; i < stays.size(); ++i) {
      const TrackStay& stay = stays[i];
      const bool point = stay.How != Standing::Stay || stay.Start == stay.End;
      const QString text = LabelOf(t.Trains[stay.Train], stay.How);
      for (std::size_t b = 0; b < blocks.size(); ++b) {
        const ReadBlock& block = blocks[b];
        if (point ? stay.Start < block.from || stay.Start >= block.to
                  : stay.End <= block.from || stay.Start >= block.to) {
          continue;
        }
        ++expected;
        SCOPED_TRACE(text.toStdString() + " from " + std::to_string(block.from));
        const auto found = labels.find({b, QString::fromStdString(std::string(stay.Track)), text});
        ASSERT_NE(found, labels.end()) << "not in the row of track " << stay.Track;
        // By its bar, from its arrival to its departure within the block.
        const qreal x0 = block.minuteX0 +
                         (std::max(stay.Start, block.from) - block.from) * block.pointsPerMinute;
        const qreal x1 =
            block.minuteX0 + (std::min(stay.End, block.to) - block.from) * block.pointsPerMinute;
        EXPECT_LT(found->second->box.left(), x1 + 4);
        EXPECT_GT(found->second->box.right(), x0 - 4);
        EXPECT_EQ(test::InkIsRed(rendered[block.page], found->second->box, Dpi),
                  clashing.contains(i))
            << "red where the check finds a clash";
      }
    }
    EXPECT_EQ(labels.size(), expected) << "a label of no stay";
  }
  EXPECT_GT(clashesSeen, 10);
}

TEST(TrackOccupancy, IsAPdfSvgOrPngByTheNamesExtension) {
  const std::pair<const char*, GraphFormat> cases[] = {
      {"tory.pdf", GraphFormat::Pdf}, {"tory.SVG", GraphFormat::Svg},
      {"tory.png", GraphFormat::Png}, {"tory", GraphFormat::Pdf},
      {"tory.bmp", GraphFormat::Pdf}, {"-", GraphFormat::Pdf},
  };
  for (const auto& [name, format] : cases) {
    EXPECT_EQ(OccupancyFormatForName(name), format) << name;
  }
}

// One picture of the whole day, 3 pixels a minute, the tracks down it; the SVG the same, with
// every stay's label as text.
TEST(TrackOccupancy, IsOnePictureOfTheDayAsPngOrSvg) {
  const Timetable t = RandomStation(5, 40);
  std::string png, svg;
  WriteOccupancyDocument(GraphFormat::Png, t, [&](std::string_view b) { png += b; });
  WriteOccupancyDocument(GraphFormat::Svg, t, [&](std::string_view b) { svg += b; });
  const QImage picture = QImage::fromData(QByteArray::fromStdString(png), "PNG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(picture.width(), 3 * 1440);
  EXPECT_LT(picture.width(), 3 * 1440 + 200);
  QTemporaryDir dir;
  test::Spit(dir.filePath("tory.svg"), svg);
  test::RunProgram("xmllint", {"--noout", dir.filePath("tory.svg")});
  const QImage svgPicture = test::RenderSvg(svg);
  EXPECT_EQ(svgPicture.size(), picture.size());
  for (const TrackStay& stay : StaysOnTracks(t.Trains)) {
    const QString text = LabelOf(t.Trains[stay.Train], stay.How);
    EXPECT_NE(svg.find(">" + text.toStdString() + "</text>"), std::string::npos)
        << text.toStdString();
  }
}

}  // namespace
}  // namespace lumo
