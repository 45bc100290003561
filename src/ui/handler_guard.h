#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "ui/dialogs.h"

namespace lumo {

// The text to show for a failure: a LumoError's own message; for running out of memory "Za mało
// pamięci: " and what was being made; the description of any other standard exception.
QString ErrorMessage(const std::exception& error, const QString& making);

// Runs a handler to its end or to its first error, which is then shown in the error box. Whatever
// the handler changed before the error stays. making names what the handler makes, for the
// message of running out of memory ("wykres ruchu").
void RunHandler(Dialogs& dialogs, const QString& making, const std::function<void()>& handler);

}  // namespace lumo
