/*
 * Checks the main window TForm1 built by the FormTest fixture against its design. It covers the
 * initial size, font and geometry, and how the graph area and the four file buttons follow a
 * resize while everything else stays put. It also checks each named control's class, caption,
 * buddy label and place, the initial state of the choices, the Tab order, and that no text is
 * clipped and no sibling controls overlap. Two suites are parameterized, one by window size and
 * one by control, and their PrintTo overloads name each case in the test output.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>

#include "form_fixture.h"
#include "ui/colour_swatch.h"
#include "ui/picture_view.h"

namespace lumo {
namespace {

using WindowTest = FormTest;

TEST_F(WindowTest, OpensAtTheDesignedSizeWithTheGraphAreaAndButtonsInPlace) {
  EXPECT_EQ(form_->objectName(), "Form1");
  EXPECT_EQ(form_->windowTitle(), "Lumo 0.12v");
  EXPECT_EQ(form_->size(), QSize(696, 673));
  EXPECT_EQ(form_->minimumSize(), QSize(0, 0));
  EXPECT_EQ(form_->font().family(), "DejaVu Sans");
  EXPECT_EQ(form_->font().pixelSize(), 11);

  // The graph area ends at x 689 and y 609 (376 + 313, 32 + 577), leaving 7 pixels to the right
  // edge and 7 to the first button row at 616. The two button rows are 24 apart while the buttons
  // are 25 high, so the rows overlap by one pixel.
  EXPECT_EQ(form_->ScrollBox1->geometry(), QRect(376, 32, 313, 577));
  EXPECT_EQ(form_->Button13->geometry(), QRect(376, 616, 97, 25));
  EXPECT_EQ(form_->Button14->geometry(), QRect(472, 616, 97, 25));
  EXPECT_EQ(form_->Button15->geometry(), QRect(376, 640, 97, 25));
  EXPECT_EQ(form_->Button16->geometry(), QRect(472, 640, 97, 25));
  EXPECT_EQ(form_->Label13->pos(), QPoint(376, 11));

  // No picture until the first redraw; the picture control keeps its laid-out size.
  EXPECT_FALSE(form_->GraphCanvas().HasPicture());
  // The picture control is the scroll area's content widget and is sized 137x129 before any
  // picture exists.
  EXPECT_EQ(form_->Image2->size(), QSize(137, 129));
  EXPECT_EQ(form_->ScrollBox1->widget(), form_->Image2);
}

// Collects the name and rectangle of the three group boxes, of every widget inside each at any
// depth, and of Label13. The order is the same on every call, so two results compare element by
// element.
QList<QPair<QString, QRect>> LeftColumnGeometry(const TForm1& form) {
  QList<QPair<QString, QRect>> geometry;
  for (QGroupBox* box : {form.GroupBox1, form.GroupBox2, form.GroupBox3}) {
    geometry.append({box->objectName(), box->geometry()});
    for (QWidget* child : box->findChildren<QWidget*>()) {
      geometry.append({child->objectName(), child->geometry()});
    }
  }
  geometry.append({"Label13", form.Label13->geometry()});
  return geometry;
}

// One resize: the window size, the graph area's expected size and the expected top of the first
// file button row.
struct ResizeCase {
  QSize client;
  QSize graphArea;
  int firstButtonRow;
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
  *os << c.client.width() << "x" << c.client.height();
}

class WindowResizeTest : public FormTest, public ::testing::WithParamInterface<ResizeCase> {};

// Only the graph area and the file buttons may move. The first button row sits at 32 plus the
// graph area's height plus 7. For 796x723 the area is 796 - 376 - 7 = 413 wide and 723 - 32 - 64 =
// 627 high, so the row is at 666. For 383x96 both sizes come out at zero, and the row is at 39.
TEST_P(WindowResizeTest, GraphAreaAndFileButtonsFollowTheWindowAndNothingElseMoves) {
  const ResizeCase& c = GetParam();
  const auto before = LeftColumnGeometry(*form_);
  form_->resize(c.client);
  QCoreApplication::processEvents();
  ASSERT_EQ(form_->size(), c.client);

  EXPECT_EQ(form_->ScrollBox1->geometry(), QRect(QPoint(376, 32), c.graphArea));
  EXPECT_EQ(form_->Button13->geometry(), QRect(376, c.firstButtonRow, 97, 25));
  EXPECT_EQ(form_->Button14->geometry(), QRect(472, c.firstButtonRow, 97, 25));
  EXPECT_EQ(form_->Button15->geometry(), QRect(376, c.firstButtonRow + 24, 97, 25));
  EXPECT_EQ(form_->Button16->geometry(), QRect(472, c.firstButtonRow + 24, 97, 25));
  EXPECT_EQ(LeftColumnGeometry(*form_), before);

  // Going back to the designed size must restore the designed geometry, so repeated resizes do not
  // drift.
  form_->resize(696, 673);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->ScrollBox1->geometry(), QRect(376, 32, 313, 577));
  EXPECT_EQ(form_->Button16->pos(), QPoint(472, 640));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowResizeTest,
    ::testing::Values(ResizeCase{{796, 723}, {413, 627}, 666},  // wider by 100, taller by 50
                      ResizeCase{{596, 623}, {213, 527}, 566},
                      // Narrower than the left column and lower than the margins: the graph area
                      // shrinks to nothing and the buttons stand below its real height.
                      ResizeCase{{300, 50}, {0, 0}, 39}, ResizeCase{{383, 96}, {0, 0}, 39},
                      ResizeCase{{384, 97}, {1, 1}, 40}));

// FillColour 0 and a black frame mean every pixel of the grabbed 57x17 image is black. The ASSERT
// inside the loop stops at the first wrong pixel instead of reporting every one.
TEST_F(WindowTest, ColourSwatchStartsBlackInABlackFrame) {
  ASSERT_EQ(form_->Image1->size(), QSize(57, 17));
  EXPECT_EQ(form_->Image1->FillColour(), 0);
  EXPECT_EQ(form_->Image1->focusPolicy(), Qt::NoFocus);
  const QImage shown = form_->Image1->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(57, 17));
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 57; ++x) {
      ASSERT_EQ(QColor(shown.pixel(x, y)), QColor(Qt::black)) << x << "," << y;
    }
  }
}

// Captions, labels and initial contents of the controls, and the spots whose place and size are
// given.
struct ControlCase {
  const char* name;
  // Checked with inherits, so a subclass of the named class also passes.
  const char* className;
  QString text;        // caption of a button, group box or label; content of an edit field
  QString label = {};  // the label standing before an edit field, found through its buddy
  // A default QRect is invalid, which makes the test skip the geometry check.
  QRect geometry = {};
};

void PrintTo(const ControlCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowControlTest : public FormTest, public ::testing::WithParamInterface<ControlCase> {};

// Returns what the test treats as a control's visible text. Any other class, such as a record list
// or scroll area, gives an empty string, matching the Empty expectation.
QString CaptionOf(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

TEST_P(WindowControlTest, HasItsNameCaptionLabelAndInitialContent) {
  const ControlCase& c = GetParam();
  QWidget* widget = Find<QWidget>(c.name);
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->inherits(c.className)) << widget->metaObject()->className();
  EXPECT_EQ(CaptionOf(widget), c.text);
  // The buddy check runs only when a label is expected. The last label pointing at the widget
  // wins, and finding none leaves the label empty, which then fails.
  if (!c.label.isEmpty()) {
    QString label;
    for (QLabel* candidate : form_->findChildren<QLabel*>()) {
      if (candidate->buddy() == widget) label = candidate->text();
    }
    EXPECT_EQ(label, c.label);
  }
  if (c.geometry.isValid()) {
    EXPECT_EQ(widget->geometry(), c.geometry);
  }
}

const QString Empty;

// Geometry is relative to the parent widget. Controls with equal rectangles, such as ListBox1 and
// ListBox2, cannot be siblings, since siblings may not overlap.
INSTANTIATE_TEST_SUITE_P(
    Controls, WindowControlTest,
    ::testing::Values(
        ControlCase{"GroupBox1", "QGroupBox", "Kategorie pociągów", Empty, {8, 8, 177, 273}},
        ControlCase{"GroupBox2", "QGroupBox", "Kierunki", Empty, {192, 8, 177, 273}},
        ControlCase{"GroupBox3", "QGroupBox", "Pociągi", Empty, {8, 288, 361, 377}},
        ControlCase{"Label13", "QLabel", "WYKRES RUCHU"},
        ControlCase{"ListBox1", "lumo::RecordList", Empty, Empty, {8, 17, 161, 89}},
        ControlCase{"ListBox2", "lumo::RecordList", Empty, Empty, {8, 17, 161, 89}},
        ControlCase{"ListBox3", "lumo::RecordList", Empty, Empty, {8, 17, 345, 121}},
        ControlCase{"Edit1", "QLineEdit", Empty, "skrót:"},
        ControlCase{"Edit2", "QLineEdit", "10", "pr.opóźn.:"},
        ControlCase{"Edit3", "QLineEdit", "none", "numery przystanków:"},
        ControlCase{"Edit4", "QLineEdit", "100", "pr.przyj.:"},
        ControlCase{"Edit5", "QLineEdit", "60", "maks. op.:"},
        ControlCase{"Edit6", "QLineEdit", Empty, "skrót:"},
        ControlCase{"Edit7", "QLineEdit", Empty, "tory:"},
        ControlCase{"Edit8", "QLineEdit", Empty, "całkow.:"},
        ControlCase{"Edit9", "QLineEdit", Empty, "najbliższ. odstępu:"},
        ControlCase{"Edit10", "QLineEdit", Empty, "odl.:"},
        ControlCase{"Edit11", "QLineEdit", Empty, "sem. wyj.:"},
        ControlCase{"Edit12", "QLineEdit", Empty, "skąd:"},
        ControlCase{"Edit13", "QLineEdit", Empty, "do*:"},
        ControlCase{"Edit14", "QLineEdit", "1-7", "dni:"},
        ControlCase{"Edit15", "QLineEdit", "hh:mm", "prz.:"},
        ControlCase{"Edit16", "QLineEdit", "hh:mm", "odj.*:"},
        ControlCase{"Edit17", "QLineEdit", "0", "numer poprz. z obiegu*:"},
        ControlCase{"Edit18", "QLineEdit", "0", "odstęp czasowy*:"},
        ControlCase{"Edit19", "QLineEdit", Empty, "skrót kat.:"},
        ControlCase{"Edit20", "QLineEdit", Empty, "rodzaj:"},
        ControlCase{"Edit21", "QLineEdit", Empty, "numer:"},
        ControlCase{"Edit22", "QLineEdit", "_", "tor*:"},
        ControlCase{"Edit23", "QLineEdit", Empty, "relacja:"},
        ControlCase{"Edit24", "QLineEdit", Empty, "skrót kat*.:"},
        ControlCase{"Edit25", "QLineEdit", Empty, "rodzaj*:"},
        ControlCase{"Edit26", "QLineEdit", Empty, "numer*:"},
        ControlCase{"Edit27", "QLineEdit", Empty, "tor*:"},
        ControlCase{"Edit28", "QLineEdit", Empty, "relacja*:"},
        ControlCase{"Edit29", "QLineEdit", Empty, "zestawienie:"},
        ControlCase{"Image1", "lumo::ColourSwatch", Empty, Empty, {88, 214, 57, 17}},
        ControlCase{"Image2", "lumo::PictureView", Empty, Empty, {0, 0, 137, 129}},
        ControlCase{"ScrollBox1", "QScrollArea", Empty},
        ControlCase{"RadioButton1", "QRadioButton", "z lewej"},
        ControlCase{"RadioButton2", "QRadioButton", "z prawej"},
        ControlCase{"CheckBox1", "QCheckBox", "kończy\nbieg"},
        ControlCase{"CheckBox2", "QCheckBox", "z boczn."},
        ControlCase{"CheckBox3", "QCheckBox", "do boczn."},
        ControlCase{"CheckBox4", "QCheckBox", Empty, Empty, {271, 349, 17, 17}},
        ControlCase{"Button1", "QPushButton", "Dodaj", Empty, {5, 244, 41, 25}},
        ControlCase{"Button2", "QPushButton", "Zmień", Empty, {47, 244, 41, 25}},
        ControlCase{"Button3", "QPushButton", "Pokaż", Empty, {89, 244, 41, 25}},
        ControlCase{"Button4", "QPushButton", "Usuń", Empty, {131, 244, 41, 25}},
        ControlCase{"Button5", "QPushButton", "Dodaj", Empty, {5, 244, 41, 25}},
        ControlCase{"Button6", "QPushButton", "Zmień", Empty, {47, 244, 41, 25}},
        ControlCase{"Button7", "QPushButton", "Pokaż", Empty, {89, 244, 41, 25}},
        ControlCase{"Button8", "QPushButton", "Usuń", Empty, {131, 244, 41, 25}},
        ControlCase{"Button9", "QPushButton", "Dodaj", Empty, {6, 345, 65, 25}},
        ControlCase{"Button10", "QPushButton", "Zmień", Empty, {71, 345, 65, 25}},
        ControlCase{"Button11", "QPushButton", "Pokaż", Empty, {136, 345, 65, 25}},
        ControlCase{"Button12", "QPushButton", "Usuń", Empty, {201, 345, 65, 25}},
        ControlCase{"Button17", "QPushButton", "Usuń wsz.", Empty, {290, 345, 65, 25}},
        ControlCase{"Button13", "QPushButton", "Wczytaj rozkład"},
        ControlCase{"Button14", "QPushButton", "Zapisz rozkład"},
        ControlCase{"Button15", "QPushButton", "Eksport do sym."},
        ControlCase{"Button16", "QPushButton", "Zapisz wykres"}));

// Labels that stand in the panels without an edit field of their own.
TEST_F(WindowTest, PanelsCarryTheirHeadings) {
  // These texts are matched exactly anywhere in the window, not by position or buddy.
  const QStringList headings = {"czasy przejazdu:", "kolor w rozkł.:", "(skróty nazw kierunków)",
                                "(przyjazd/przejazd)", "(dla kończących bieg - odjazd jako:)"};
  QStringList texts;
  for (QLabel* label : form_->findChildren<QLabel*>()) texts << label->text();
  for (const QString& heading : headings)
    EXPECT_TRUE(texts.contains(heading)) << heading.toStdString();
}

// The kind choices must be the KindNames entries, converted with FromWin1250 and kept in order,
// with index 4 preselected. All four check boxes start unchecked, and the three record lists start
// empty with single selection.
TEST_F(WindowTest, ChoicesStartAsDesigned) {
  QComboBox* kinds = form_->ComboBox1;
  EXPECT_FALSE(kinds->isEditable());
  ASSERT_EQ(kinds->count(), 7);
  for (std::size_t i = 0; i < KindNames.size(); ++i) {
    EXPECT_EQ(kinds->itemText(static_cast<int>(i)), FromWin1250(KindNames[i]));
  }
  EXPECT_EQ(kinds->currentIndex(), 4);
  EXPECT_EQ(kinds->currentText(), "osobowy");
  EXPECT_TRUE(form_->RadioButton1->isChecked());
  EXPECT_FALSE(form_->RadioButton2->isChecked());
  for (QCheckBox* box : {form_->CheckBox1, form_->CheckBox2, form_->CheckBox3, form_->CheckBox4}) {
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  }
  for (RecordList* list : {form_->ListBox1, form_->ListBox2, form_->ListBox3}) {
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  }
}

TEST_F(WindowTest, FocusMovesThroughThePanelsThenTheGraphAreaThenTheFileButtons) {
  const QStringList expected = {
      "ListBox1",  "Edit1",    "Edit3",        "Edit4",        "ComboBox1", "Edit2",    "Edit5",
      "Button1",   "Button2",  "Button3",      "Button4",      "ListBox2",  "Edit6",    "Edit7",
      "Edit8",     "Edit9",    "RadioButton1", "RadioButton2", "Edit10",    "Button5",  "Button6",
      "Button7",   "Button8",  "Edit11",       "ListBox3",     "Edit12",    "Edit13",   "Edit14",
      "Edit15",    "Edit16",   "CheckBox1",    "Edit17",       "Edit18",    "Edit19",   "Edit20",
      "Edit21",    "Edit22",   "Edit23",       "Edit24",       "Edit25",    "Edit26",   "Edit27",
      "Edit28",    "Button9",  "Button10",     "Button11",     "Button12",  "Edit29",   "CheckBox2",
      "CheckBox3", "Button17", "CheckBox4",    "ScrollBox1",   "Button13",  "Button14", "Button15",
      "Button16",  "Button18"};
  QStringList order;
  QWidget* widget = form_->ListBox1;
  // Walks Qt's circular focus chain from ListBox1 until it comes back to it. It keeps only widgets
  // that accept Tab focus and are visible within the window, which leaves out labels, group boxes
  // and hidden widgets.
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form_.get())) {
      order << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != form_->ListBox1);
  EXPECT_EQ(order, expected);
}

// Text a control shows must fit inside it, and the controls of one parent must not overlap.
bool TextFits(QWidget* widget, QString* why) {
  // Checks one control's text against its current size according to its class, and writes the
  // needed size into why for the failure message. Classes not handled here always pass.
  const QSize size = widget->size();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A word-wrapped label needs only enough height at its current width; any other label needs
    // its full size hint.
    const QSize needed =
        label->wordWrap() ? QSize(0, label->heightForWidth(size.width())) : label->sizeHint();
    *why = QString("needs %1x%2").arg(needed.width()).arg(needed.height());
    return needed.width() <= size.width() && needed.height() <= size.height();
  }
  if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget)) {
    const QSize needed = widget->sizeHint();
    *why = QString("needs %1x%2").arg(needed.width()).arg(needed.height());
    return needed.width() <= size.width() && needed.height() <= size.height();
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // For push buttons only the width is checked: the text's advance plus 4 pixels must fit.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;
    *why = QString("needs %1").arg(needed);
    return needed <= size.width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The style gives the edit field's rectangle inside the combo box, without the drop-down part,
    // and every item's text must fit within that width.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
      widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
    *why = QString("field %1, widest item %2").arg(field.width()).arg(widest);
    return widest <= field.width();
  }
  return true;
}

TEST_F(WindowTest, NothingIsClippedOrOverlapping) {
  // The window itself and the three group boxes are checked, each over its direct children only.
  const QList<QWidget*> parents = {form_.get(), form_->GroupBox1, form_->GroupBox2,
                                   form_->GroupBox3};
  for (QWidget* parent : parents) {
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Inside a group box: below its caption and within its frame.
    const QRect inside = parent->rect().adjusted(2, 16, -2, -2);
    for (QWidget* child : children) {
      const std::string name = child->objectName().toStdString();
      // Children that are windows of their own are not placed within the parent, so they are
      // skipped.
      if (child->isWindow()) continue;
      // Containment is checked for group boxes only, not for the window.
      if (parent != form_.get()) {
        EXPECT_TRUE(inside.contains(child->geometry())) << name << " leaves its group box";
      }
      QString why;
      EXPECT_TRUE(TextFits(child, &why)) << name << " clips its text: " << why.toStdString();
    }
    // Each unordered pair of siblings is compared once.
    for (qsizetype i = 0; i < children.size(); ++i) {
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        const QRect a = children[i]->geometry();
        const QRect b = children[j]->geometry();
        const QRect common = a.intersected(b);
        // The designed file buttons share one pixel column (376 + 97 > 472) and one pixel row
        // (616 + 25 > 640).
        const bool designedTouch = (common.width() == 1 || common.height() == 1) &&
                                   children[i]->inherits("QPushButton") &&
                                   children[j]->inherits("QPushButton") && parent == form_.get();
        // The allowance covers any two push buttons placed directly on the window whose shared
        // area is one pixel wide or high, not only the file buttons.
        EXPECT_TRUE(common.isEmpty() || designedTouch)
            << children[i]->objectName().toStdString() << " overlaps "
            << children[j]->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace lumo
