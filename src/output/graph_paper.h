#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "graph/graph_geometry.h"
#include "model/records.h"
#include "model/timetable_lookups.h"
#include "output/graph_legend.h"
#include "output/graph_pages.h"
#include "output/paper_sheet.h"
#include "output/problem_marks.h"
#include "output/svg_canvas.h"

namespace lumo {

// What the graph on paper shows besides the picture, so that a page can be read on its own: a
// title line with the file's name, the direction names over their bands, a legend of the
// categories, "24:00" where the day ends, and a numbered mark by the trains of each clash or
// headway the check finds, which a list spells out.
class GraphPaper {
 public:
  // picture: the size of the graph's picture; name: the file's, or empty. The timetable must
  // outlive the paper, unchanged.
  GraphPaper(const Timetable& timetable, QSize picture, QString name);

  const PaperProblems& Problems() const { return problems_; }
  const QString& Name() const { return name_; }

  // The number of the page that shows where a problem's first mark stands, 0 for none.
  int PageOfProblem(const PaperProblem& problem, const std::vector<GraphPage>& pages) const;

  // A printed page's own parts, in points; the picture is painted apart (GraphDrawing::Paint).
  void DrawPageParts(Sheet& sheet, const GraphPage& page) const;

  // The SVG's room around the picture: above it the title line and the legend, below it
  // "24:00" and the list of problems.
  SvgFrame SvgFrameOf() const;
  // Draws them in the SVG's units, the picture's pixels, once the picture is drawn.
  void DrawSvgParts(Sheet& sheet) const;

 private:
  void DrawNames(Sheet& sheet, const GraphPage& page) const;
  void DrawEndOfDay(Sheet& sheet, const QTransform& timeScale, const QTransform& bands,
                    PaperText font, int left, int right) const;
  int SvgWidth() const;

  const Timetable& timetable_;
  TimetableLookups lookups_;
  QSize picture_;
  bool bands_ = false;  // the picture shows bands, not the blank picture
  std::vector<BandPlace> places_;
  QString name_;
  std::vector<LegendEntry> legend_;
  GraphLegend pageLegend_;
  PaperProblems problems_;
};

}  // namespace lumo
