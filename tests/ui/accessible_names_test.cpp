// What a screen reader says of the controls whose captions repeat from panel to panel.
#include <QAccessible>
#include <QSet>

#include "form_fixture.h"
#include "ui/colour_swatch.h"

namespace lumo {
namespace {

using AccessibleNamesTest = FormTest;

// Returns an empty name when Qt gives no accessible interface for the widget, which then fails the
// non-empty check below.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
  return spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
}

TEST_F(AccessibleNamesTest, ListsPanelButtonsAndTheSwatchAreToldApartAndKeepTheirCaptions) {
  struct Named {
    const char* control;
    QString name;
    QString caption;
  };
  // Each row holds the object name, the spoken name and the caption. The buttons of the three
  // panels share the captions Dodaj, Zmień, Pokaż and Usuń, so only the spoken name tells them
  // apart.
  const Named named[] = {
      {"ListBox1", "Lista kategorii", ""},     {"ListBox2", "Lista kierunków", ""},
      {"ListBox3", "Lista pociągów", ""},      {"Button1", "Dodaj kategorię", "Dodaj"},
      {"Button2", "Zmień kategorię", "Zmień"}, {"Button3", "Pokaż kategorię", "Pokaż"},
      {"Button4", "Usuń kategorię", "Usuń"},   {"Button5", "Dodaj kierunek", "Dodaj"},
      {"Button6", "Zmień kierunek", "Zmień"},  {"Button7", "Pokaż kierunek", "Pokaż"},
      {"Button8", "Usuń kierunek", "Usuń"},    {"Button9", "Dodaj pociąg", "Dodaj"},
      {"Button10", "Zmień pociąg", "Zmień"},   {"Button11", "Pokaż pociąg", "Pokaż"},
      {"Button12", "Usuń pociąg", "Usuń"},     {"Image1", "kolor w rozkł.", ""},
  };
  for (const Named& expected : named) {
    QWidget* widget = Find<QWidget>(expected.control);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(SpokenName(widget), expected.name) << expected.control;
    // Only push buttons have their caption compared; the empty caption of the lists and Image1
    // goes unused.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), expected.caption) << expected.control;
    }
  }

  // No two buttons or lists of the window sound alike.
  QSet<QString> heard;
  // Every push button and RecordList of the form, not only those in the table, must have a
  // non-empty name that no other one has.
  QList<QWidget*> spoken;
  for (QPushButton* button : form_->findChildren<QPushButton*>()) spoken << button;
  for (RecordList* list : form_->findChildren<RecordList*>()) spoken << list;
  for (QWidget* widget : spoken) {
    const QString name = SpokenName(widget);
    EXPECT_FALSE(name.isEmpty()) << widget->objectName().toStdString();
    EXPECT_FALSE(heard.contains(name)) << name.toStdString() << " twice";
    heard.insert(name);
  }
}

}  // namespace
}  // namespace lumo
