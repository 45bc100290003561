/*
 * Builds the Windows-1250 captions of every field once per record kind and hands them out by
 * reference. The function-local statics are made on the first call and last until the program
 * ends.
 */
#include <array>
#include <string>
#include <string_view>

#include "model/code_page.h"
#include "model/field_table.h"

namespace lumo {

namespace {

std::string MakeCaption(FieldId id) {
  std::string_view label = VisitFieldRow(id, [](const auto& row) { return row.label; });
  // The trailing colon is dropped so that the name in parentheses follows the label: "tor*:" with
  // DepTrack gives "tor* (DepTrack)".
  if (label.ends_with(':')) label.remove_suffix(1);
  const std::string_view name = FieldName(id);
  // A field with no label, such as the category's Kind, is captioned by its bare name.
  if (label.empty()) return std::string(name);
  return Utf8ToWin1250(label) + " (" + std::string(name) + ")";
}

template <typename Field, std::size_t Count>
std::array<std::string, Count> CaptionsOf() {
  std::array<std::string, Count> captions;
  // Index i is cast to the field whose enum value is i, which the table's static_asserts tie to
  // row i.
  for (std::size_t i = 0; i < Count; ++i) captions[i] = MakeCaption(static_cast<Field>(i));
  return captions;
}

}  // namespace

const std::string& FieldCaption(FieldId id) {
  // Made once: the check names fields in every message of a crowded timetable.
  static const auto categories = CaptionsOf<CategoryField, CategoryFieldCount>();
  static const auto directions = CaptionsOf<DirectionField, DirectionFieldCount>();
  static const auto trains = CaptionsOf<TrainField, TrainFieldCount>();
  switch (id.record) {
    case RecordKind::Category:
      return categories.at(id.field);
    case RecordKind::Direction:
      return directions.at(id.field);
    case RecordKind::Train:
      break;
  }
  // at throws std::out_of_range for a field number past the end of the table.
  return trains.at(id.field);
}

}  // namespace lumo
