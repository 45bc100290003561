/*
 * Turns an exception thrown by a window's handler into the text of the error box, checking for
 * running out of memory first, then for LumoError, then for any other standard exception.
 */
#include "ui/handler_guard.h"

#include <new>

#include "io/codec.h"
#include "model/error.h"

namespace lumo {

QString ErrorMessage(const std::exception& error, const QString& making) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return FromWin1250(
        FailureMessage({.Kind = FailureKind::NotEnoughMemory, .Value = ToWin1250(making)}));
  }
  if (const auto* failure = dynamic_cast<const LumoError*>(&error)) {
    return FromWin1250(FailureMessage(failure->failure()));
  }
  return QString::fromLocal8Bit(error.what());
}

void RunHandler(Dialogs& dialogs, const QString& making, const std::function<void()>& handler) {
  // Only std::exception and the classes derived from it are caught here; anything else thrown by
  // the handler passes on to the caller.
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.ShowError(ErrorMessage(error, making));
  }
}

}  // namespace lumo
