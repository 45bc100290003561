#include "ui/dialog_filter.h"

#include <QStringList>

namespace lumo {

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& caption = parts[i];
    const QString& pattern = parts[i + 1];
    QStringList patterns = pattern.split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QStringLiteral("*.*")) p = QStringLiteral("*");
    }
    const QString qtPatterns = patterns.join(u' ');
    // Qt reads the patterns from the last parenthesis of an entry, so the caption's own
    // "(*.rpr)" can stand in for them when it names the same patterns.
    if (caption.endsWith(QStringLiteral("(") + pattern + QStringLiteral(")")) &&
        qtPatterns == pattern) {
      entries << caption;
    } else {
      entries << caption + QStringLiteral(" (") + qtPatterns + QStringLiteral(")");
    }
  }
  return entries.join(QStringLiteral(";;"));
}

}  // namespace lumo
