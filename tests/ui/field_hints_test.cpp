/*
 * Checks the hover hints of the main window's controls, using the FormTest fixture that shows the
 * real window offscreen. Controls gathers the named widgets a user works with, and PlainHint
 * flattens a tooltip to one line, so one test can require a Polish sentence on each control.
 * Another walks the FieldHints table and compares each entry with the tooltip FieldHintTip builds
 * for it. LayoutAndFocus records geometry, size hints, focus policy, visibility and the focus
 * chain as strings, so clearing and reapplying the hints can be shown to change none of them.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QToolTip>

#include "form_fixture.h"
#include "ui/colour_swatch.h"
#include "ui/field_hints.h"

namespace lumo {
namespace {

using FieldHintsTest = FormTest;

// The hint as one line of text; a tooltip holds at most two lines.
QString PlainHint(const QWidget* widget) {
  QString hint = widget->toolTip();
  // At most one newline means at most two lines; the control's name goes with a failure so the
  // widget can be found.
  EXPECT_LE(hint.count('\n'), 1) << widget->objectName().toStdString();
  // Joining the lines with a space lets the length and character checks treat the hint as one
  // sentence, e.g. "ab\ncd" becomes "ab cd".
  return hint.replace('\n', ' ');
}

// The controls a user works with: everything that can be typed into, ticked, picked or pressed.
QList<QWidget*> Controls(const TForm1& form) {
  QList<QWidget*> controls;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // Unnamed widgets and Qt's internal children, whose names begin with "qt_", are not controls
    // the window places itself.
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    // Labels are left out here; they take their hint from the field they stand for and are checked
    // separately.
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
        qobject_cast<QComboBox*>(widget) || qobject_cast<RecordList*>(widget) ||
        qobject_cast<ColourSwatch*>(widget) || qobject_cast<QScrollArea*>(widget)) {
      controls << widget;
    }
  }
  return controls;
}

// Polish text: ASCII, the Polish letters and Polish typography; anything else (a mis-decoded
// "Ä…", a stray symbol) means the text is not what a planner should read.
bool IsPolishText(const QString& text) {
  static const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”–…");
  for (const QChar ch : text) {
    // 0x20 to 0x7E is printable ASCII, so control characters, a newline among them, fail unless
    // listed above.
    if ((ch.unicode() < 0x20 || ch.unicode() > 0x7E) && !polish.contains(ch)) return false;
  }
  return true;
}

TEST_F(FieldHintsTest, EveryControlHasAPolishHint) {
  const QList<QWidget*> controls = Controls(*form_);
  QStringList names;
  for (QWidget* control : controls) names << control->objectName();
  // These names guard Controls itself: if the filter lost a kind of control, the loop below would
  // pass over it without a failure.
  for (const char* name : {"Edit1", "Edit29", "ComboBox1", "Image1", "RadioButton2", "CheckBox4",
                           "Button1", "Button17", "Button16", "ListBox3", "ScrollBox1"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
  for (QWidget* control : controls) {
    const std::string name = control->objectName().toStdString();
    const QString hint = PlainHint(control);
    // A sentence, not a caption repeated.
    EXPECT_GE(hint.size(), 20) << name << ": " << hint.toStdString();
    EXPECT_TRUE(IsPolishText(hint)) << name << ": " << hint.toStdString();
  }
}

TEST_F(FieldHintsTest, TheTableNamesOnlyControlsOfTheWindowEachOnce) {
  QSet<QString> seen;
  for (const FieldHint& hint : FieldHints()) {
    const QString name = QString::fromLatin1(hint.control);
    // Each control appears in the table once.
    EXPECT_FALSE(seen.contains(name)) << hint.control << " twice";
    seen.insert(name);
    QWidget* widget = form_->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << hint.control;
    EXPECT_EQ(widget->toolTip(), FieldHintTip(hint));
    // FieldHintTip may only break the text into lines: with its newlines turned to spaces it must
    // give back the entry's UTF-8 text unchanged.
    EXPECT_EQ(FieldHintTip(hint).replace('\n', ' '), QString::fromUtf8(hint.text));
    EXPECT_TRUE(IsPolishText(QString::fromUtf8(hint.text))) << hint.control;
  }
}

TEST_F(FieldHintsTest, ALabelExplainsTheFieldItStandsFor) {
  for (QLabel* label : form_->findChildren<QLabel*>()) {
    // Only labels tied to a field as its buddy are checked; free-standing captions may carry any
    // tooltip.
    if (label->buddy() == nullptr) continue;
    EXPECT_EQ(label->toolTip(), label->buddy()->toolTip()) << label->text().toStdString();
  }
}

// Everything a hint could disturb: where each widget stands and how large it wants to be, what it
// shows, and the order in which the keyboard visits the controls.
QStringList LayoutAndFocus(const TForm1& form) {
  QStringList state;
  state << QString("window %1x%2").arg(form.width()).arg(form.height());
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    const QRect g = widget->geometry();
    const QSize hint = widget->sizeHint();
    state << QString("%1 %2,%3 %4x%5 wants %6x%7 min %8x%9 focus %10 visible %11")
                 .arg(widget->objectName())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(hint.width())
                 .arg(hint.height())
                 .arg(widget->minimumWidth())
                 .arg(widget->minimumHeight())
                 .arg(static_cast<int>(widget->focusPolicy()))
                 .arg(widget->isVisible());
  }
  // The focus chain is circular, so walking from ListBox1 until it comes back records every widget
  // in tab order once.
  QWidget* widget = form.ListBox1;
  do {
    state << "focus " + widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != form.ListBox1);
  return state;
}

TEST_F(FieldHintsTest, HintsMoveNothingAndChangeNoFocusOrder) {
  const QStringList withHints = LayoutAndFocus(*form_);
  // Clearing every tooltip gives the baseline; processEvents lets any posted layout update run
  // before the second snapshot.
  for (QWidget* widget : form_->findChildren<QWidget*>()) widget->setToolTip(QString());
  QCoreApplication::processEvents();
  const QStringList without = LayoutAndFocus(*form_);
  EXPECT_EQ(withHints, without);

  // Reapplying to a window without hints must give the same snapshot, and Edit8 getting its
  // tooltip back shows the call did something.
  ApplyFieldHints(*form_);
  QCoreApplication::processEvents();
  EXPECT_EQ(LayoutAndFocus(*form_), without);
  EXPECT_FALSE(form_->Edit8->toolTip().isEmpty());
}

TEST_F(FieldHintsTest, PointingAtAFieldOrItsLabelShowsTheHint) {
  QLabel* label = nullptr;
  for (QLabel* candidate : form_->findChildren<QLabel*>()) {
    if (candidate->buddy() == form_->Edit8) label = candidate;
  }
  ASSERT_NE(label, nullptr);
  for (QWidget* widget : {static_cast<QWidget*>(form_->Edit8), static_cast<QWidget*>(label),
                          static_cast<QWidget*>(form_->Image1)}) {
    // The event carries the widget's centre in local and global coordinates, as a real hover
    // would.
    const QPoint inside = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &event);
    ASSERT_TRUE(QToolTip::isVisible()) << widget->objectName().toStdString();
    EXPECT_EQ(QToolTip::text(), widget->toolTip());
    // Hiding it keeps the next widget's check from seeing this tooltip still up.
    QToolTip::hideText();
  }
}

}  // namespace
}  // namespace lumo
