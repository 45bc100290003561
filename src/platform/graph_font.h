#pragma once

#include <QString>

namespace lumo {

// Registers the graph's font, DejaVu Sans built into the program under a family name of its own
// ("Lumo DejaVu Sans"), with Qt's font database, and returns that family. The first call registers
// it, later ones only return the family; called at start by the window and lumo-cli alike, and by
// the picture canvas, so that no picture is drawn in a font the machine happens to have. Needs a
// QGuiApplication.
QString RegisterGraphFont();

}  // namespace lumo
