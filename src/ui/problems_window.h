#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "check/timetable_check.h"

class QLabel;
class QTreeView;

namespace lumo {

class ProblemsModel;

// "Problemy w rozkładzie": a window of its own, beside the main window and not modal, that lists
// the findings of the timetable being edited. It only shows what it is given; the main window
// gives it the findings after every change while it is open.
class ProblemsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ProblemsWindow(QWidget* parent);

  // Shows the findings in place of those shown; the labels are those of the category and direction
  // list boxes. The list keeps its place as far as the new findings reach.
  void ShowFindings(std::vector<Finding> findings, QStringList categoryLabels,
                    QStringList directionLabels);
  const std::vector<Finding>& Findings() const;

  QLabel* Summary = nullptr;  // how many findings, or "Nie znaleziono problemów."
  QTreeView* List = nullptr;  // one row a finding
  ProblemsModel* Rows = nullptr;
  QLabel* Detail = nullptr;  // the whole message of the finding the list's cursor is on

 signals:
  // A finding was double-clicked (or Enter pressed on it): its index in Findings().
  void FindingChosen(std::size_t finding);
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumo
