// Runs lumo-cli as a process, as a script or a build would.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>

#include "app/commands.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "support/fifo_writer.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "support/watchdog.h"
#include "support/write_faults.h"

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

struct CliSetting {
  rlim_t fileSizeLimit = RLIM_INFINITY;
  QString standardOutput;     // a file in place of the pipe, when given
  QStringList environment;    // more variables, as "NAME=value"
  QByteArray standardInput;   // what the pipe to its standard input carries before it closes
  QString standardInputFile;  // a file in place of that pipe, when given
  QString workingFolder;      // when given
  QStringList tracer;         // a program, with its arguments, that runs lumo-cli, when given
};

CliRun RunCli(const QStringList& args, const CliSetting& setting = {}) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");  // it must run with no display and nothing set
  for (const QString& variable : setting.environment) {
    env.insert(variable.section('=', 0, 0), variable.section('=', 1));
  }
  process.setProcessEnvironment(env);
  if (setting.fileSizeLimit != RLIM_INFINITY) {
    process.setChildProcessModifier([limit = setting.fileSizeLimit] {
      const rlimit lowered{limit, limit};
      setrlimit(RLIMIT_FSIZE, &lowered);
    });
  }
  if (!setting.standardOutput.isEmpty()) process.setStandardOutputFile(setting.standardOutput);
  if (!setting.standardInputFile.isEmpty()) process.setStandardInputFile(setting.standardInputFile);
  if (!setting.workingFolder.isEmpty()) process.setWorkingDirectory(setting.workingFolder);
  QStringList command = setting.tracer;
  command << Cli << args;
  process.start(command.takeFirst(), command);
  if (setting.standardInputFile.isEmpty()) {
    process.write(setting.standardInput);
    process.closeWriteChannel();
  }
  EXPECT_TRUE(process.waitForFinished(60'000)) << args.join(' ').toStdString();
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A working file with three problems on its fourth line, and what check reports of it when it is
// read under the name.
const std::string Planted =
    "train A A 1-7 7:00 7:05 Os Os 1 r 1 0 0 none 0 0 0 none none none none none\r\n"
    "cat Os none 100 10 60 4 0\r\n"
    "dir A 1 5 none 1 4 S\r\n"
    "train A \x9C 1-7 7:02 7:08 Os Os 2 r 1 0 0 none 0 0 0 none none none none none\r\n";

std::string PlantedFindings(const std::string& name) {
  return name + ":4: Pociąg 2: do* (To) 'ś' nie wskazuje żadnego kierunku (zatrzymuje eksport)\n" +
         name +
         ":4: Pociąg 2: tor* (Track) '1' 07:02-07:08 zajęty też przez pociąg 1 (07:00-07:05)\n" +
         name +
         ":4: Pociąg 2: przyjazd z kierunku skąd (From) 'A' o 07:02, 2 min po pociągu 1 (07:00), a "
         "sam wjeżdża na najbliższy odstęp 5 min przed przyjazdem\n";
}

class LumoCli : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const QString& name) const { return dir.filePath(name); }
  static QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
};

// Every command that writes, with an output under the 16 KB a file buffer holds and one far
// beyond it (a graph is that small only without directions, as a blank picture, and then not as
// a bitmap).
class CliWriteFaults : public LumoCli {
 protected:
  struct Output {
    QString command;
    QString input;
    bool small;
  };

  std::vector<Output> Outputs() {
    Spit(Path("large.rpr"), test::WithTrainsRepeated(Slurp(Sample), 40));
    Spit(Path("no-directions.rpr"), "cat Os none 100 10 60 4 0\r\n");
    return {{"rpr", Sample, true},  {"rpr", Path("large.rpr"), false},
            {"roz", Sample, true},  {"roz", Path("large.rpr"), false},
            {"bmp", Sample, false}, {"png", Path("no-directions.rpr"), true},
            {"png", Sample, false}, {"svg", Path("no-directions.rpr"), true},
            {"svg", Sample, false}, {"pdf", Path("no-directions.rpr"), true},
            {"pdf", Sample, false}, {"tory", Path("no-directions.rpr"), true},
            {"tory", Sample, false}};
  }

