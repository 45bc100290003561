#pragma once

#include <QFont>
#include <QString>

namespace lumo {

// The one place the program's fonts are set up. Each needs a QGuiApplication.

// The window's own controls: the machine's DejaVu Sans at 11 pixels, or where the machine has no
// DejaVu Sans, the graph's built-in copy of it.
QFont ProgramFont();

// Registers the graph's font, DejaVu Sans built into the program under a family name of its own
// ("Lumo DejaVu Sans"), with Qt's font database, and returns that family. The first call registers
// it, later ones only return the family. The window and lumo-cli call it at start, and GraphFont
// does, so that no picture is drawn in a font the machine happens to have.
QString GraphFontFamily();

// The font every picture, SVG and PDF of the graph is drawn in: the built-in face at 11 pixels,
// without antialiasing, hinted the same way on every machine, so that the graph is drawn alike
// everywhere.
QFont GraphFont();

}  // namespace lumo
