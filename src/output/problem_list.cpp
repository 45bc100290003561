/*
 * Lays out the problems marked on the graph as lines of text and draws a chosen range of them onto
 * a sheet. The constructor fixes the columns from the widest number and place, then wraps an
 * opening note, each problem's message and an optional closing note into lines_. A caller pages
 * through with LinesFitting, each page starting where the last stopped, and draws each page with
 * Draw; both only read what the constructor built.
 */
#include "output/problem_list.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

const QColor Ink(0, 0, 0);
const QColor MarkRed(0xC0, 0x00, 0x00);
const QColor Grey(0x55, 0x55, 0x55);

constexpr qreal LineSpacing = 1.3;  // in sizes of the font

}  // namespace

ProblemList::ProblemList(const PaperProblems& problems, qreal width, PaperText font,
                         const std::function<QString(const PaperProblem&)>& where)
    : font_(font) {
  // The count's own digits give the widest number, as the numbers are counted from 1 up to it;
  // e.g. 37 problems are measured as "37.".
  const qreal numberWidth =
      paper_fonts::Width(QString::number(problems.problems.size()) + QStringLiteral("."), font);
  qreal whereWidth = 0;
  std::vector<QString> places;
  for (const PaperProblem& problem : problems.problems) {
    places.push_back(where(problem));
    whereWidth = std::max(whereWidth, paper_fonts::Width(places.back(), font));
  }
  // Places start one font size right of the numbers, and messages one font size right of the
  // widest place, but never past half the width; e.g. a width of 400 keeps messages starting at
  // 200 or less.
  whereLeft_ = numberWidth + font.size;
  const qreal textLeft = std::min(whereLeft_ + whereWidth + font.size, width / 2);

  AddWrapped({}, {},
             QStringLiteral("Pociągi, które stoją naraz na jednym torze stacji, i pociągi bliżej "
                            "siebie na linii, niż pozwala czas przejazdu najbliższego odstępu, "
                            "opisane tak, jak je opisuje sprawdzenie rozkładu. Numer problemu "
                            "stoi w czerwonej ramce na wykresie przy obu pociągach."),
             0, width);
  for (std::size_t i = 0; i < problems.problems.size(); ++i) {
    const PaperProblem& problem = problems.problems[i];
    AddWrapped(QString::number(problem.number) + QStringLiteral("."), places[i], problem.message,
               textLeft, width - textLeft);
  }
  if (problems.more) {
    AddWrapped({}, {},
               QStringLiteral("Sprawdzenie rozkładu znajduje ich więcej; tu są pierwsze %1. "
                              "Wszystkie wypisuje lumo-cli check.")
                   .arg(problems.problems.size()),
               0, width);
  }
}

// Greedy wrapping: words split at spaces are added while they fit, and a word wider than the width
// gets a line of its own. Only a call's first line carries the number and place and starts a
// problem, so each note also begins a group of its own. An empty text still yields one empty line.
void ProblemList::AddWrapped(const QString& number, const QString& where, const QString& text,
                             qreal left, qreal width) {
  const qreal space = paper_fonts::Width(QStringLiteral(" "), font_);
  QString line;
  qreal lineWidth = 0;
  bool first = true;
  const auto flush = [&] {
    lines_.push_back({first ? number : QString(), first ? where : QString(), line, left, first});
    first = false;
    line.clear();
    lineWidth = 0;
  };
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qreal wordWidth = paper_fonts::Width(word, font_);
    // Skipped on an empty line, so an overlong word never flushes an empty line before it.
    if (!line.isEmpty() && lineWidth + space + wordWidth > width) flush();
    if (!line.isEmpty()) {
      line += QLatin1Char(' ');
      lineWidth += space;
    }
    line += word;
    lineWidth += wordWidth;
  }
  flush();
}

qreal ProblemList::LineHeight() const {
  return LineSpacing * font_.size;
}

// At least one line is given even when none fits, so paging always moves on. E.g. 4 lines fit; if
// line first+4 does not start a problem, the count falls back to the last problem start after
// first, and only a problem begun at first itself is split.
std::size_t ProblemList::LinesFitting(std::size_t first, qreal height) const {
  const auto most = static_cast<std::size_t>(std::max(1.0, std::floor(height / LineHeight())));
  const std::size_t last = std::min(lines_.size(), first + most);
  if (last == lines_.size()) return last - first;
  // Back to the start of the problem cut at the foot, unless it began the page.
  std::size_t cut = last;
  while (cut > first && !lines_[cut].startsProblem) --cut;
  return (cut > first ? cut : last) - first;
}

void ProblemList::Draw(Sheet& sheet, QPointF topLeft, std::size_t first, std::size_t last) const {
  last = std::min(last, lines_.size());
  // Column by column, each in one colour.
  const auto top = [&](std::size_t i) { return topLeft.y() + qreal(i - first) * LineHeight(); };
  for (std::size_t i = first; i < last; ++i) {
    if (lines_[i].number.isEmpty()) continue;
    const qreal right = topLeft.x() + whereLeft_ - font_.size;
    sheet.Text({right - paper_fonts::Width(lines_[i].number, font_), top(i)}, lines_[i].number,
               font_, MarkRed);
  }
  for (std::size_t i = first; i < last; ++i) {
    sheet.Text({topLeft.x() + whereLeft_, top(i)}, lines_[i].where, font_, Grey);
  }
  for (std::size_t i = first; i < last; ++i) {
    sheet.Text({topLeft.x() + lines_[i].left, top(i)}, lines_[i].text, font_, Ink);
  }
}

}  // namespace lumo
