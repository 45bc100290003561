#pragma once

// One table per record kind: everything the program knows about each field of a record, in the
// order the fields stand on the record's line of a working file. The file's reader and writer, the
// window's panels and its hints all follow these tables, so a field is added or moved here alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "model/record_fields.h"
#include "model/records.h"

namespace lumo {

// How a field is held in its record and written on its line.
enum class FieldForm : std::uint8_t {
  Text,     // a Text in field text form, written as it is
  Integer,  // std::int32_t, written in decimal
  Flag,     // bool, written "1" or "0"
  Time,     // float, a fraction of a day, written "hh:mm:ss"
};

// The member of Record that holds a field: the one pointer of the type its form needs.
template <typename Record>
struct FieldMember {
  FieldForm form;
  lumo::Text Record::*text = nullptr;
  std::int32_t Record::*integer = nullptr;
  bool Record::*flag = nullptr;
  float Record::*time = nullptr;

  // Implicit, so that a row names its member as &TTrain::From and the form follows from its type.
  // NOLINTBEGIN(google-explicit-constructor)
  constexpr FieldMember(lumo::Text Record::*m) : form(FieldForm::Text), text(m) {}
  constexpr FieldMember(std::int32_t Record::*m) : form(FieldForm::Integer), integer(m) {}
  constexpr FieldMember(bool Record::*m) : form(FieldForm::Flag), flag(m) {}
  constexpr FieldMember(float Record::*m) : form(FieldForm::Time), time(m) {}
  // NOLINTEND(google-explicit-constructor)

  constexpr bool operator==(const FieldMember&) const = default;
};

template <typename Record>
struct FieldRow {
  FieldId id;
  FieldMember<Record> member;
  const char* name;     // the member's name, by which the file's documentation names the field
  const char* control;  // object name of the window's control that edits it
  const char* label;    // UTF-8 caption that stands beside that control; empty where none does
  const char* hint;     // UTF-8 tooltip of that control

