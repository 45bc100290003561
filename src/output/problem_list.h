#pragma once

#include <QPointF>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "output/paper_sheet.h"
#include "output/problem_marks.h"

namespace lumo {

// The list of the problems marked on the graph, laid out in lines across a width: a word about
// what it lists, then each problem by its number, where its mark stands, and the check's words,
// wrapped; at the end a word that there are more, when the check finds more than are marked.
class ProblemList {
 public:
  // where(problem): where its mark stands, e.g. "str. 7  12:14".
  ProblemList(const PaperProblems& problems, qreal width, PaperText font,
              const std::function<QString(const PaperProblem&)>& where);

  std::size_t LineCount() const { return lines_.size(); }
  qreal LineHeight() const;
  // How many lines from `first` on fit in the height, a problem's lines kept together where
  // they fit together.
  std::size_t LinesFitting(std::size_t first, qreal height) const;
  // Lines first .. last-1, the first one's top at topLeft.y().
  void Draw(Sheet& sheet, QPointF topLeft, std::size_t first, std::size_t last) const;

 private:
  struct Line {
    QString number;  // on a problem's first line
    QString where;
    QString text;
    qreal left = 0;  // of the text
    bool startsProblem = false;
  };

  void AddWrapped(const QString& number, const QString& where, const QString& text, qreal left,
                  qreal width);

  PaperText font_;
  qreal whereLeft_ = 0;
  std::vector<Line> lines_;
};

}  // namespace lumo
