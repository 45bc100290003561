// Starts the window program: Polish texts in Qt's own dialogs, one main window, the event loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "platform/memory_policy.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fputs("lumo: no display to open the window on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  lumo::SetUpProgramMemory();
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumo"));

  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_pl"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  lumo::TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
