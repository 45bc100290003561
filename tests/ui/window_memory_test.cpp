// "Zapisz wykres" to an SVG in a window whose memory runs out: the window says so and goes on,
// its timetable as it was and the old file kept. The window runs in a child process (this test
// program again, asked for the child's test), whose address space is limited once the window has
// loaded a large station: a little more than it then uses.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "form_fixture.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "support/sanitizers.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

constexpr bool Sanitized = test::UnderAddressSanitizer;

const std::string Old = "old content \xB3\r\n";
constexpr rlim_t Megabyte = 1 << 20;

// The address space the process has now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// The child: loads LUMO_MEMORY_INPUT in the window, limits its address space to what it uses
// plus LUMO_MEMORY_EXTRA_MB, and saves the graph as LUMO_MEMORY_OUTPUT. Prints "saved" or the
// message shown; passes when the one or the other came out whole.
class WindowMemoryChild : public FormTest {};

TEST_F(WindowMemoryChild, DISABLED_SavesTheGraphAsSvgWithLittleMemory) {
  const char* input = std::getenv("LUMO_MEMORY_INPUT");
  const char* output = std::getenv("LUMO_MEMORY_OUTPUT");
  const char* extra = std::getenv("LUMO_MEMORY_EXTRA_MB");
  ASSERT_TRUE(input && output && extra);
  dialogs_->fileAnswers = {QString::fromLocal8Bit(input), QString::fromLocal8Bit(output)};
  Click("Button13");
  ASSERT_TRUE(dialogs_->messages.isEmpty());
  const Timetable loaded = form_->Lists();

  const rlim_t limit = AddressSpaceInUse() + std::stoull(extra) * Megabyte;
  // The soft limit only, which the process may raise again.
  const rlimit bound{limit, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &bound), 0);
  // The click as the button gives it, without the mouse's events around it.
  Find<QPushButton>("Button16")->click();
  const rlimit unbound{RLIM_INFINITY, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_AS, &unbound), 0);

  EXPECT_EQ(form_->Lists(), loaded);
  const std::string written = Slurp(QString::fromLocal8Bit(output));
  if (dialogs_->messages.isEmpty()) {
    EXPECT_TRUE(written.ends_with("</svg>\n"));
    std::printf("saved\n");
  } else {
    const QString message = dialogs_->messages.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Za mało pamięci: "))) << message.toStdString();
    EXPECT_EQ(written, Old);
    std::printf("%s\n", message.toUtf8().constData());
  }
}

class WindowMemory : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }
};

TEST_F(WindowMemory, SavingAnSvgWithTooLittleMemoryIsAMessageAndKeepsEverything) {
  if (Sanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
  Spit(Path("large.rpr"),
       test::WithTrainsRepeated(Slurp(LUMO_SOURCE_DIR "/examples/wierzbno.rpr"), 500));
  Spit(Path("no-fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  bool toldOfMemory = false;
  bool saved = false;
  for (const int extra : {0, 1, 2, 3, 4, 6, 8, 12, 16, 64, 256}) {
    SCOPED_TRACE(extra);
    Spit(Path("graph.svg"), Old);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LUMO_MEMORY_INPUT", Path("large.rpr"));
    env.insert("LUMO_MEMORY_OUTPUT", Path("graph.svg"));
    env.insert("LUMO_MEMORY_EXTRA_MB", QString::number(extra));
    // The machine's fonts are hidden (the graph's font is built in): fontconfig short of memory
    // would write an empty font cache for the whole machine.
    env.insert("FONTCONFIG_FILE", Path("no-fonts.conf"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=WindowMemoryChild.DISABLED_SavesTheGraphAsSvgWithLittleMemory"});
    ASSERT_TRUE(child.waitForFinished(120'000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    toldOfMemory = toldOfMemory || out.contains("Za mało pamięci: zapisywany plik wykresu");
    saved = saved || out.contains("\nsaved\n");
  }
  EXPECT_TRUE(toldOfMemory);
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace lumo
