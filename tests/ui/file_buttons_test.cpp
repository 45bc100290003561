/*
 * Drives the window's file buttons through scripted dialogs: Button13 loads a working file,
 * Button14 saves it, Button15 exports for the simulator and Button16 writes the graph. Each test
 * queues names in dialogs_->fileAnswers, where std::nullopt answers a dialog as cancelled, clicks,
 * and then checks the messages collected, the filters offered, the bytes on disk, and whether the
 * timetable, list boxes and picture stayed as they were. FileButtonWriteFaults first writes each
 * output once to learn its size. It then makes writing over an old file fail through a file-size
 * limit or a full small file system, and checks that the old file survives.
 */
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "model/conversions.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "support/write_faults.h"
#include "ui/picture_view.h"

namespace lumo {
namespace {

// Filters are description|pattern pairs joined by pipes; the tests compare them whole, so any
// change to a caption shows up here.
const QString WorkingFilter = "Roboczy plik rozkładu (*.rpr)|*.rpr|Wszystkie|*.*";
const QString SimulatorFilter = "Rozkład jazdy (*.roz)|*.roz|Wszystkie|*.*";
// The fifth pair also uses *.pdf but is an entry of its own, so the graph dialog offers six
// choices.
const QString GraphFilter =
    "Bitmapa (*.bmp)|*.bmp|Obraz PNG (*.png)|*.png|Grafika SVG (*.svg)|*.svg|"
    "Dokument PDF (*.pdf)|*.pdf|Zajętość torów (*.pdf)|*.pdf|Wszystkie|*.*";

class FileButtonsTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    // A failed open is recorded, but the path is still returned, so the test goes on and fails
    // where the file is used.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, which a comparison then rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // One category, one direction and one train typed into the panels.
  void EnterSmallTimetable() {
    Type("Edit1", "Os");
    // Button1 adds the category typed in Edit1; Button5 and Button9 then add the direction and the
    // train from the fields typed before them.
    Click("Button1");
    Type("Edit6", "A");
    Type("Edit8", "5");
    Type("Edit10", "10");
    Click("Button5");
    Type("Edit12", "A");
    Type("Edit13", "A");
    Type("Edit15", "7:00");
    Type("Edit16", "7:10");
    Type("Edit19", "Os");
    Type("Edit21", "3101");
    Type("Edit23", "Łódź");
    Click("Button9");
    // A message here would mean a step was refused, and every test built on this timetable would
    // start from something else.
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  }

