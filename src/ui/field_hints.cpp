#include "ui/field_hints.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

namespace lumo {
namespace {

// One table for the whole window, so that the texts can be read and kept true in one place.
constexpr std::array Hints = {
    // Category panel.
    FieldHint{"ListBox1",
              "Kategorie w kolejności dodania. Pozycja kategorii na tej liście (1., 2., …) wybiera "
              "liczbę z list czasów przejazdu każdego kierunku."},
    FieldHint{"Edit1",
              "Skrót kategorii, np. Os. Pociągi wskazują kategorię tym skrótem, napisanym "
              "dokładnie tak samo (wielkość liter ma znaczenie)."},
    FieldHint{"ComboBox1",
              "Rodzaj kategorii. „osobowy”, „pospieszny” i „kwalifikow.” to rodzaje pasażerskie: "
              "tylko ich pociągi dostają w eksporcie semafor wyjazdowy i godzinę odjazdu."},
    FieldHint{"Edit3",
              "Numery przystanków pociągów tej kategorii, np. 1,2,4; przepisywane do eksportu. "
              "Puste pole znaczy: brak numerów."},
    FieldHint{"Edit4",
              "Prawdopodobieństwo przyjazdu pociągu tej kategorii, liczba (zwykle 100); "
              "przepisywane do eksportu bez zmian."},
    FieldHint{"Edit2",
              "Prawdopodobieństwo opóźnienia pociągu tej kategorii, liczba (np. 10); przepisywane "
              "do eksportu bez zmian."},
    FieldHint{"Edit5",
              "Największe opóźnienie pociągu tej kategorii, liczba (np. 60); przepisywane do "
              "eksportu bez zmian."},
    FieldHint{"Image1",
              "Kolor, którym wykres rysuje pociągi tej kategorii. Kliknij, aby wybrać; kategoria "
              "dostaje go dopiero przy „Dodaj” lub „Zmień”."},
    FieldHint{"LabelImage1",
              "Kolor, którym wykres rysuje pociągi tej kategorii. Kliknij prostokąt obok, aby go "
              "wybrać."},
    FieldHint{"Button1", "Dodaje kategorię opisaną w polach panelu na koniec listy kategorii."},
    FieldHint{"Button2", "Zastępuje zaznaczoną na liście kategorię treścią pól panelu."},
    FieldHint{"Button3", "Przepisuje zaznaczoną na liście kategorię do pól panelu."},
    FieldHint{"Button4", "Usuwa zaznaczoną na liście kategorię, bez pytania."},

    // Direction panel.
    FieldHint{"ListBox2", "Kierunki, czyli szlaki wychodzące ze stacji, w kolejności dodania."},
    FieldHint{"Edit6",
              "Skrót kierunku, np. nazwa sąsiedniej stacji. Pociągi wskazują go w polach „skąd:” "
              "i „do*:”, napisanym dokładnie tak samo."},
    FieldHint{"Edit7", "Tory szlaku, np. 1,2; przepisywane do eksportu bez zmian."},
    FieldHint{"LabelRunTimes",
              "Czasy przejazdu w minutach, po jednej liczbie dla każdej kategorii, w kolejności "
              "listy kategorii."},
    FieldHint{"Edit8",
              "Czasy przejazdu przez cały szlak, w minutach, dla kolejnych kategorii, rozdzielone "
              "przecinkami (np. 12,9: 12 min dla 1. kategorii, 9 dla 2.)."},
    FieldHint{"Edit9",
              "Czasy przejazdu do najbliższego odstępu, w tej samej postaci; puste, gdy równe "
              "całkowitym. Na wykresie ten odcinek jest ciągły, dalszy kropkowany."},
    FieldHint{"RadioButton1",
              "Szlak odchodzi z lewej strony stacji; jego pas stoi na wykresie "
              "przed pasami kierunków z prawej."},
    FieldHint{"RadioButton2",
              "Szlak odchodzi z prawej strony stacji; jego pas stoi na wykresie "
              "za pasami kierunków z lewej."},
    FieldHint{"Edit10",
              "Długość szlaku, liczba całkowita (wymagana); wyznacza szerokość pasa kierunku na "
              "wykresie: 20 pikseli na jednostkę."},
    FieldHint{"Edit11",
              "Semafor wyjazdowy w stronę tego kierunku, np. F; eksport podaje go przy "
              "pociągach pasażerskich, które tędy odjeżdżają."},
    FieldHint{"Button5", "Dodaje kierunek opisany w polach panelu na koniec listy kierunków."},
    FieldHint{"Button6", "Zastępuje zaznaczony na liście kierunek treścią pól panelu."},
    FieldHint{"Button7", "Przepisuje zaznaczony na liście kierunek do pól panelu."},
    FieldHint{"Button8", "Usuwa zaznaczony na liście kierunek, bez pytania."},

    // Train panel.
    FieldHint{"ListBox3",
              "Pociągi w kolejności dodania; pociąg, który odjeżdża pod innym numerem, stoi jako "
              "numer/numer odjazdu."},
    FieldHint{"Edit12",
              "Skrót kierunku, z którego pociąg przyjeżdża, tak jak w panelu „Kierunki”."},
    FieldHint{"Edit13",
              "Skrót kierunku, w którym pociąg odjeżdża, tak jak w panelu „Kierunki”. Gdy nie "
              "pasuje do żadnego, wykres rysuje tylko przyjazd, a eksport się zatrzymuje."},
    FieldHint{"LabelDirectionHint",
              "Pola „skąd:” i „do*:” podają skróty kierunków z panelu „Kierunki”."},
    FieldHint{"Edit14",
              "Dni kursowania, dowolny tekst, np. 1-7 albo 1-5; przepisywane do eksportu."},
    FieldHint{"Edit15",
              "Godzina przyjazdu (lub przejazdu bez postoju), np. 5:12 albo 05:12; wymagana."},
    FieldHint{"Edit16",
              "Godzina odjazdu, np. 5:14; dla pociągu przejeżdżającego bez postoju taka sama jak "
              "przyjazd. Wymagana."},
    FieldHint{"CheckBox1",
              "Pociąg kończy tu bieg i odjeżdża jako pociąg opisany w prawej kolumnie "
              "(„odjazd jako”)."},
    FieldHint{"CheckBox2",
              "Pociąg przyjeżdża z bocznicy: na wykresie krótka linia przez pół pasa, w tablicy "
              "eksportu bez godziny wjazdu na szlak."},
    FieldHint{"CheckBox3",
              "Pociąg odjeżdża na bocznicę: na wykresie krótka linia przez pół pasa, w tablicy "
              "eksportu bez godziny zjazdu ze szlaku."},
    FieldHint{"Edit17",
              "Numer pociągu, którym ten skład przyjechał wcześniej w obiegu; 0, gdy nie ma "
              "takiego. Przepisywany do eksportu."},
    FieldHint{"Edit18", "Odstęp czasowy, przepisywany do eksportu bez zmian; zwykle 0."},
    FieldHint{"Edit29",
              "Zestawienie pociągu, np. EN57 albo opis wagonów; przepisywane do eksportu."},
    FieldHint{"LabelArrivalHeading", "Pociąg, który przyjeżdża albo przejeżdża przez stację."},
    FieldHint{"LabelDepartureHeading",
              "Tylko dla pociągu kończącego bieg: pociąg, jako który odjeżdża."},
    FieldHint{"Edit19",
              "Skrót kategorii pociągu, tak jak w panelu kategorii; daje kolor na wykresie i "
              "czasy przejazdu."},
    FieldHint{"Edit20", "Rodzaj pociągu, jak ma stać w tablicy rozkładu, np. Os albo TLK."},
    FieldHint{"Edit21", "Numer pociągu, np. 3101."},
    FieldHint{"Edit22", "Tor, przy którym pociąg staje na stacji."},
    FieldHint{"Edit23", "Relacja pociągu, np. Kalinów - Modrzewie."},
    FieldHint{"Edit24",
              "Dla pociągu kończącego bieg: skrót kategorii, w której odjeżdża; eksport go "
              "wymaga, wykres bez niego bierze kategorię przyjazdu."},
    FieldHint{"Edit25", "Dla pociągu kończącego bieg: rodzaj pociągu, jako który odjeżdża."},
    FieldHint{"Edit26",
              "Dla pociągu kończącego bieg: numer, pod którym odjeżdża. Przy pociągu, który nie "
              "kończy biegu, oznacza zmianę numeru."},
    FieldHint{"Edit27", "Dla pociągu kończącego bieg: tor, z którego odjeżdża."},
    FieldHint{"Edit28", "Dla pociągu kończącego bieg: relacja pociągu, jako który odjeżdża."},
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
};

}  // namespace

std::span<const FieldHint> FieldHints() {
  return Hints;
}

QString FieldHintTip(const FieldHint& hint) {
  // A longer hint is broken into two lines of about equal length at the blank nearest its middle,
  // so that it stays near the control instead of running across the screen.
  QString text = QString::fromUtf8(hint.text);
  constexpr qsizetype OneLine = 60;
  if (text.size() <= OneLine) return text;
  const qsizetype middle = text.size() / 2;
  const qsizetype before = text.lastIndexOf(u' ', middle);
  const qsizetype after = text.indexOf(u' ', middle);
  qsizetype cut = before;
  if (cut < 0 || (after >= 0 && after - middle < middle - before)) cut = after;
  if (cut >= 0) text[cut] = u'\n';
  return text;
}

void ApplyFieldHints(QWidget& window) {
  for (const FieldHint& hint : Hints) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(hint.control));
    if (control != nullptr) control->setToolTip(FieldHintTip(hint));
  }
  // An edit field's label explains the same field.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr && label->toolTip().isEmpty()) {
      label->setToolTip(label->buddy()->toolTip());
    }
  }
}

}  // namespace lumo
