/*
 * Turns an unresolved direction or category reference into a LumoError about the train and the
 * field that names it.
 */
#include "export/missing_reference.h"

#include "model/error.h"

namespace lumo {

namespace {

[[noreturn]] void ThrowMissing(FailureKind kind, const TrainView& view, TrainField field,
                               std::string_view abbrev) {
  // Record and Train both hold the train's position, and the train's number is the error's
  // subject.
  throw LumoError({.Kind = kind,
                   .Value = std::string(abbrev),
                   .Subject = view.Train.Number.Str(),
                   .Field = field,
                   .Record = view.Position,
                   .Train = view.Position});
}

}  // namespace

void ThrowMissingDirection(const TrainView& view, TrainField field, std::string_view abbrev) {
  ThrowMissing(FailureKind::MissingDirection, view, field, abbrev);
}

void ThrowMissingCategory(const TrainView& view, TrainField field, std::string_view abbrev) {
  ThrowMissing(FailureKind::MissingCategory, view, field, abbrev);
}

}  // namespace lumo
