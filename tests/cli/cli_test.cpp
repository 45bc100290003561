// Runs lumo-cli as a process, as a script or a build would.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "platform/commands.h"
#include "support/file_bytes.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

const QString Cli = LUMO_BINARY_DIR "/src/cli/lumo-cli";
const QString Sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";

struct CliRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

CliRun RunCli(const QStringList& args, const QStringList& extraEnvironment = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");  // it must run with no display and nothing set
  for (const QString& setting : extraEnvironment) {
    env.insert(setting.section('=', 0, 0), setting.section('=', 1));
  }
  process.setProcessEnvironment(env);
  process.start(Cli, args);
  EXPECT_TRUE(process.waitForFinished(60'000)) << args.join(' ').toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class LumoCli : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(LumoCli, MakesEachFileFromTheSampleLikeTheWindowDoes) {
  Timetable loaded;
  LoadTimetableFile(Sample, loaded);
  ASSERT_GT(loaded.Trains.size(), 20u);

  const std::pair<QString, std::string> expected[] = {
      {"roz", SimulatorTimetableBytes(loaded)},
      {"rpr", WorkingFileBytes(loaded)},
  };
  for (const auto& [command, bytes] : expected) {
    SCOPED_TRACE(command.toStdString());
    const QString out = Path("out." + command);
    const CliRun run = RunCli({command, Sample, out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(Slurp(out), bytes);

    // "-" writes the same bytes to standard output.
    const CliRun toStdout = RunCli({command, Sample, "-"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out.toStdString(), bytes);
  }

  const CliRun bmp = RunCli({"bmp", Sample, Path("graph")});
  EXPECT_EQ(bmp.exitCode, 0) << bmp.err.toStdString();
  EXPECT_TRUE(bmp.err.isEmpty()) << bmp.err.toStdString();
  const std::string picture = Slurp(Path("graph"));
  ASSERT_GT(picture.size(), 54u);
  EXPECT_EQ(picture.substr(0, 2), "BM");
  EXPECT_EQ(RunCli({"bmp", Sample, "-"}).out.toStdString(), picture);
}

// The graph's font is built into the program: with none of the machine's fonts to be found, the
// sample's picture comes out byte for byte as it does with them.
TEST_F(LumoCli, DrawsTheSameGraphWithTheMachinesFontsHidden) {
  Spit(Path("no-fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const CliRun usual = RunCli({"bmp", Sample, "-"});
  const CliRun hidden = RunCli({"bmp", Sample, "-"}, {"FONTCONFIG_FILE=" + Path("no-fonts.conf")});
  ASSERT_EQ(usual.exitCode, 0) << usual.err.toStdString();
  ASSERT_EQ(hidden.exitCode, 0) << hidden.err.toStdString();
  ASSERT_GT(usual.out.size(), 54);
  ASSERT_EQ(hidden.out.size(), usual.out.size());
  qsizetype differing = 0;
  for (qsizetype i = 0; i < usual.out.size(); ++i) differing += usual.out[i] != hidden.out[i];
  EXPECT_EQ(differing, 0) << "bytes of the bitmap differ";
}

TEST_F(LumoCli, FailuresSayWhyAndLeaveTheOutputAlone) {
  Spit(Path("broken.rpr"), "cat Os none 100 10 60 4 0\r\ntrain A B 1-7 25:00\r\n");
  Spit(Path("no-category.rpr"),
       "dir A 1 5 none 1 4 S\r\ntrain A A 1-7 7:00 7:05 X Os 1 r _ 0 0 "
       "none 0 0 0 none none none none none\r\n");
  const struct {
    QString command;
    QString input;
    const char* message;
  } cases[] = {
      {"roz", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"rpr", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"bmp", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"roz", Path("no-category.rpr"), "List index out of bounds (-1)\n"},
      {"rpr", Path("missing.rpr"),
       nullptr},  // "Cannot open file ..." with the full path, checked below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.command + " " + c.input).toStdString());
    Spit(Path("existing"), "keep me");
    const CliRun run = RunCli({c.command, c.input, Path("existing")});
    EXPECT_EQ(run.exitCode, 1);
    if (c.message) {
      EXPECT_EQ(run.err.toStdString(), c.message);
    } else {
      EXPECT_EQ(run.err.toStdString(),
                "Cannot open file \"" + c.input.toStdString() + "\". No such file or directory\n");
    }
    EXPECT_EQ(Slurp(Path("existing")), "keep me");
    EXPECT_TRUE(run.out.isEmpty());

    const CliRun fresh = RunCli({c.command, c.input, Path("fresh")});
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_FALSE(QFile::exists(Path("fresh")));
  }

  // An output folder that does not exist.
  const CliRun noFolder = RunCli({"roz", Sample, Path("no/such/out.roz")});
  EXPECT_EQ(noFolder.exitCode, 1);
  EXPECT_TRUE(noFolder.err.startsWith("Cannot create file \"" + Path("no/such/out.roz").toUtf8()));
}

TEST_F(LumoCli, UsageErrorsExitWithTwoAndShowTheUsage) {
  const QStringList bad[] = {
      {}, {"roz"}, {"roz", Sample}, {"pdf", Sample, "-"}, {"roz", Sample, "-", "x"}, {"--bogus"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("lumo-cli POLECENIE"));
    EXPECT_TRUE(run.out.isEmpty());
  }
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("roz") && help.out.contains("bmp") && help.out.contains("rpr"));
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "lumo-cli 0.12\n");
}

}  // namespace
}  // namespace lumo
