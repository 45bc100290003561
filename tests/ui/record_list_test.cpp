/*
 * Checks that RecordList behaves like a QListWidget holding the same labels. The fixture keeps a
 * record vector that list_ shows. Each helper changes that vector, tells list_ through the
 * matching notification, and applies the same change to widget_. ExpectSameView then compares row
 * texts, row rectangles, current and selected rows and both scroll bar ranges, so each test drives
 * the two views alike and checks them after every step.
 */
#include "ui/record_list.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "io/codec.h"
#include "model/fields.h"

namespace lumo {
namespace {

// A list box beside a list widget holding the same labels as items, both of the train list box's
// size: what the user sees and does in the one must be what the other gives.
class RecordListTest : public ::testing::Test {
 protected:
  // Both views get the same selection mode and the 345x121 size that ListBox3 has in the window.
  // They are shown and exposed so that their item rectangles and scroll ranges are computed.
  void SetUp() override {
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{&list_, &widget_}) {
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      view->resize(345, 121);
      view->show();
    }
    list_.ShowLabelsOf(records_);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list_));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
  }

  // The record is pushed before RecordAppended, so list_ finds the new last record; widget_ gets
  // its label through the same ListLabel and FromWin1250 path.
  void Append(const std::string& abbrev) {
    records_.push_back({.Abbrev = abbrev});
    list_.RecordAppended();
    widget_.addItem(FromWin1250(ListLabel(records_.back())));
  }

  // The vector is erased before RecordRemoved is called; takeItem hands the item to the caller,
  // hence the delete.
  void Remove(int row) {
    records_.erase(records_.begin() + row);
    list_.RecordRemoved(row);
    delete widget_.takeItem(row);
  }

  void ExpectSameView() {
    // Pending layout and scroll bar updates are delivered first, otherwise rectangles and maxima
    // may still be stale.
    QCoreApplication::processEvents();
    ASSERT_EQ(list_.model()->rowCount(), widget_.count());
    for (int row = 0; row < widget_.count(); ++row) {
      EXPECT_EQ(list_.model()->index(row, 0).data().toString(), widget_.item(row)->text()) << row;
      EXPECT_EQ(list_.visualRect(list_.EntryIndex(row)), widget_.visualItemRect(widget_.item(row)))
          << row;
    }
    EXPECT_EQ(list_.currentIndex().row(), widget_.currentRow());
    // With nothing selected, widget_ has no selected item and RecordList is expected to give -1.
    EXPECT_EQ(list_.SelectedRow(),
              widget_.selectedItems().isEmpty() ? -1 : widget_.row(widget_.selectedItems()[0]));
    EXPECT_EQ(list_.horizontalScrollBar()->maximum(), widget_.horizontalScrollBar()->maximum());
    EXPECT_EQ(list_.verticalScrollBar()->maximum(), widget_.verticalScrollBar()->maximum());
  }

  // Declared before list_, so records_ is built before it and destroyed after it.
  std::vector<TCategory> records_;
  RecordList list_;
  QListWidget widget_;
};

TEST_F(RecordListTest, KeysMoveTheSelectionAsInAListWidget) {
  // Thirty rows are far taller than the 121-pixel view, so the page keys, End and Home move the
  // current row past the visible part.
  for (int i = 0; i < 30; ++i) Append("k" + std::to_string(i));
  ExpectSameView();
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Up,
                            Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Down, Qt::Key_K}) {
    QTest::keyClick(&list_, key);
    QTest::keyClick(&widget_, key);
    ExpectSameView();
  }
}

TEST_F(RecordListTest, TheWidestLabelSetsTheWidthToScrollThrough) {
  // Lengths cycle from 1 to 5 (i = 7 gives "mmm"). Rows 12 and 13 then hold the 80-character label
  // and "i", so Remove(12) drops the widest one.
  for (int i = 0; i < 12; ++i) Append(std::string(static_cast<std::size_t>(i % 5 + 1), 'm'));
  ExpectSameView();
  Append(std::string(80, 'W'));
  Append("i");
  ExpectSameView();
  EXPECT_GT(list_.horizontalScrollBar()->maximum(), 0);

  // Without the widest label the next widest one counts.
  Remove(12);
  ExpectSameView();
  EXPECT_EQ(list_.horizontalScrollBar()->maximum(), 0);

  // A label made narrower gives way too.
  Append(std::string(70, 'm'));
  ExpectSameView();
  records_.back().Abbrev = "m";
  // The record is edited in place first, and the notification names its row, here the last one.
  list_.RecordChanged(list_.Count() - 1);
  widget_.item(widget_.count() - 1)->setText("m");
  ExpectSameView();
}

TEST_F(RecordListTest, ASelectedEntryStaysThroughAChangeAndGoesWithARemoval) {
  for (const char* abbrev : {"A", "B", "C"}) Append(abbrev);
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {},
                    list_.visualRect(list_.EntryIndex(1)).center());
  QTest::mouseClick(widget_.viewport(), Qt::LeftButton, {},
                    widget_.visualItemRect(widget_.item(1)).center());
  ExpectSameView();
  EXPECT_EQ(list_.SelectedRow(), 1);

  records_[1].Abbrev = "X_y";
  list_.RecordChanged(1);
  widget_.item(1)->setText("X_y");
  ExpectSameView();
  EXPECT_EQ(list_.SelectedRow(), 1);

  // The selected row itself is removed; both views must agree on what becomes current and
  // selected.
  Remove(1);
  ExpectSameView();
}

TEST_F(RecordListTest, ReplacedRecordsAreShownWithNothingSelected) {
  for (const char* abbrev : {"A", "B", "C"}) Append(abbrev);
  list_.setCurrentIndex(list_.EntryIndex(2));
  // Five thousand records replace the three while row 2 is current. RecordsReplaced must leave
  // nothing selected, and row 4321 checks the label conversion far down the list.
  records_.assign(5000, TCategory{.Abbrev = "Os"});
  records_[4321].Abbrev =
      "\xA3\xF3"
      "d\x9F";
  list_.RecordsReplaced();
  EXPECT_EQ(list_.Count(), 5000);
  EXPECT_EQ(list_.SelectedRow(), -1);
  EXPECT_EQ(list_.model()->index(4321, 0).data().toString(), QStringLiteral("Łódź"));

  // An empty vector is a valid replacement and gives an empty list.
  records_.clear();
  list_.RecordsReplaced();
  EXPECT_EQ(list_.Count(), 0);
}

}  // namespace
}  // namespace lumo
