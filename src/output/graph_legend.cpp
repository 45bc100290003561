/*
 * Builds the graph's legend. LegendEntries picks, in list order, the categories used by at least
 * one train that has a direction. GraphLegend puts them after a fixed key (a solid sample, a
 * dotted sample and the "Kategorie:" heading), measures each item and fills lines left to right
 * across the width. When that takes more lines than allowed, trailing categories are dropped one
 * at a time and replaced by a count of the rest. Draw paints every line sample first, then every
 * text, at the places the layout chose.
 */
#include "output/graph_legend.h"

#include <algorithm>

#include "io/codec.h"
#include "render/colour.h"

namespace lumo {

namespace {

// In sizes of the legend's font.
constexpr qreal LineSample = 1.6;  // each of the solid and the dotted part
// Space between a line sample and what follows it, and between a name and its text.
constexpr qreal Gap = 0.4;
// Space after each item on a line.
constexpr qreal Spacing = 1.5;
// Distance from one line's top to the next; Height multiplies it by the number of lines.
constexpr qreal LineHeight = 1.4;
constexpr qreal PenWidth = 0.2;

const QColor Ink(0, 0, 0);

}  // namespace

std::vector<LegendEntry> LegendEntries(const Timetable& timetable,
                                       const TimetableLookups& lookups) {
  // One flag per category, set only for trains with a direction (From >= 0) and a category, so
  // categories no drawn train uses stay out of the legend.
  std::vector<bool> used(timetable.Categories.size(), false);
  for (std::size_t i = 0; i < timetable.Trains.size(); ++i) {
    const TrainLinks& links = lookups.Links(i);
    if (links.From >= 0 && links.Category >= 0)
      used[static_cast<std::size_t>(links.Category)] = true;
  }
  std::vector<LegendEntry> entries;
  for (std::size_t k = 0; k < used.size(); ++k) {
    if (!used[k]) continue;
    const TCategory& category = timetable.Categories[k];
    // A negative Kind, or one past the end of KindNames, gets the dash instead of a name.
    const bool hasKind =
        category.Kind >= 0 && static_cast<std::size_t>(category.Kind) < KindNames.size();
    entries.push_back({ToQColor(category.Colour), Printable(FromWin1250(category.Abbrev)),
                       hasKind ? FromWin1250(KindNames[static_cast<std::size_t>(category.Kind)])
                               : QStringLiteral("–")});
  }
  return entries;
}

GraphLegend::GraphLegend(const std::vector<LegendEntry>& entries, qreal width, int mostLines,
                         PaperText font)
    : font_(font) {
  // Key items: the first is a solid sample alone (both and dotted false), the second a dotted one
  // alone, and the heading has an invalid colour, so it gets no sample.
  items_.push_back({Ink, false, false, {}, QStringLiteral("najbliższy odstęp")});
  items_.push_back({Ink, false, true, {}, QStringLiteral("dalej do końca linii")});
  items_.push_back({QColor(), false, false, QStringLiteral("Kategorie:"), {}});
  // The shrinking loop below never drops these key items.
  const std::size_t keyItems = items_.size();
  for (const LegendEntry& entry : entries) {
    // Each category shows both samples, its abbreviation as the name and its kind as the text.
    items_.push_back({entry.colour, true, false, entry.abbrev, entry.kind});
  }
  // Widths are measured once, because layOut only reads them.
  for (Item& item : items_) item.width = Measure(item);

  // Lines filled in turn; a category that does not fit goes to the next line.
  const auto layOut = [&](std::size_t count) {
    int line = 0;
    qreal x = 0;
    for (std::size_t i = 0; i < count; ++i) {
      Item& item = items_[i];
      if (x > 0 && x + item.width > width) {
        ++line;
        x = 0;
      }
      item.line = line;
      item.x = x;
      x += item.width + Spacing * font.size;
    }
    // At least 1, even when count is 0.
    return line + 1;
  };
  std::size_t shown = items_.size();
  lines_ = layOut(shown);
  if (lines_ <= mostLines) return;
  // Too many categories: as many as fit, then how many more there are.
  const std::vector<Item> all = items_;
  // Keeps one item fewer each try, but always at least one category. If even that does not fit,
  // the last try stays in place, with lines_ above mostLines. With no categories at all, the loop
  // does not run.
  for (shown = all.size() - 1; shown > keyItems; --shown) {
    items_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
    Item more{QColor(), false, false, {}, QStringLiteral("i jeszcze %1").arg(all.size() - shown)};
    more.width = Measure(more);
    items_.push_back(more);
    lines_ = layOut(items_.size());
    if (lines_ <= mostLines) return;
  }
}

// Samples (two for a category) plus a gap, then the name and a gap if a text follows, then the
// text. Example at font size 10: a category takes 2·1.6·10 + 0.4·10 = 36, plus the name, 4 and the
// kind.
qreal GraphLegend::Measure(const Item& item) const {
  qreal width = 0;
  if (item.colour.isValid())
    width += (item.both ? 2 : 1) * LineSample * font_.size + Gap * font_.size;
  if (!item.name.isEmpty()) {
    width += paper_fonts::Width(item.name, font_);
    if (!item.text.isEmpty()) width += Gap * font_.size;
  }
  width += paper_fonts::Width(item.text, font_);
  return width;
}

qreal GraphLegend::Height() const {
  return lines_ * LineHeight * font_.size;
}

void GraphLegend::Draw(Sheet& sheet, QPointF topLeft) const {
  const qreal size = font_.size;
  const qreal textHeight = paper_fonts::Height(font_);
  // The lines, then the texts.
  for (const Item& item : items_) {
    // Items without a valid colour have no sample.
    if (!item.colour.isValid()) continue;
    const qreal middle = topLeft.y() + item.line * LineHeight * size + textHeight / 2;
    qreal x = topLeft.x() + item.x;
    const qreal pen = PenWidth * size;
    const qreal sample = LineSample * size;
    // For a category, the solid sample comes first and the dotted one follows it; a key item draws
    // only the one its flag chooses.
    if (item.both || !item.dotted) {
      sheet.Line({x, middle}, {x + sample, middle}, item.colour, pen);
      x += sample;
    }
    if (item.both || item.dotted)
      sheet.Line({x, middle}, {x + sample, middle}, item.colour, pen, true);
  }
  const auto textLeft = [&](const Item& item) {
    // Repeats Measure's sample width, so each text starts where Measure counted it.
    const qreal lines = item.colour.isValid() ? (item.both ? 2 : 1) * LineSample + Gap : 0;
    return topLeft.x() + item.x + lines * size;
  };
  for (const Item& item : items_) {
    const qreal top = topLeft.y() + item.line * LineHeight * size;
    qreal x = textLeft(item);
    if (!item.name.isEmpty()) {
      sheet.Text({x, top}, item.name, font_, Ink);
      x += paper_fonts::Width(item.name, font_) + Gap * size;
    }
    sheet.Text({x, top}, item.text, font_, Ink);
  }
}

}  // namespace lumo
