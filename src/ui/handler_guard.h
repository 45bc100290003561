#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "ui/dialogs.h"

namespace lumo {

// The text to show for a failure: a LumoError's own message, a clear one for running out of
// memory, the description of any other standard exception.
QString ErrorMessage(const std::exception& error);

// Runs a handler to its end or to its first error, which is then shown in the error box. Whatever
// the handler changed before the error stays.
void RunHandler(Dialogs& dialogs, const std::function<void()>& handler);

}  // namespace lumo
