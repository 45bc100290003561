#pragma once

#include <QFont>

namespace lumo {

// The one place the program's fonts are set up: DejaVu Sans at 11 pixels. The window's controls
// take the machine's DejaVu Sans.
QFont ProgramFont();

// The same face and size from the copy built into the program (see RegisterGraphFont), so that the
// graph is drawn alike on every machine. Needs a QGuiApplication.
QFont GraphFont();

}  // namespace lumo