  // The size of the command's output, checked against what its row promises.
  qint64 SizeOf(const Output& output) {
    const CliRun run = RunCli({output.command, output.input, Path("fresh")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const qint64 size = QFileInfo(Path("fresh")).size();
    EXPECT_EQ(size < 16 * 1024, output.small) << size << " bytes";
    QFile::remove(Path("fresh"));
    return size;
  }

  static void ExpectFailure(const CliRun& run) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), "Stream write error\n");
  }

  const std::string old = "old content \xB3\r\n";
};

TEST_F(CliWriteFaults, AFileSizeLimitLeavesTheOldFile) {
  for (const Output& output : Outputs()) {
    SCOPED_TRACE((output.command + " " + output.input).toStdString());
    const qint64 size = SizeOf(output);
    Spit(Path("old.file"), old);
    ExpectFailure(RunCli({output.command, output.input, Path("old.file")},
                         {.fileSizeLimit = static_cast<rlim_t>(size / 2)}));
    EXPECT_EQ(Slurp(Path("old.file")), old);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"large.rpr", "no-directions.rpr", "old.file"}));
  }
}

TEST_F(CliWriteFaults, AFullDiskLeavesTheOldFile) {
  {
    const test::SmallFileSystem probe(Path("probe"));
    if (!probe.Mounted()) GTEST_SKIP() << probe.Why();
  }
  for (const Output& output : Outputs()) {
    SCOPED_TRACE((output.command + " " + output.input).toStdString());
    const QString folder = Path("disk");
    const test::SmallFileSystem disk(folder);
    ASSERT_TRUE(disk.Mounted()) << disk.Why();
    Spit(folder + "/old.file", old);
    disk.Fill();
    ExpectFailure(RunCli({output.command, output.input, folder + "/old.file"}));
    EXPECT_EQ(Slurp(folder + "/old.file"), old);
    EXPECT_EQ(Entries(folder), (QStringList{test::SmallFileSystem::FillName, "old.file"}));
  }
}

// strace runs lumo-cli with every fdatasync failing as on a disk error: the data may not be on
// the disk, so the old file must stay.
TEST_F(CliWriteFaults, AFailingSyncLeavesTheOldFile) {
  const QStringList strace = {"strace", "-f",
                              "-o",     "/dev/null",
                              "-e",     "trace=fdatasync",
                              "-e",     "inject=fdatasync:error=EIO"};
  QProcess probe;
  probe.start(strace.first(), strace.mid(1) << "true");
  if (!probe.waitForFinished(30'000) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0) {
    GTEST_SKIP() << "strace cannot run here: " << probe.errorString().toStdString()
                 << probe.readAllStandardError().toStdString();
  }
  // LeakSanitizer cannot work under ptrace; every other run of a sanitizer build looks for leaks.
  QStringList sanitizerOptions =
      qEnvironmentVariable("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
  sanitizerOptions << "detect_leaks=0";
  const CliSetting traced{.environment = {"ASAN_OPTIONS=" + sanitizerOptions.join(':')},
                          .tracer = strace};
  for (const Output& output : Outputs()) {
    SCOPED_TRACE((output.command + " " + output.input).toStdString());
    Spit(Path("old.file"), old);
    ExpectFailure(RunCli({output.command, output.input, Path("old.file")}, traced));
    EXPECT_EQ(Slurp(Path("old.file")), old);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"large.rpr", "no-directions.rpr", "old.file"}));
  }
}

// The new file is written whole, and then may not replace the old one, which is append-only.
TEST_F(CliWriteFaults, AFailingRenameLeavesTheOldFile) {
  for (const Output& output : Outputs()) {
    SCOPED_TRACE((output.command + " " + output.input).toStdString());
    Spit(Path("old.file"), old);
    CliRun run;
    {
      const test::AppendOnlyFile appendOnly(Path("old.file"));
      if (!appendOnly.Set()) GTEST_SKIP() << appendOnly.Why();
      run = RunCli({output.command, output.input, Path("old.file")});
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(), "Cannot create file \"" + Path("old.file").toStdString() +
                                         "\". Operation not permitted\n");
    EXPECT_EQ(Slurp(Path("old.file")), old);
    EXPECT_EQ(Entries(dir.path()), (QStringList{"large.rpr", "no-directions.rpr", "old.file"}));
  }
}

