#include "platform/program_font.h"

namespace lumo {

QFont ProgramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  return font;
}

}  // namespace lumo
