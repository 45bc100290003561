#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

#include "model/records.h"
#include "model/timetable_lookups.h"
#include "output/paper_sheet.h"

namespace lumo {

// A category the graph draws trains in.
struct LegendEntry {
  QColor colour;
  QString abbrev;  // as the graph writes texts: in the stored form
  QString kind;    // its kind's name, "–" when it has none
};

// The categories the graph draws trains in, in list order: a train is drawn in the colour of the
// category its CatAbbrev names, when its From names a direction.
std::vector<LegendEntry> LegendEntries(const Timetable& timetable, const TimetableLookups& lookups);

// The legend of the graph laid out in lines across a width: a key to the lines (solid to the
// block point, the nearest section; dotted beyond it, to the far end of the line), then each
// category with a line in its colour, its abbreviation and its kind. What does not fit in the
// lines allowed is summed up at the end of the last one.
class GraphLegend {
 public:
  GraphLegend(const std::vector<LegendEntry>& entries, qreal width, int mostLines, PaperText font);

  qreal Height() const;
  void Draw(Sheet& sheet, QPointF topLeft) const;

 private:
  struct Item {
    QColor colour;     // of the line drawn first; invalid for none
    bool both = true;  // a solid and a dotted line, else one of them
    bool dotted = false;
    QString name;  // before the text: a category's abbreviation, "Kategorie:"
    QString text;
    qreal width = 0;
    int line = 0;
    qreal x = 0;
  };

  qreal Measure(const Item& item) const;

  PaperText font_;
  std::vector<Item> items_;
  int lines_ = 1;
};

}  // namespace lumo
