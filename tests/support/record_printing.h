/*
 * Gives gtest PrintTo overloads for the three record types, each walking the shared field table so
 * a failed assertion shows every field that table lists.
 */
#pragma once

// How a record prints in a failed assertion: each field's name and value, in file order.

#include <ostream>

#include "model/field_table.h"

namespace lumo {

template <typename Record>
void PrintFields(const Record& record, std::ostream* out) {
  *out << "{";
  for (const FieldRow<Record>& row : FieldRowsOf<Record>()) {
    *out << " " << row.name << "=";
    switch (row.Form()) {
      case FieldForm::Text:
        *out << "\"" << record.*row.member.text << "\"";
        break;
      case FieldForm::Integer:
        *out << record.*row.member.integer;
        break;
      case FieldForm::Flag:
        *out << (record.*row.member.flag ? "true" : "false");
        break;
      case FieldForm::Time:
        *out << static_cast<double>(record.*row.member.time) * 1440 << "min";
        break;
    }
  }
  *out << " }";
}

inline void PrintTo(const TCategory& category, std::ostream* out) {
  PrintFields(category, out);
}
inline void PrintTo(const TDirection& direction, std::ostream* out) {
  PrintFields(direction, out);
}
inline void PrintTo(const TTrain& train, std::ostream* out) {
  PrintFields(train, out);
}

}  // namespace lumo
