/*
 * Gathers the tooltips of the main window's controls into one list and applies them. FieldHints
 * builds the list once: first the rows of the category, direction and train field tables, then the
 * fixed OtherHints for lists, buttons and labels. ApplyFieldHints looks up each named control by
 * object name and sets its tooltip through FieldHintTip, which splits long texts into two lines.
 * It then copies a field's tooltip to the label whose buddy that field is.
 */
#include "ui/field_hints.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "model/field_table.h"

namespace lumo {
namespace {

// The hints of the controls that edit no field of a record: lists, buttons, labels. A field's
// control takes its hint from the record kind's field table.
constexpr std::array OtherHints = {
    // Category panel.
    FieldHint{"ListBox1",
              "Kategorie w kolejności dodania. Pozycja kategorii na tej liście (1., 2., …) wybiera "
              "liczbę z list czasów przejazdu każdego kierunku."},
    FieldHint{"LabelImage1",
              "Kolor, którym wykres rysuje pociągi tej kategorii. Kliknij prostokąt obok, aby go "
              "wybrać."},
    FieldHint{"Button1", "Dodaje kategorię opisaną w polach panelu na koniec listy kategorii."},
    FieldHint{"Button2", "Zastępuje zaznaczoną na liście kategorię treścią pól panelu."},
    FieldHint{"Button3", "Przepisuje zaznaczoną na liście kategorię do pól panelu."},
    FieldHint{"Button4", "Usuwa zaznaczoną na liście kategorię, bez pytania."},

    // Direction panel.
    FieldHint{"ListBox2", "Kierunki, czyli szlaki wychodzące ze stacji, w kolejności dodania."},
    FieldHint{"LabelRunTimes",
              "Czasy przejazdu w minutach, po jednej liczbie dla każdej kategorii, w kolejności "
              "listy kategorii."},
    FieldHint{"RadioButton2",
              "Szlak odchodzi z prawej strony stacji; jego pas stoi na wykresie "
              "za pasami kierunków z lewej."},
    FieldHint{"Button5", "Dodaje kierunek opisany w polach panelu na koniec listy kierunków."},
    FieldHint{"Button6", "Zastępuje zaznaczony na liście kierunek treścią pól panelu."},
    FieldHint{"Button7", "Przepisuje zaznaczony na liście kierunek do pól panelu."},
    FieldHint{"Button8", "Usuwa zaznaczony na liście kierunek, bez pytania."},

    // Train panel.
    FieldHint{"ListBox3",
              "Pociągi w kolejności dodania; pociąg, który odjeżdża pod innym numerem, stoi jako "
              "numer/numer odjazdu."},
    FieldHint{"LabelDirectionHint",
              "Pola „skąd:” i „do*:” podają skróty kierunków z panelu „Kierunki”."},
    FieldHint{"LabelArrivalHeading", "Pociąg, który przyjeżdża albo przejeżdża przez stację."},
    FieldHint{"LabelDepartureHeading",
              "Tylko dla pociągu kończącego bieg: pociąg, jako który odjeżdża."},
    FieldHint{"Button9", "Dodaje pociąg opisany w polach panelu na koniec listy pociągów."},
    FieldHint{"Button10", "Zastępuje zaznaczony na liście pociąg treścią pól panelu."},
    FieldHint{"Button11", "Przepisuje zaznaczony na liście pociąg do pól panelu."},
    FieldHint{"Button12", "Usuwa zaznaczony na liście pociąg, bez pytania."},
    FieldHint{"CheckBox4",
              "Zabezpieczenie: zaznacz, aby przycisk „Usuń wsz.” mógł usunąć wszystkie pociągi."},
    FieldHint{"Button17",
              "Usuwa wszystkie pociągi, jeśli pole obok jest zaznaczone; każde użycie wymaga "
              "ponownego zaznaczenia."},

    // Graph area and file buttons.
    FieldHint{"ScrollBox1",
              "Wykres ruchu: czas biegnie w dół, każdy kierunek ma swój pas. Przewijaj kółkiem "
              "myszy lub paskami."},
    FieldHint{"Button13",
              "Wczytuje roboczy plik rozkładu (.rpr) w miejsce całego bieżącego rozkładu."},
    FieldHint{"Button14",
              "Zapisuje cały rozkład do roboczego pliku (.rpr). Rozszerzenie trzeba wpisać "
              "samemu."},
    FieldHint{"Button15",
              "Zapisuje rozkład jazdy dla symulatora (.roz). Przy błędzie pokazuje komunikat i "
              "nie tworzy pliku."},
    FieldHint{"Button16",
              "Zapisuje cały wykres ruchu do pliku obrazu; format według rozszerzenia nazwy: "
              ".png, .svg, .pdf, inne – bitmapa BMP."},
    FieldHint{"Button18",
              "Otwiera okno „Problemy w rozkładzie”: konflikty torów i odstępów, złe skróty i to, "
              "co zatrzymałoby eksport. Lista zmienia się razem z rozkładem."},
};

}  // namespace

std::span<const FieldHint> FieldHints() {
  // The list is built on the first call and kept. A function-local static is initialised only
  // once, even under concurrent first calls, so the returned span stays valid for the life of the
  // program.
  static const std::vector<FieldHint> hints = [] {
    std::vector<FieldHint> all;
    const auto addFields = [&all](const auto& rows) {
      // Each table row gives its control name and hint. Only the pointers are copied, not the
      // texts they point to.
      for (const auto& row : rows) all.push_back(FieldHint{row.control, row.hint});
    };
    addFields(CategoryFields());
    addFields(DirectionFields());
    addFields(TrainFields());
    // The field tables come first. A control named both there and in OtherHints gets two entries,
    // and ApplyFieldHints leaves it with the later one.
    all.insert(all.end(), OtherHints.begin(), OtherHints.end());
    return all;
  }();
  return hints;
}

QString FieldHintTip(const FieldHint& hint) {
  // A longer hint is broken into two lines of about equal length at the blank nearest its middle,
  // so that it stays near the control instead of running across the screen.
  QString text = QString::fromUtf8(hint.text);
  // The length is counted in UTF-16 units after decoding, not in bytes of the UTF-8 text.
  constexpr qsizetype OneLine = 60;
  if (text.size() <= OneLine) return text;
  const qsizetype middle = text.size() / 2;
  // Both searches include the middle position itself. A blank exactly at the middle therefore
  // gives before == after == middle, and the cut falls there.
  const qsizetype before = text.lastIndexOf(u' ', middle);
  const qsizetype after = text.indexOf(u' ', middle);
  qsizetype cut = before;
  // Example: a 70-unit text has its middle at 35. With blanks at 30 and 38, after is 3 away and
  // before is 5 away, so the cut is at 38. A tie keeps the earlier blank, and with no blank before
  // the middle the later one is taken.
  if (cut < 0 || (after >= 0 && after - middle < middle - before)) cut = after;
  // A text without any blank stays on one line, however long it is.
  if (cut >= 0) text[cut] = u'\n';
  return text;
}

void ApplyFieldHints(QWidget& window) {
  for (const FieldHint& hint : FieldHints()) {
    // findChild searches the window's whole tree and takes the first match. Names with no matching
    // child are skipped.
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(hint.control));
    if (control != nullptr) control->setToolTip(FieldHintTip(hint));
  }
  // An edit field's label explains the same field.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // This runs after every hinted control's tooltip is set, so a buddy's hint is already there to
    // copy. A label that has a hint of its own keeps it.
    if (label->buddy() != nullptr && label->toolTip().isEmpty()) {
      label->setToolTip(label->buddy()->toolTip());
    }
  }
}

}  // namespace lumo