TEST_F(CliWriteFaults, AFullStandardOutputIsAFailure) {
  for (const Output& output : Outputs()) {
    SCOPED_TRACE((output.command + " " + output.input).toStdString());
    ExpectFailure(RunCli({output.command, output.input, "-"}, {.standardOutput = "/dev/full"}));
  }
}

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

  // The other graph formats; the PNG holds the bitmap's very pixels.
  const QImage pixels = QImage::fromData(QByteArray::fromStdString(picture));
  ASSERT_FALSE(pixels.isNull());
  for (const auto& [command, magic] :
       {std::pair<QString, std::string>{"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}}) {
    SCOPED_TRACE(command.toStdString());
    const CliRun run = RunCli({command, Sample, Path("graph." + command)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const std::string bytes = Slurp(Path("graph." + command));
    EXPECT_EQ(bytes.substr(0, magic.size()), magic);
    const CliRun toStdout = RunCli({command, Sample, "-"});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out.left(qsizetype(magic.size())).toStdString(), magic);
    if (command == "png") {
      EXPECT_TRUE(QImage::fromData(QByteArray::fromStdString(bytes))
                      .convertToFormat(QImage::Format_RGB32) ==
                  pixels.convertToFormat(QImage::Format_RGB32));
      EXPECT_EQ(toStdout.out.toStdString(), bytes);
    }
  }
}

// The words of a PDF's page, each line's blanks made one.
QString PdfPageText(const QString& pdf, int page) {
  QProcess process;
  process.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  EXPECT_TRUE(process.waitForFinished(60'000));
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The working file's name heads the pages; the graph's PDF holds the track occupancy after the
// graph, and "tory" writes it alone: a PDF, or one picture as SVG or PNG by the output's name.
TEST_F(LumoCli, NamesThePagesAndWritesTheTrackOccupancy) {
  ASSERT_EQ(RunCli({"pdf", Sample, Path("graph.pdf")}).exitCode, 0);
  EXPECT_TRUE(
      PdfPageText(Path("graph.pdf"), 1).startsWith("wierzbno.rpr WYKRES RUCHU 00:00–02:00"));
  // The graph's twelve pages, then the tracks' from midnight on.
  const QString occupancy = PdfPageText(Path("graph.pdf"), 13);
  EXPECT_TRUE(occupancy.startsWith("wierzbno.rpr ZAJĘTOŚĆ TORÓW 00:00–"))
      << occupancy.toStdString();
  EXPECT_TRUE(occupancy.contains("strona 13 z ")) << occupancy.toStdString();

  const std::pair<QString, std::string> outputs[] = {{"tory.pdf", "%PDF"},
                                                     {"tory.svg", "<?xml"},
                                                     {"tory.PNG", "\x89PNG"},
                                                     {"tory", "%PDF"},
                                                     {"tory.bmp", "%PDF"}};
  for (const auto& [name, magic] : outputs) {
    SCOPED_TRACE(name.toStdString());
    const CliRun run = RunCli({"tory", Sample, Path(name)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(Slurp(Path(name)).substr(0, magic.size()), magic);
  }
  EXPECT_TRUE(PdfPageText(Path("tory.pdf"), 1).startsWith("wierzbno.rpr ZAJĘTOŚĆ TORÓW 00:00–"));
  EXPECT_EQ(RunCli({"tory", Sample, "-"}).out.left(4), "%PDF");

  const CliRun missing = RunCli({"tory", Path("missing.rpr"), Path("out.pdf")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.startsWith("Cannot open file")) << missing.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("out.pdf")));
  EXPECT_EQ(RunCli({"tory", Sample}).exitCode, 2);
}

// The graph's font is built into the program: with none of the machine's fonts to be found, the
// sample's picture comes out byte for byte as it does with them.
TEST_F(LumoCli, DrawsTheSameGraphWithTheMachinesFontsHidden) {
  Spit(Path("no-fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const CliRun usual = RunCli({"bmp", Sample, "-"});
  const CliRun hidden =
      RunCli({"bmp", Sample, "-"}, {.environment = {"FONTCONFIG_FILE=" + Path("no-fonts.conf")}});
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
  // Loads, but its one train cannot be drawn: the run time "x" is no number.
  Spit(Path("bad-run-time.rpr"),
       "cat Os none 100 10 60 4 0\r\ndir A 1 x none 1 4 S\r\ntrain A A 1-7 7:00 7:05 Os Os 1 r "
       "_ 0 0 none 0 0 0 none none none none none\r\n");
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
      {"png", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"svg", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"pdf", Path("broken.rpr"), "List index out of bounds (8)\n"},
      {"bmp", Path("bad-run-time.rpr"), "'x' is not a valid integer value\n"},
      {"png", Path("bad-run-time.rpr"), "'x' is not a valid integer value\n"},
      {"svg", Path("bad-run-time.rpr"), "'x' is not a valid integer value\n"},
      {"pdf", Path("bad-run-time.rpr"), "'x' is not a valid integer value\n"},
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

TEST_F(LumoCli, CheckPrintsEachProblemWithItsLineOrSaysThereIsNone) {
  const CliRun sample = RunCli({"check", Sample});
  EXPECT_EQ(sample.exitCode, 0);
  EXPECT_TRUE(sample.out.isEmpty()) << sample.out.toStdString();
  EXPECT_EQ(sample.err.toStdString(), "Nie znaleziono problemów.\n");

  // Windows-1250 inside, UTF-8 out; a train before the category it names.
  const QString planted = Path("planted.rpr");
  Spit(planted, Planted);
  const CliRun run = RunCli({"check", planted});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), PlantedFindings(planted.toStdString()));

  const CliRun full = RunCli({"check", planted}, {.standardOutput = "/dev/full"});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err.toStdString(), "Stream write error\n");

  Spit(Path("broken.rpr"), "cat Os none 100 10 60 4 0\r\ntrain A B 1-7 25:00\r\n");
  // A line the load would stop at is a finding of its own, told with the load's message.
  const CliRun broken = RunCli({"check", Path("broken.rpr")});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_TRUE(broken.err.isEmpty()) << broken.err.toStdString();
  EXPECT_EQ(broken.out.toStdString(),
            Path("broken.rpr").toStdString() +
                ":2: wczytanie pliku zatrzyma się na tym wierszu: List index out of bounds (8)\n");

  // A file that cannot be read at all is a failure, as for the other commands.
  const CliRun missing = RunCli({"check", Path("missing.rpr")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.out.isEmpty());
  EXPECT_TRUE(missing.err.startsWith("Cannot open file")) << missing.err.toStdString();
}

// "-" reads standard input, and a FIFO is read once its writer comes: lumo-cli reads what it is
// given, as the window does not.
TEST_F(LumoCli, ReadsStandardInputAndFifos) {
  const std::string sample = Slurp(Sample);
  Timetable loaded;
  LoadTimetableFile(Sample, loaded);
  const QByteArray input = QByteArray::fromStdString(sample);

  const CliRun rpr = RunCli({"rpr", "-", "-"}, {.standardInput = input});
  EXPECT_EQ(rpr.exitCode, 0) << rpr.err.toStdString();
  EXPECT_EQ(rpr.out.toStdString(), WorkingFileBytes(loaded));
  const CliRun roz = RunCli({"roz", "-", Path("out.roz")}, {.standardInputFile = Sample});
  EXPECT_EQ(roz.exitCode, 0) << roz.err.toStdString();
  EXPECT_EQ(Slurp(Path("out.roz")), SimulatorTimetableBytes(loaded));

  // check names standard input "-" in its lines.
  const CliRun check =
      RunCli({"check", "-"}, {.standardInput = QByteArray::fromStdString(Planted)});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_TRUE(check.err.isEmpty()) << check.err.toStdString();
  EXPECT_EQ(check.out.toStdString(), PlantedFindings("-"));
  const CliRun clean = RunCli({"check", "-"}, {.standardInput = input});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.err.toStdString(), "Nie znaleziono problemów.\n");

  const test::Watchdog watchdog(std::chrono::seconds(60), "lumo-cli reading a FIFO");
  const test::FifoWriter writer(Path("fifo"), sample);
  const CliRun fromFifo = RunCli({"rpr", Path("fifo"), "-"});
  EXPECT_EQ(fromFifo.exitCode, 0) << fromFifo.err.toStdString();
  EXPECT_EQ(fromFifo.out.toStdString(), WorkingFileBytes(loaded));
}

// No command writes over its input, under whatever name the output gives it: exit 2, and the
// file and its folder stay as they were. rpr onto its own input is a load and a save.
TEST_F(LumoCli, NeverWritesOverItsInput) {
  // With LF line ends, which a save makes CR LF: a save shows.
  const std::string original =
      QByteArray::fromStdString(Slurp(Sample)).replace("\r\n", "\n").toStdString();
  Timetable loaded;
  LoadTimetableFile(Sample, loaded);
  const std::string saved = WorkingFileBytes(loaded);
  ASSERT_NE(original, saved);
  const QString plan = Path("plan.rpr");
  const auto makeFiles = [&] {
    for (const char* name : {"plan.rpr", "link.rpr", "hard.rpr"}) QFile::remove(Path(name));
    Spit(plan, original);
    ASSERT_EQ(symlink(QFile::encodeName(plan).constData(),
                      QFile::encodeName(Path("link.rpr")).constData()),
              0);
    ASSERT_EQ(
        link(QFile::encodeName(plan).constData(), QFile::encodeName(Path("hard.rpr")).constData()),
        0);
  };
  const struct {
    const char* how;
    QString input;
    QString output;
    CliSetting setting;
  } aliases[] = {
      {"the same name", plan, plan, {}},
      {"another spelling", "plan.rpr", "./plan.rpr", {.workingFolder = dir.path()}},
      {"a symbolic link", plan, Path("link.rpr"), {}},
      {"a hard link", Path("hard.rpr"), plan, {}},
      {"standard input", "-", plan, {.standardInputFile = plan}},
  };
  const QStringList files{"hard.rpr", "link.rpr", "plan.rpr"};
  for (const auto& alias : aliases) {
    SCOPED_TRACE(alias.how);
    makeFiles();
    for (const char* command : {"roz", "bmp", "png", "svg", "pdf"}) {
      SCOPED_TRACE(command);
      const CliRun run = RunCli({command, alias.input, alias.output}, alias.setting);
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_TRUE(run.err.startsWith(
          "lumo-cli: WYJŚCIE to ten sam plik co WEJŚCIE: " + alias.output.toUtf8() + "\n"))
          << run.err.toStdString();
      EXPECT_TRUE(run.out.isEmpty());
      EXPECT_EQ(Slurp(plan), original);
      EXPECT_EQ(Entries(dir.path()), files);
      EXPECT_TRUE(QFileInfo(Path("link.rpr")).isSymLink());
    }
    const CliRun rpr = RunCli({"rpr", alias.input, alias.output}, alias.setting);
    EXPECT_EQ(rpr.exitCode, 0) << rpr.err.toStdString();
    EXPECT_EQ(Slurp(alias.setting.workingFolder.isEmpty() ? alias.output : plan), saved);
    EXPECT_EQ(Entries(dir.path()), files);
  }

  // A different file is written as ever.
  const CliRun other = RunCli({"png", plan, Path("plan.png")});
  EXPECT_EQ(other.exitCode, 0) << other.err.toStdString();
}

TEST_F(LumoCli, UsageErrorsExitWithTwoAndShowTheUsage) {
  const QStringList bad[] = {{},
                             {"roz"},
                             {"roz", Sample},
                             {"gif", Sample, "-"},
                             {"roz", Sample, "-", "x"},
                             {"--bogus"},
                             {"check"},
                             {"check", Sample, "-"}};
  for (const auto& args : bad) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("lumo-cli POLECENIE"));
    EXPECT_TRUE(run.out.isEmpty());
  }
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* command : {"roz", "bmp", "rpr", "png", "svg", "pdf", "tory", "check"}) {
    EXPECT_TRUE(help.out.contains(command)) << command;
  }
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "lumo-cli 0.12\n");
}

}  // namespace
}  // namespace lumo
