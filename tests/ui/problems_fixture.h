#pragma once

#include <QLabel>
#include <QTreeView>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "ui/problems_model.h"
#include "ui/problems_window.h"

namespace lumo {

// The main window with "Problemy w rozkładzie" at hand: opening it as the user does, and reading
// the rows it shows as the user reads them.
class ProblemsTest : public FormTest {
 public:
  ProblemsWindow* OpenProblems() {
    Click("Button18");
    ProblemsWindow* window = form_->Problems;
    EXPECT_NE(window, nullptr);
    if (window != nullptr) {
      EXPECT_TRUE(window->isVisible());
    }
    return window;
  }

  QString Cell(int row, int column) const {
    const ProblemsModel* rows = form_->Problems->Rows;
    return rows->data(rows->index(row, column), Qt::DisplayRole).toString();
  }

  // Each row as "about | message | stops the export", in UTF-8.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> shown;
    const int count = form_->Problems->Rows->rowCount();
    for (int row = 0; row < count; ++row) {
      shown.push_back((Cell(row, ProblemsModel::About) + " | " + Cell(row, ProblemsModel::Message) +
                       " | " + Cell(row, ProblemsModel::StopsExport))
                          .toStdString());
    }
    return shown;
  }

  QString Summary() const { return form_->Problems->Summary->text(); }

  // Double-clicks a row of the list, as the user does.
  void DoubleClickRow(int row) {
    QTreeView* list = form_->Problems->List;
    const QModelIndex index = list->model()->index(row, ProblemsModel::Message);
    list->scrollTo(index);
    const QRect area = list->visualRect(index);
    ASSERT_TRUE(area.isValid());
    // As the window system reports a double click: a click, a press, the double click, a release.
    QWidget* surface = list->viewport();
    const QPoint at = area.center();
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    QTest::mousePress(surface, Qt::LeftButton, {}, at);
    QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
  }
};

}  // namespace lumo
