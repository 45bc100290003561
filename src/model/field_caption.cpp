#include <string>
#include <string_view>

#include "model/code_page.h"
#include "model/field_table.h"

namespace lumo {

std::string FieldCaption(FieldId id) {
  std::string_view label = VisitFieldRow(id, [](const auto& row) { return row.label; });
  if (label.ends_with(':')) label.remove_suffix(1);
  const std::string_view name = FieldName(id);
  if (label.empty()) return std::string(name);
  return Utf8ToWin1250(label) + " (" + std::string(name) + ")";
}

}  // namespace lumo
