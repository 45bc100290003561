#include "platform/graph_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace lumo {

QString RegisterGraphFont() {
  static const QString family = [] {
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/lumo/fonts/LumoDejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Only a broken build lacks the resource; the machine's own font of the name then serves.
    return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
  }();
  return family;
}

}  // namespace lumo
