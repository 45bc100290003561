/*
 * Builds the program's two 11-pixel fonts: the machine's DejaVu Sans for the controls and the
 * built-in copy for the graph.
 */
#include "platform/program_font.h"

#include "platform/graph_font.h"

namespace lumo {

namespace {
constexpr int PixelSize = 11;
}  // namespace

QFont ProgramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(PixelSize);
  return font;
}

QFont GraphFont() {
  QFont font(RegisterGraphFont());
  font.setPixelSize(PixelSize);
  return font;
}

}  // namespace lumo
