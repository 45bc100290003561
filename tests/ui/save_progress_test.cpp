#include <QDir>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <utility>

#include "form_fixture.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "ui/qt_dialogs.h"

namespace lumo {
namespace {

const QString Sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";
constexpr int OccupancyEntry = 4;  // "Zajętość torów (*.pdf)" in the graph's save dialog

// A PDF without the moment it was made, which is all that two saves of one graph differ in.
std::string Undated(std::string pdf) {
  const std::size_t date = pdf.find("/CreationDate (");
  if (date != std::string::npos) pdf.erase(date, pdf.find(')', date) - date);
  return pdf;
}

class SaveProgressTest : public FormTest {
 protected:
  // Loads the sample, or the sample's trains repeated.
  void Load(int copies) {
    const QString path = folder_.filePath("plan.rpr");
    const std::string sample = test::Slurp(Sample);
    test::Spit(path, copies == 1 ? sample : test::WithTrainsRepeated(sample, copies));
    dialogs_->fileAnswers = {path};
    Click("Button13");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  }

  // "Zapisz wykres" into the folder; the occupancy entry of the dialog when asked.
  QString SaveGraph(const QString& name, bool occupancy = false) {
    const QString path = folder_.filePath(name);
    dialogs_->fileAnswers = {path};
    if (occupancy) dialogs_->filterAnswers = {OccupancyEntry};
    Click("Button16");
    return path;
  }

  QTemporaryDir folder_;
};

TEST_F(SaveProgressTest, QuickSavesShowNoProgress) {
  Load(1);
  for (const char* name : {"g.pdf", "g.svg", "g.png", "g.bmp"}) {
    EXPECT_NE(test::Slurp(SaveGraph(name)), "(missing)") << name;
  }
  SaveGraph("t.pdf", true);
  EXPECT_TRUE(dialogs_->progressShown.empty());
  EXPECT_TRUE(dialogs_->messages.isEmpty());
}

// A long save shows its progress in Polish, from nothing to all of one total, and lets Cancel be
// pressed until the file is put in place.
TEST_F(SaveProgressTest, LongSaveShowsItsProgressToTheEnd) {
  // Stations whose graph, and whose track occupancy, take about a second to save.
  for (const auto& [copies, occupancy] : {std::pair{250, false}, std::pair{1000, true}}) {
    Load(copies);
    dialogs_->progressShown.clear();
    const QString path = SaveGraph(occupancy ? "t.pdf" : "g.pdf", occupancy);
    ASSERT_EQ(dialogs_->progressShown.size(), 1u) << occupancy;
    const auto& shown = dialogs_->progressShown.front();
    EXPECT_EQ(shown.title, "Zapisz wykres");
    EXPECT_EQ(shown.label, occupancy ? "Zapisywanie zajętości torów…" : "Zapisywanie wykresu…");
    ASSERT_FALSE(shown.steps.empty());
    for (std::size_t i = 0; i < shown.steps.size(); ++i) {
      EXPECT_EQ(shown.steps[i].second, shown.steps.front().second) << i;
      EXPECT_LE(shown.steps[i].first, shown.steps[i].second) << i;
      if (i > 0) {
        EXPECT_GE(shown.steps[i].first, shown.steps[i - 1].first) << i;
      }
    }
    EXPECT_TRUE(shown.cancelDisabled);
    EXPECT_EQ(test::Slurp(path).substr(0, 5), "%PDF-");
  }
  EXPECT_TRUE(dialogs_->messages.isEmpty());
}

// Cancel stops the save: the old file stays as it was, no temporary file is left, nothing is
// reported and the timetable is untouched. Pressed once the file is being put in place, it is
// not taken: the file is the one an uncancelled save writes.
TEST_F(SaveProgressTest, CancelKeepsTheOldFileUntilTheFileIsPutInPlace) {
  Load(250);  // its graph's PDF takes about a second
  const QString whole = SaveGraph("whole.pdf");
  const std::string saved = Undated(test::Slurp(whole));
  const QString old = folder_.filePath("g.pdf");
  test::Spit(old, "the old file");
  dialogs_->fileAnswers = {folder_.filePath("before.rpr")};
  Click("Button14");

  dialogs_->cancelAtStep = 1;
  SaveGraph("g.pdf");
  EXPECT_EQ(test::Slurp(old), "the old file");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"before.rpr", "g.pdf", "plan.rpr", "whole.pdf"}));
  EXPECT_TRUE(dialogs_->messages.isEmpty());

  dialogs_->cancelAtStep.reset();
  dialogs_->cancelWhenDisabled = true;
  SaveGraph("g.pdf");
  EXPECT_TRUE(Undated(test::Slurp(old)) == saved) << "not the whole graph";
  EXPECT_TRUE(dialogs_->messages.isEmpty());

  // The timetable the window holds is the one loaded.
  dialogs_->fileAnswers = {folder_.filePath("after.rpr")};
  Click("Button14");
  EXPECT_EQ(test::Slurp(folder_.filePath("after.rpr")),
            test::Slurp(folder_.filePath("before.rpr")));
}

// The real dialog: shown over the window at once with its texts, Cancel heard until disabled.
TEST_F(SaveProgressTest, QtProgressDialogCancelsUntilDisabled) {
  QtDialogs dialogs(form_.get());
  for (const bool disableFirst : {false, true}) {
    const std::unique_ptr<ProgressDialog> progress =
        dialogs.StartProgress("Zapisz wykres", "Zapisywanie wykresu…");
    auto* shown = form_->findChild<QProgressDialog*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), "Zapisz wykres");
    EXPECT_EQ(shown->labelText(), "Zapisywanie wykresu…");
    progress->Step(1, 4);
    EXPECT_EQ(shown->findChild<QProgressBar*>()->value(), 250);
    auto* cancel = shown->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Anuluj");
    if (disableFirst) progress->DisableCancel();
    QTest::mouseClick(cancel, Qt::LeftButton);
    progress->Step(2, 4);
    EXPECT_EQ(progress->Cancelled(), !disableFirst);
  }
}

}  // namespace
}  // namespace lumo
