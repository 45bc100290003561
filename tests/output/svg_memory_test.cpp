// lumo-cli svg with little memory, in a child process under a limit on its address space: the SVG
// takes little beyond the loaded timetable, and when memory runs out anywhere the command fails
// with a message and keeps the old file, instead of aborting.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "support/sanitizers.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

constexpr bool Sanitized = test::UnderAddressSanitizer;

const QString Cli = LUMO_BINARY_DIR "/src/cli/lumo-cli";
const QString Sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";
constexpr rlim_t Megabyte = 1 << 20;
const std::string Old = "old content \xB3\r\n";

struct LimitedRun {
  bool crashed = false;
  int exitCode = -1;
  QByteArray err;
};

// lumo-cli svg INPUT OUTPUT with its address space limited to the megabytes. The machine's fonts
// are hidden (the graph's font is built in): fontconfig short of memory would read none of them
// and write that into the machine's font cache.
LimitedRun SvgWithin(rlim_t megabytes, const QString& input, const QString& output,
                     const QString& noFonts) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("FONTCONFIG_FILE", noFonts);
  process.setProcessEnvironment(env);
  process.setChildProcessModifier([bytes = megabytes * Megabyte] {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
  });
  process.start(Cli, {"svg", input, output});
  EXPECT_TRUE(process.waitForFinished(120'000));
  return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
          process.readAllStandardError()};
}

class SvgMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Sanitized) GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
    ASSERT_TRUE(dir_.isValid());
    // About 20,000 trains: the SVG Qt used to write needed some 600 MB for it.
    Spit(Path("large.rpr"), test::WithTrainsRepeated(Slurp(Sample), 500));
    Spit(Path("no-fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // Runs into a file holding old content: either a whole SVG comes out, or exit code 1 with a
  // message, the old content and no temporary file. Whether it succeeded.
  bool SucceedsOrFailsCleanly(rlim_t megabytes, const QString& input) {
    SCOPED_TRACE(std::to_string(megabytes) + " MB");
    Spit(Path("graph.svg"), Old);
    const LimitedRun run = SvgWithin(megabytes, input, Path("graph.svg"), Path("no-fonts.conf"));
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "a temporary file was left behind";
    if (run.exitCode == 0) {
      EXPECT_TRUE(Slurp(Path("graph.svg")).ends_with("</svg>\n"));
      return true;
    }
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.trimmed().isEmpty());
    EXPECT_EQ(Slurp(Path("graph.svg")), Old);
    return false;
  }

  QTemporaryDir dir_;
};

TEST_F(SvgMemory, ALargeStationNeedsLittleMoreThanTheProgramAndFailsCleanlyBelowThat) {
  // The least address space the program needs to draw the small sample: its libraries, Qt and
  // the font, to a megabyte.
  rlim_t enough = 2048;
  rlim_t tooLittle = 16;
  ASSERT_TRUE(SucceedsOrFailsCleanly(enough, Sample));
  while (enough - tooLittle > 1) {
    const rlim_t middle = (enough + tooLittle) / 2;
    Spit(Path("graph.svg"), Old);
    const LimitedRun run = SvgWithin(middle, Sample, Path("graph.svg"), Path("no-fonts.conf"));
    (run.exitCode == 0 && !run.crashed ? enough : tooLittle) = middle;
  }

  // Just enough for the sample is not enough for the large station; nor a little more.
  EXPECT_FALSE(SucceedsOrFailsCleanly(enough, Path("large.rpr")));
  for (rlim_t more = 4; more < 64; more += 6)
    SucceedsOrFailsCleanly(enough + more, Path("large.rpr"));
  // 128 MB more than the sample needs is plenty: the SVG is written as it is drawn.
  EXPECT_TRUE(SucceedsOrFailsCleanly(enough + 128, Path("large.rpr")));
}

}  // namespace
}  // namespace lumo