  constexpr int FilePosition() const { return id.FilePosition(); }
  constexpr FieldForm Form() const { return member.form; }
};

// The window shows the kind list without a label, and the direction's side as two radio buttons:
// the table names "z lewej", whose opposite stands beside it.
inline constexpr std::array<FieldRow<TCategory>, CategoryFieldCount> CategoryFieldRows = {{
    {.id = CategoryField::Abbrev,
     .member = &TCategory::Abbrev,
     .name = "Abbrev",
     .control = "Edit1",
     .label = "skrót:",
     .hint = "Skrót kategorii, np. Os. Pociągi wskazują kategorię tym skrótem, napisanym dokładnie "
             "tak samo (wielkość liter ma znaczenie)."},
    {.id = CategoryField::StopNumbers,
     .member = &TCategory::StopNumbers,
     .name = "StopNumbers",
     .control = "Edit3",
     .label = "numery przystanków:",
     .hint = "Numery przystanków pociągów tej kategorii, np. 1,2,4; przepisywane do eksportu. "
             "Puste pole znaczy: brak numerów."},
    {.id = CategoryField::ArrivalProbability,
     .member = &TCategory::ArrivalProbability,
     .name = "ArrivalProbability",
     .control = "Edit4",
     .label = "pr.przyj.:",
     .hint = "Prawdopodobieństwo przyjazdu pociągu tej kategorii, liczba (zwykle 100); "
             "przepisywane do eksportu bez zmian."},
    {.id = CategoryField::DelayProbability,
     .member = &TCategory::DelayProbability,
     .name = "DelayProbability",
     .control = "Edit2",
     .label = "pr.opóźn.:",
     .hint = "Prawdopodobieństwo opóźnienia pociągu tej kategorii, liczba (np. 10); przepisywane "
             "do eksportu bez zmian."},
    {.id = CategoryField::MaxDelay,
     .member = &TCategory::MaxDelay,
     .name = "MaxDelay",
     .control = "Edit5",
     .label = "maks. op.:",
     .hint = "Największe opóźnienie pociągu tej kategorii, liczba (np. 60); przepisywane do "
             "eksportu bez zmian."},
    {.id = CategoryField::Kind,
     .member = &TCategory::Kind,
     .name = "Kind",
     .control = "ComboBox1",
     .label = "",
     .hint = "Rodzaj kategorii. „osobowy”, „pospieszny” i „kwalifikow.” to rodzaje pasażerskie: "
             "tylko ich pociągi dostają w eksporcie semafor wyjazdowy i godzinę odjazdu."},
    {.id = CategoryField::Colour,
     .member = &TCategory::Colour,
     .name = "Colour",
     .control = "Image1",
     .label = "kolor w rozkł.:",
     .hint = "Kolor, którym wykres rysuje pociągi tej kategorii. Kliknij, aby wybrać; kategoria "
             "dostaje go dopiero przy „Dodaj” lub „Zmień”."},
}};

inline constexpr std::array<FieldRow<TDirection>, DirectionFieldCount> DirectionFieldRows = {{
    {.id = DirectionField::Abbrev,
     .member = &TDirection::Abbrev,
     .name = "Abbrev",
     .control = "Edit6",
     .label = "skrót:",
     .hint = "Skrót kierunku, np. nazwa sąsiedniej stacji. Pociągi wskazują go w polach „skąd:” "
             "i „do*:”, napisanym dokładnie tak samo."},
    {.id = DirectionField::Tracks,
     .member = &TDirection::Tracks,
     .name = "Tracks",
     .control = "Edit7",
     .label = "tory:",
     .hint = "Tory szlaku, np. 1,2; przepisywane do eksportu bez zmian."},
    {.id = DirectionField::TotalRunTimes,
     .member = &TDirection::TotalRunTimes,
     .name = "TotalRunTimes",
     .control = "Edit8",
     .label = "całkow.:",
     .hint = "Czasy przejazdu przez cały szlak, w minutach, dla kolejnych kategorii, rozdzielone "
             "przecinkami (np. 12,9: 12 min dla 1. kategorii, 9 dla 2.)."},
    {.id = DirectionField::BlockRunTimes,
     .member = &TDirection::BlockRunTimes,
     .name = "BlockRunTimes",
     .control = "Edit9",
     .label = "najbliższ. odstępu:",
     .hint = "Czasy przejazdu do najbliższego odstępu, w tej samej postaci; puste, gdy równe "
             "całkowitym. Na wykresie ten odcinek jest ciągły, dalszy kropkowany."},
    {.id = DirectionField::FromLeft,
     .member = &TDirection::FromLeft,
     .name = "FromLeft",
     .control = "RadioButton1",
     .label = "z lewej",
     .hint = "Szlak odchodzi z lewej strony stacji; jego pas stoi na wykresie przed pasami "
             "kierunków z prawej."},
    {.id = DirectionField::Distance,
     .member = &TDirection::Distance,
     .name = "Distance",
     .control = "Edit10",
     .label = "odl.:",
     .hint = "Długość szlaku, liczba całkowita (wymagana); wyznacza szerokość pasa kierunku na "
             "wykresie: 20 pikseli na jednostkę."},
    {.id = DirectionField::ExitSignal,
     .member = &TDirection::ExitSignal,
     .name = "ExitSignal",
     .control = "Edit11",
     .label = "sem. wyj.:",
     .hint = "Semafor wyjazdowy w stronę tego kierunku, np. F; eksport podaje go przy pociągach "
             "pasażerskich, które tędy odjeżdżają."},
}};

inline constexpr std::array<FieldRow<TTrain>, TrainFieldCount> TrainFieldRows = {{
    {.id = TrainField::From,
     .member = &TTrain::From,
     .name = "From",
     .control = "Edit12",
     .label = "skąd:",
     .hint = "Skrót kierunku, z którego pociąg przyjeżdża, tak jak w panelu „Kierunki”."},
    {.id = TrainField::To,
     .member = &TTrain::To,
     .name = "To",
     .control = "Edit13",
     .label = "do*:",
     .hint = "Skrót kierunku, w którym pociąg odjeżdża, tak jak w panelu „Kierunki”. Gdy nie "
             "pasuje do żadnego, wykres rysuje tylko przyjazd, a eksport się zatrzymuje."},
    {.id = TrainField::Days,
     .member = &TTrain::Days,
     .name = "Days",
     .control = "Edit14",
     .label = "dni:",
     .hint = "Dni kursowania, dowolny tekst, np. 1-7 albo 1-5; przepisywane do eksportu."},
    {.id = TrainField::Arrival,
     .member = &TTrain::Arrival,
     .name = "Arrival",
     .control = "Edit15",
     .label = "prz.:",
     .hint = "Godzina przyjazdu (lub przejazdu bez postoju), np. 5:12 albo 05:12; wymagana."},
    {.id = TrainField::Departure,
     .member = &TTrain::Departure,
     .name = "Departure",
     .control = "Edit16",
     .label = "odj.*:",
     .hint = "Godzina odjazdu, np. 5:14; dla pociągu przejeżdżającego bez postoju taka sama jak "
             "przyjazd. Wymagana."},
    {.id = TrainField::CatAbbrev,
     .member = &TTrain::CatAbbrev,
     .name = "CatAbbrev",
     .control = "Edit19",
     .label = "skrót kat.:",
     .hint = "Skrót kategorii pociągu, tak jak w panelu kategorii; daje kolor na wykresie i czasy "
             "przejazdu."},
    {.id = TrainField::TrainKind,
     .member = &TTrain::TrainKind,
     .name = "TrainKind",
     .control = "Edit20",
     .label = "rodzaj:",
     .hint = "Rodzaj pociągu, jak ma stać w tablicy rozkładu, np. Os albo TLK."},
    {.id = TrainField::Number,
     .member = &TTrain::Number,
     .name = "Number",
     .control = "Edit21",
     .label = "numer:",
     .hint = "Numer pociągu, np. 3101."},
    {.id = TrainField::Relation,
     .member = &TTrain::Relation,
     .name = "Relation",
     .control = "Edit23",
     .label = "relacja:",
     .hint = "Relacja pociągu, np. Kalinów - Modrzewie."},
    {.id = TrainField::Track,
     .member = &TTrain::Track,
     .name = "Track",
     .control = "Edit22",
     .label = "tor*:",
     .hint = "Tor, przy którym pociąg staje na stacji."},
    {.id = TrainField::PrevNumber,
     .member = &TTrain::PrevNumber,
     .name = "PrevNumber",
     .control = "Edit17",
     .label = "numer poprz. z obiegu*:",
     .hint = "Numer pociągu, którym ten skład przyjechał wcześniej w obiegu; 0, gdy nie ma "
             "takiego. Przepisywany do eksportu."},
    {.id = TrainField::Interval,
     .member = &TTrain::Interval,
     .name = "Interval",
     .control = "Edit18",
     .label = "odstęp czasowy*:",
     .hint = "Odstęp czasowy, przepisywany do eksportu bez zmian; zwykle 0."},
    {.id = TrainField::Composition,
     .member = &TTrain::Composition,
     .name = "Composition",
     .control = "Edit29",
     .label = "zestawienie:",
     .hint = "Zestawienie pociągu, np. EN57 albo opis wagonów; przepisywane do eksportu."},
    {.id = TrainField::EndsRun,
     .member = &TTrain::EndsRun,
     .name = "EndsRun",
     .control = "CheckBox1",
     .label = "kończy bieg",
     .hint = "Pociąg kończy tu bieg i odjeżdża jako pociąg opisany w prawej kolumnie "
             "(„odjazd jako”)."},
    {.id = TrainField::FromSiding,
     .member = &TTrain::FromSiding,
     .name = "FromSiding",
     .control = "CheckBox2",
     .label = "z boczn.",
     .hint = "Pociąg przyjeżdża z bocznicy: na wykresie krótka linia przez pół pasa, w tablicy "
             "eksportu bez godziny wjazdu na szlak."},
    {.id = TrainField::ToSiding,
     .member = &TTrain::ToSiding,
     .name = "ToSiding",
     .control = "CheckBox3",
     .label = "do boczn.",
     .hint = "Pociąg odjeżdża na bocznicę: na wykresie krótka linia przez pół pasa, w tablicy "
             "eksportu bez godziny zjazdu ze szlaku."},
    {.id = TrainField::DepCatAbbrev,
     .member = &TTrain::DepCatAbbrev,
     .name = "DepCatAbbrev",
     .control = "Edit24",
     .label = "skrót kat*.:",
     .hint = "Dla pociągu kończącego bieg: skrót kategorii, w której odjeżdża; eksport go "
             "wymaga, wykres bez niego bierze kategorię przyjazdu."},
    {.id = TrainField::DepKind,
     .member = &TTrain::DepKind,
     .name = "DepKind",
     .control = "Edit25",
     .label = "rodzaj*:",
     .hint = "Dla pociągu kończącego bieg: rodzaj pociągu, jako który odjeżdża."},
    {.id = TrainField::DepNumber,
     .member = &TTrain::DepNumber,
     .name = "DepNumber",
     .control = "Edit26",
     .label = "numer*:",
     .hint = "Dla pociągu kończącego bieg: numer, pod którym odjeżdża. Przy pociągu, który nie "
             "kończy biegu, oznacza zmianę numeru."},
    {.id = TrainField::DepRelation,
     .member = &TTrain::DepRelation,
     .name = "DepRelation",
     .control = "Edit28",
     .label = "relacja*:",
     .hint = "Dla pociągu kończącego bieg: relacja pociągu, jako który odjeżdża."},
    {.id = TrainField::DepTrack,
     .member = &TTrain::DepTrack,
     .name = "DepTrack",
     .control = "Edit27",
     .label = "tor*:",
     .hint = "Dla pociągu kończącego bieg: tor, z którego odjeżdża."},
}};

// The rows of a record type's table.
template <typename Record>
constexpr const auto& FieldRowsOf() {
  if constexpr (std::is_same_v<Record, TCategory>) {
    return CategoryFieldRows;
  } else if constexpr (std::is_same_v<Record, TDirection>) {
    return DirectionFieldRows;
  } else {
    static_assert(std::is_same_v<Record, TTrain>, "a record kind has a field table");
    return TrainFieldRows;
  }
}

constexpr std::span<const FieldRow<TCategory>> CategoryFields() {
  return CategoryFieldRows;
}
constexpr std::span<const FieldRow<TDirection>> DirectionFields() {
  return DirectionFieldRows;
}
constexpr std::span<const FieldRow<TTrain>> TrainFields() {
  return TrainFieldRows;
}

// The row of one field: row i of a table is the field whose enum value is i.
constexpr const FieldRow<TCategory>& FieldRowFor(CategoryField field) {
  return CategoryFieldRows[static_cast<std::size_t>(field)];
}
constexpr const FieldRow<TDirection>& FieldRowFor(DirectionField field) {
  return DirectionFieldRows[static_cast<std::size_t>(field)];
}
constexpr const FieldRow<TTrain>& FieldRowFor(TrainField field) {
  return TrainFieldRows[static_cast<std::size_t>(field)];
}

// Calls visit with the row of any field, typed by its record; gives what visit gives.
template <typename Visit>
constexpr decltype(auto) VisitFieldRow(FieldId id, Visit&& visit) {
  switch (id.record) {
    case RecordKind::Category:
      return visit(CategoryFieldRows.at(id.field));
    case RecordKind::Direction:
      return visit(DirectionFieldRows.at(id.field));
    case RecordKind::Train:
      break;
  }
  return visit(TrainFieldRows.at(id.field));
}

// The name of a field, as the file's documentation gives it ("CatAbbrev").
constexpr const char* FieldName(FieldId id) {
  return VisitFieldRow(id, [](const auto& row) { return row.name; });
}

// A field as the window names it, followed by its name in the file's documentation where it has
// a label, in Windows-1250: "tor* (DepTrack)", "skrót kat. (CatAbbrev)".
const std::string& FieldCaption(FieldId id);

// The row at index I of Record's table as a type, so that code over it is made at compile time.
template <typename Record, std::size_t I>
struct FieldRowAt {
  static constexpr const FieldRow<Record>& row = FieldRowsOf<Record>()[I];
};

namespace field_table_detail {

template <typename Record, typename Visit, std::size_t... I>
[[gnu::always_inline]] inline constexpr void VisitRows(Visit& visit, std::index_sequence<I...>) {
  (visit(FieldRowAt<Record, I>{}), ...);
}

}  // namespace field_table_detail

// Calls visit(FieldRowAt<Record, I>{}) for every row I of Record's table, in file order. The calls
// stand in the caller as a hand-written list of the fields would: the reader and the writer run
// through this for every line, and an out-of-line loop over the rows made the save slower.
template <typename Record, typename Visit>
[[gnu::always_inline]] inline constexpr void ForEachFieldRow(Visit&& visit) {
  field_table_detail::VisitRows<Record>(visit,
                                        std::make_index_sequence<FieldRowsOf<Record>().size()>{});
}

namespace field_table_detail {

// Row i is the field with enum value i, so rows stand in file order and each field has one row;
// no two rows share a member.
template <typename Record, std::size_t N>
constexpr bool RowsAreTheFieldsInFileOrder(const std::array<FieldRow<Record>, N>& rows,
                                           RecordKind kind) {
  for (std::size_t i = 0; i < N; ++i) {
    if (rows[i].id.record != kind || rows[i].id.field != i) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].member == rows[i].member) return false;
    }
  }
  return true;
}

}  // namespace field_table_detail

static_assert(field_table_detail::RowsAreTheFieldsInFileOrder(CategoryFieldRows,
                                                              RecordKind::Category));
static_assert(field_table_detail::RowsAreTheFieldsInFileOrder(DirectionFieldRows,
                                                              RecordKind::Direction));
static_assert(field_table_detail::RowsAreTheFieldsInFileOrder(TrainFieldRows, RecordKind::Train));

}  // namespace lumo
