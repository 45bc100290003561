/*
 * Converts field text between the form typed in the window and the stored form, and builds
 * list-box labels.
 */
#include "model/fields.h"

#include <algorithm>

namespace lumo {

std::string EncodeField(std::string_view typed) {
  if (typed.empty()) return std::string(NoneText);
  std::string stored(typed);
  // For example, "Os 1" is stored as "Os_1".
  std::replace(stored.begin(), stored.end(), ' ', '_');
  return stored;
}

std::string DecodeField(std::string_view stored) {
  if (IsNone(stored)) return {};
  std::string shown(stored);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

std::string JoinNumbers(std::string_view depNumber) {
  if (IsNone(depNumber)) return {};
  std::string suffix = "/";
  suffix += depNumber;
  return suffix;
}

std::string ListLabel(const TCategory& category) {
  return category.Abbrev.Str();
}

std::string ListLabel(const TDirection& direction) {
  return direction.Abbrev.Str();
}

std::string ListLabel(const TTrain& train) {
  // Number "3101" with DepNumber "3102" is listed as "3101/3102"; with DepNumber "none" it is
  // listed as "3101".
  return train.Number + JoinNumbers(train.DepNumber);
}

}  // namespace lumo
