/*
 * Sets Qt's platform and runtime folder environment variables for a headless run, keeping any
 * value the caller already set.
 */
#include "support/offscreen_session.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace lumo {

void UseOffscreenSession(const char* runtimeFolderName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + u'/' + QString::fromUtf8(runtimeFolderName);
    QDir().mkpath(runtime);
    // Owner-only, as the header asks for a private folder; an existing folder gets these
    // permissions too.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
}

}  // namespace lumo
