#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "io/codec.h"
#include "model/fields.h"
#include "scripted_dialogs.h"
#include "ui/form1.h"
#include "ui/record_list.h"

namespace lumo {

// The real main window, shown offscreen, with scripted dialogs. Controls are named as the window
// names them ("Edit21", "Button13"); form1.h says at each what it holds.
class FormTest : public ::testing::Test {
 public:
  void SetUp() override {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs_ = dialogs.get();
    form_ = std::make_unique<TForm1>(std::move(dialogs));
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }

  template <typename Widget = QWidget>
  Widget* Find(const char* name) const {
    auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Replaces an edit field's text by typing it, one character at a time (Polish letters too).
  void Type(const char* editName, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(editName);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    ASSERT_EQ(edit->text(), text) << editName;
  }

  QString Text(const char* editName) const { return Find<QLineEdit>(editName)->text(); }

  void Click(const char* name) { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }

  // Clicks the entry, as the user does.
  void Select(const char* listName, int row) {
    RecordList* list = Find<RecordList>(listName);
    ASSERT_LT(row, list->model()->rowCount());
    const QRect area = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
    ASSERT_TRUE(list->selectionModel()->isRowSelected(row));
  }

  // The texts the list box shows, as its view reads them.
  static QStringList Entries(const RecordList* list) {
    QStringList entries;
    const QAbstractItemModel& model = *list->model();
    for (int i = 0; i < model.rowCount(); ++i) entries << model.index(i, 0).data().toString();
    return entries;
  }

  template <typename Record>
  static QStringList Labels(const std::vector<Record>& records) {
    QStringList labels;
    for (const Record& record : records) labels << FromWin1250(ListLabel(record));
    return labels;
  }

  // Each list box holds one entry per record, entry i the label of record i.
  void ExpectListBoxesInStep() const {
    const Timetable& lists = form_->Lists();
    EXPECT_EQ(Entries(form_->ListBox1), Labels(lists.Categories));
    EXPECT_EQ(Entries(form_->ListBox2), Labels(lists.Directions));
    EXPECT_EQ(Entries(form_->ListBox3), Labels(lists.Trains));
  }

  static int SelectedRow(const RecordList* list) {
    int selected = -1;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
      if (list->selectionModel()->isRowSelected(i)) selected = i;
    }
    return selected;
  }

  std::unique_ptr<TForm1> form_;
  ScriptedDialogs* dialogs_ = nullptr;
};

}  // namespace lumo
