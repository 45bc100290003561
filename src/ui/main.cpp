// Starts the window program: Polish texts in Qt's own dialogs, one main window, the event loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "io/memory_policy.h"
#include "render/fonts.h"
#include "ui/form1.h"

namespace {

// Where the window system is X11 or Wayland, Qt aborts when it finds neither; the user gets a
// plain message instead. Elsewhere (Windows, macOS) Qt picks its own platform, which needs no
// display variable.
bool NoDisplayToOpen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
  return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (NoDisplayToOpen()) {
    std::fputs("lumo: no display to open the window on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  lumo::SetUpProgramMemory();
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumo"));
#if defined(Q_OS_WIN)
  // The window is laid out for Qt's Fusion style, Linux's: Windows' own style leaves less room
  // inside a button, and "Eksport do sym." loses its first letter's edge.
  QApplication::setStyle(QStringLiteral("Fusion"));
#endif
  lumo::GraphFontFamily();

  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_pl"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  lumo::TForm1 Form1;
  Form1.show();
  return QApplication::exec();
}
