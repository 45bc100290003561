#include "render/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumo {

namespace {
constexpr int PixelSize = 11;
}  // namespace

QFont ProgramFont() {
  // The controls were laid out for DejaVu Sans. A machine without it (Windows has none) gets the
  // built-in copy of the same face rather than whatever its font matching picks instead.
  const QString machineFamily = QStringLiteral("DejaVu Sans");
  QFont font(QFontDatabase::hasFamily(machineFamily) ? machineFamily : GraphFontFamily());
  font.setPixelSize(PixelSize);
  return font;
}

QString GraphFontFamily() {
  static const QString family = [] {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/lumo/fonts/LumoDejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Only a broken build lacks the resource; the machine's own font of the name then serves.
    return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
  }();
  return family;
}

QFont GraphFont() {
  QFont font(GraphFontFamily());
  font.setPixelSize(PixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  // Set here rather than taken from the machine's font configuration, which differs from one
  // machine to the next (and with no configuration at all, glyphs come out otherwise).
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace lumo