  QTemporaryDir folder_;
};

TEST_F(FileButtonsTest, LoadOfAMissingFileChangesNothing) {
  EnterSmallTimetable();
  // The lists and a deep copy of the picture are taken first, so the checks afterwards can show
  // that nothing changed.
  const Timetable before = form_->Lists();
  const QImage picture = form_->GraphCanvas().Image().copy();
  const QString path = folder_.filePath("missing.rpr");
  dialogs_->fileAnswers = {path};
  Click("Button13");
  ASSERT_EQ(dialogs_->messages.size(), 1);
  EXPECT_TRUE(dialogs_->messages[0].startsWith("Cannot open file"))
      << dialogs_->messages[0].toStdString();
  EXPECT_TRUE(dialogs_->messages[0].contains(path));
  EXPECT_EQ(form_->Lists(), before);
  ExpectListBoxesInStep();
  EXPECT_EQ(form_->GraphCanvas().Image(), picture);
  // Loading offers only the working-file filter.
  EXPECT_EQ(dialogs_->openFilters, QStringList{WorkingFilter});
}

TEST_F(FileButtonsTest, LoadStoppingAtABadLineKeepsTheLinesBeforeAndRedraws) {
  EnterSmallTimetable();
  // The third line fails on 'zero': the category and direction before it stay loaded and the last
  // category line is never reached.
  const QString path =
      WriteFile("bad.rpr",
                "cat Os none 100 10 60 4 255\r\ndir \xA3\xF3\x64\x9F 1 5 none 1 10 S\r\n"
                "dir B 1 5 none 0 zero S\r\ncat Late none 100 10 60 4 0\r\n");
  dialogs_->fileAnswers = {path};
  Click("Button13");
  EXPECT_EQ(dialogs_->messages, QStringList{"'zero' is not a valid integer value"});
  ASSERT_EQ(form_->Lists().Categories.size(), 1u);
  ASSERT_EQ(form_->Lists().Directions.size(), 1u);
  EXPECT_TRUE(form_->Lists().Trains.empty());
  // The abbreviation is held as exactly the bytes that stood in the file.
  EXPECT_EQ(form_->Lists().Directions[0].Abbrev, "\xA3\xF3\x64\x9F");
  ExpectListBoxesInStep();
  EXPECT_EQ(Entries(form_->ListBox2).value(0), "Łódź");
  // The graph now shows the one loaded direction (40 + 20 * 10 + 20 pixels wide).
  EXPECT_EQ(form_->GraphCanvas().Image().width(), 260);
  // The view widget takes the picture's size.
  EXPECT_EQ(form_->Image2->size(), form_->GraphCanvas().Image().size());
}

TEST_F(FileButtonsTest, LoadReplacesTheTimetableAndCancelOnlyRedraws) {
  const QString path = WriteFile("good.rpr",
                                 "cat Os none 100 10 60 4 255\ncat Pw none 100 10 60 2 0\n"
                                 "dir A 1 5 none 1 10 S\n");
  // The first click gets a cancel, the second the file.
  dialogs_->fileAnswers = {std::nullopt, path};
  Click("Button13");
  EXPECT_TRUE(form_->GraphCanvas().HasPicture()) << "a cancelled load still redraws";
  EXPECT_EQ(form_->Lists(), Timetable{});

  EnterSmallTimetable();
  // The file replaces what was typed: two categories, not the typed one plus two, and no trains.
  Click("Button13");
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  EXPECT_EQ(form_->Lists().Categories.size(), 2u);
  EXPECT_EQ(form_->Lists().Directions.size(), 1u);
  EXPECT_TRUE(form_->Lists().Trains.empty());
  ExpectListBoxesInStep();
}

TEST_F(FileButtonsTest, SaveWritesTheNameAsTypedAndLoadsBackEqual) {
  EnterSmallTimetable();
  const QString path = folder_.filePath("plan");  // no extension added
  // The second save is cancelled; it must leave the first file as written and create nothing else.
  dialogs_->fileAnswers = {path, std::nullopt};
  Click("Button14");
  Click("Button14");
  EXPECT_EQ(dialogs_->saveFilters, (QStringList{WorkingFilter, WorkingFilter}));
  EXPECT_TRUE(dialogs_->messages.isEmpty());
  const QByteArray bytes = ReadFile(path);
  EXPECT_TRUE(bytes.startsWith("cat Os ")) << bytes.toStdString();
  // Lines end in CR LF.
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(folder_.path() + "/plan", path);
  // Only the one file exists, so neither click wrote under another name.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"plan"});

  // The second window owns its dialogs through the unique_ptr; the raw pointer is kept only to
  // script and read them.
  auto* secondDialogs = new ScriptedDialogs;
  TForm1 reloaded{std::unique_ptr<Dialogs>(secondDialogs)};
  secondDialogs->fileAnswers = {path};
  QTest::mouseClick(reloaded.Button13, Qt::LeftButton);
  EXPECT_TRUE(secondDialogs->messages.isEmpty());
  Timetable expected = form_->Lists();
  // The file holds whole seconds, and 07:00 is held a little before the minute.
  for (TTrain& train : expected.Trains) {
    // Copying the reloaded clock values into the expected trains leaves every other field to be
    // compared exactly.
    train.Arrival = reloaded.Lists().Trains.at(0).Arrival;
    train.Departure = reloaded.Lists().Trains.at(0).Departure;
  }
  EXPECT_EQ(reloaded.Lists(), expected);
  // Formatted, the reloaded arrival still reads 07:00.
  EXPECT_EQ(FromWin1250(FormatClock(reloaded.Lists().Trains[0].Arrival)), "07:00");
}

TEST_F(FileButtonsTest, ExportWritesTheNameAsTypedOrNothingOnAFailure) {
  EnterSmallTimetable();
  const QString path = folder_.filePath("rozklad");
  dialogs_->fileAnswers = {path};
  Click("Button15");
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  EXPECT_EQ(dialogs_->saveFilters, QStringList{SimulatorFilter});
  const QByteArray written = ReadFile(path);
  // Only a fragment is checked, enough to show the simulator format was written.
  EXPECT_TRUE(written.contains("label tabela")) << written.toStdString();

  // A train whose category does not exist stops the export: the old file stays as it was.
  Type("Edit19", "Nope");
  Click("Button9");
  // The first failing export aims at the existing file and the second at a new name, so both
  // keeping the old file and writing nothing are checked.
  dialogs_->fileAnswers = {path, folder_.filePath("fresh.roz")};
  Click("Button15");
  Click("Button15");
  // Each failed export shows one message.
  EXPECT_EQ(dialogs_->messages.size(), 2);
  EXPECT_EQ(ReadFile(path), written);
  EXPECT_FALSE(QFile::exists(folder_.filePath("fresh.roz")));
}

TEST_F(FileButtonsTest, BitmapWithoutAPictureWritesNothingAndSaysNothing) {
  const QString path = folder_.filePath("graf.bmp");
  dialogs_->fileAnswers = {path};
  // The empty window has no picture yet; the save shows no error for that and writes no file.
  Click("Button16");
  EXPECT_EQ(dialogs_->saveFilters, QStringList{GraphFilter});
  EXPECT_TRUE(dialogs_->messages.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(FileButtonsTest, BitmapHoldsTheWholePictureUnderTheNameAsTyped) {
  EnterSmallTimetable();
  const QString path = folder_.filePath("graf");
  // The first click is cancelled and must leave the folder empty.
  dialogs_->fileAnswers = {std::nullopt, path};
  Click("Button16");
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
  Click("Button16");
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  // The name has no extension, so the reader is told the format; a bitmap is what is expected.
  QImageReader reader(path, "BMP");
  const QImage saved = reader.read();
  ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
  // Both sides go to one pixel format, so only the pixels are compared and not how they are
  // stored.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            form_->GraphCanvas().Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(FileButtonsTest, WriteFailuresAreShownAndTheListsStay) {
  EnterSmallTimetable();
  const Timetable before = form_->Lists();
  // A path under folders that do not exist makes each of the three writes fail when the file is
  // created.
  const QString intoMissingFolder = folder_.filePath("no/such/folder/x");
  dialogs_->fileAnswers = {intoMissingFolder, intoMissingFolder, intoMissingFolder};
  Click("Button14");
  Click("Button15");
  Click("Button16");
  ASSERT_EQ(dialogs_->messages.size(), 3);
  for (const QString& message : dialogs_->messages) {
    EXPECT_TRUE(message.startsWith("Cannot create file")) << message.toStdString();
  }
  // Failed writes leave the lists as they were.
  EXPECT_EQ(form_->Lists(), before);
}

// "Zapisz rozkład", "Eksport do sym." and "Zapisz wykres" in each format of a small timetable,
// whose files fit in a file buffer (but the graph's), and of the sample's trains forty
// times over.
class FileButtonWriteFaults : public FileButtonsTest {
 protected:
  // One write to try: the button, the extension added to the file's name, and whether the written
  // file should be under 16 KiB.
  struct Output {
    const char* button;
    const char* extension;  // of the file's name, which chooses the graph's format
    bool small;
  };

  // Calls fault once per output on the small typed timetable, then again after loading the sample
  // with its trains repeated forty times, passing the size that output wrote.
  template <typename Fault>
  void ForEachOutput(Fault fault) {
    EnterSmallTimetable();
    // Button16 with no extension writes a bitmap; the other extensions choose PNG, SVG and PDF. No
    // graph file is small, even for the small timetable.
    const Output outputs[] = {{"Button14", "", true},      {"Button15", "", true},
                              {"Button16", "", false},     {"Button16", ".png", false},
                              {"Button16", ".svg", false}, {"Button16", ".pdf", false}};
    for (const Output& output : outputs) {
      SCOPED_TRACE(std::string("small timetable, ") + output.button + output.extension);
      fault(output, SizeOf(output));
    }
    const QString large =
        WriteFile("large.rpr", QByteArray::fromStdString(test::WithTrainsRepeated(
                                   test::Slurp(LUMO_SOURCE_DIR "/examples/wierzbno.rpr"), 40)));
    dialogs_->fileAnswers = {large};
    Click("Button13");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
    for (Output output : outputs) {
      SCOPED_TRACE(std::string("large timetable, ") + output.button + output.extension);
      // With the trains forty times over, every output must reach 16 KiB or more.
      output.small = false;
      fault(output, SizeOf(output));
    }
  }

  // Clicks the button to write a file in the temporary folder and checks its size against what
  // the output promises.
  qint64 SizeOf(const Output& output) {
    const QString fresh = folder_.filePath(QStringLiteral("fresh") + output.extension);
    dialogs_->fileAnswers = {fresh};
    Click(output.button);
    EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
    const qint64 size = QFileInfo(fresh).size();
    // For example, a 3000-byte save needs small set true, and a 20000-byte graph needs it false.
    EXPECT_EQ(size < 16 * 1024, output.small) << size << " bytes";
    // Removing the file leaves the folder as the fault test expects to find it.
    QFile::remove(fresh);
    return size;
  }

  // Clicks the button to write over the old file in the folder and expects the failure to be
  // shown and the old file to stay, with nothing else left in the folder.
  void ExpectFailureKeepsOldFile(const Output& output, const QString& folder,
                                 const QStringList& entries) {
    const Timetable before = form_->Lists();
    // The old file carries the output's extension, so the graph format chosen is the same as in
    // SizeOf.
    const QString path = folder + "/" + OldName(output);
    dialogs_->fileAnswers = {path};
    Click(output.button);
    EXPECT_EQ(dialogs_->messages, QStringList{"Stream write error"});
    EXPECT_EQ(test::Slurp(path), Old);
    // Hidden entries are listed too, so a temporary file left beside the target would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              entries);
    EXPECT_EQ(form_->Lists(), before);
    // Clearing the messages lets the next output start with none.
    dialogs_->messages.clear();
  }

  static QString OldName(const Output& output) {
    return QStringLiteral("old.file") + output.extension;
  }

  // Besides plain text, the old content holds a byte outside ASCII and a CR LF, and it must come
  // back unchanged.
  const std::string Old = "old content \xB3\r\n";
};

TEST_F(FileButtonWriteFaults, AFileSizeLimitIsShownAndTheOldFileStays) {
  ForEachOutput([&](const Output& output, qint64 size) {
    test::Spit(folder_.filePath(OldName(output)), Old);
    // The entries before the click, the old file among them, are what must remain afterwards.
    const QStringList entries = QDir(folder_.path()).entryList(QDir::Files);
    // Half the size this output wrote, e.g. 20000 bytes for a 40000-byte file, so the write fails
    // partway through and not at its first byte.
    const test::FileSizeLimit limit(static_cast<rlim_t>(size / 2));
    ASSERT_TRUE(limit.ok());
    ExpectFailureKeepsOldFile(output, folder_.path(), entries);
  });
}

TEST_F(FileButtonWriteFaults, AFullDiskIsShownAndTheOldFileStays) {
  {
    // A probe mount decides up front whether a small file system can be had here; without one the
    // test is skipped rather than failed.
    const test::SmallFileSystem probe(folder_.filePath("probe"));
    if (!probe.Mounted()) GTEST_SKIP() << probe.Why();
  }
  ForEachOutput([&](const Output& output, qint64) {
    const QString folder = folder_.filePath("disk");
    const test::SmallFileSystem disk(folder);
    ASSERT_TRUE(disk.Mounted()) << disk.Why();
    test::Spit(folder + "/" + OldName(output), Old);
    // The disk is filled after the old file is written, leaving no room for the new one.
    disk.Fill();
    // Only the fill file and the old file may remain.
    ExpectFailureKeepsOldFile(output, folder,
                              QStringList{test::SmallFileSystem::FillName, OldName(output)});
  });
}

}  // namespace
}  // namespace lumo
