#include "ui/handler_guard.h"

#include <new>

#include "io/codec.h"
#include "model/error.h"

namespace lumo {

QString ErrorMessage(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return QStringLiteral("Out of memory");
  }
  return FromWin1250(error.what());
}

void RunHandler(Dialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.ShowError(ErrorMessage(error));
  }
}

}  // namespace lumo
