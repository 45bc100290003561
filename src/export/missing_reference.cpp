#include "export/missing_reference.h"

#include "model/error.h"

namespace lumo {

namespace {

std::string Message(const TTrain& train, std::string_view what, std::string_view abbrev) {
  std::string message = "Poci\xB9g ";  // "Pociąg" in Windows-1250
  message += train.Number;
  message += ": nie ma ";
  message += what;
  message += " '";
  message += abbrev;
  message += "'";
  return message;
}

}  // namespace

std::string MissingDirectionMessage(const TTrain& train, std::string_view abbrev) {
  return Message(train, "kierunku", abbrev);
}

std::string MissingCategoryMessage(const TTrain& train, std::string_view abbrev) {
  return Message(train, "kategorii", abbrev);
}

void ThrowMissingDirection(const TTrain& train, std::string_view abbrev) {
  throw LumoError(MissingDirectionMessage(train, abbrev));
}

void ThrowMissingCategory(const TTrain& train, std::string_view abbrev) {
  throw LumoError(MissingCategoryMessage(train, abbrev));
}

}  // namespace lumo
