#pragma once

#include <QFont>

namespace lumo {

// The one place the program's font is set up: DejaVu Sans at 11 pixels, for the window's controls
// and, without antialiasing, for the graph.
QFont ProgramFont();

}  // namespace lumo
