// "Zapisz wykres" in each format, and what the graph shows after the lists lose their directions
// or a new file is loaded.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <tuple>

#include "form_fixture.h"
#include "graph/redraw_graph.h"
#include "render/qimage_canvas.h"
#include "support/file_bytes.h"
#include "support/sample_files.h"
#include "ui/picture_view.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

const QString Sample = LUMO_SOURCE_DIR "/examples/wierzbno.rpr";

class GraphFileTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  void Load(const QString& path) {
    dialogs_->fileAnswers = {path};
    Click("Button13");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  }

  // Saves the graph under the name and gives the file's bytes.
  std::string SaveGraph(const QString& name) {
    const QString path = folder_.filePath(name);
    dialogs_->fileAnswers = {path};
    Click("Button16");
    EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
    return Slurp(path);
  }

  static QImage Decoded(const std::string& bytes) {
    return QImage::fromData(QByteArray::fromStdString(bytes)).convertToFormat(QImage::Format_RGB32);
  }

  QImage Picture() const {
    return form_->GraphCanvas().Image().convertToFormat(QImage::Format_RGB32);
  }

  static QImage BlankPicture() {
    QImage blank(137, 129, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
  }

  QTemporaryDir folder_;
};

TEST_F(GraphFileTest, TheFormatFollowsTheTypedNameWithoutRegardToCase) {
  Load(Sample);
  const struct {
    const char* name;
    const char* magic;
    bool pixels;  // decodes to the picture's pixels
  } cases[] = {
      {"wykres.png", "\x89PNG", true},     {"wykres.PNG", "\x89PNG", true},
      {"wykres.bmp.png", "\x89PNG", true}, {"wykres.pdf", "%PDF", false},
      {"wykres.Svg", "<?xml", false},      {"wykres", "BM", true},
      {"wykres.bmp", "BM", true},          {"wykres.txt", "BM", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = SaveGraph(c.name);
    EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
    if (c.pixels) {
      EXPECT_TRUE(Decoded(bytes) == Picture()) << "pixels differ";
    }
  }
  // Each name is used exactly as typed: nothing is added.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), std::size(cases));
}

// The entry "Zajętość torów (*.pdf)" writes the track occupancy as a PDF, whatever the name
// typed; under the other entries the name decides, as before. The window keeps no file name, so
// the pages are headed without one.
TEST_F(GraphFileTest, TheTrackOccupancyEntryWritesItsPdfWhateverTheName) {
  Load(Sample);
  const QString occupancyEntry = QStringLiteral("Zajętość torów (*.pdf)");
  for (const auto& [entry, name, magic] :
       {std::tuple{4, "tory.png", "%PDF"}, std::tuple{4, "tory", "%PDF"},
        std::tuple{3, "wykres.png", "\x89PNG"}, std::tuple{0, "wykres.pdf", "%PDF"}}) {
    SCOPED_TRACE(name);
    dialogs_->filterAnswers = {entry};
    const std::string bytes = SaveGraph(name);
    EXPECT_EQ(bytes.substr(0, std::string(magic).size()), magic);
    const QStringList entries = dialogs_->saveFilters.last().split('|');
    EXPECT_EQ(entries.indexOf(occupancyEntry) / 2, 4);
    if (entry != 4) continue;
    QProcess text;
    text.start("pdftotext", {"-l", "1", folder_.filePath(name), "-"});
    ASSERT_TRUE(text.waitForFinished(60'000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).startsWith("ZAJĘTOŚĆ TORÓW"));
  }
}

TEST_F(GraphFileTest, WithoutDirectionsTheGraphIsBlankAndSavedSo) {
  Load(Sample);
  ASSERT_GT(form_->Image2->height(), 7000);

  // Deleting the directions one by one: the trains must not stay drawn after the last one.
  while (form_->ListBox2->model()->rowCount() > 0) {
    Select("ListBox2", 0);
    Click("Button8");
  }
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  EXPECT_EQ(form_->Image2->size(), QSize(137, 129));
  EXPECT_TRUE(Picture() == BlankPicture());
  EXPECT_TRUE(Decoded(SaveGraph("deleted.bmp")) == BlankPicture());

  // Loading a file without directions after a graph.
  Load(Sample);
  ASSERT_GT(form_->Image2->height(), 7000);
  Spit(folder_.filePath("no-directions.rpr"), "cat Os none 100 10 60 4 0\r\n");
  Load(folder_.filePath("no-directions.rpr"));
  EXPECT_EQ(form_->Image2->size(), QSize(137, 129));
  EXPECT_TRUE(Decoded(SaveGraph("loaded.bmp")) == BlankPicture());
  EXPECT_TRUE(Decoded(SaveGraph("loaded.png")) == BlankPicture());
}

// A train that cannot be drawn: the bitmap holds the picture as far as it was drawn; SVG and PDF,
// drawn anew, stop at the same train with the same message and write nothing.
TEST_F(GraphFileTest, VectorFilesOfAGraphThatCannotBeDrawnAreNotWritten) {
  const QString path = folder_.filePath("bad-run-time.rpr");
  Spit(path,
       "cat Os none 100 10 60 4 0\r\ndir A 1 x none 1 4 S\r\ntrain A A 1-7 7:00 7:05 Os Os 1 r "
       "_ 0 0 none 0 0 0 none none none none none\r\n");
  dialogs_->fileAnswers = {path};
  Click("Button13");
  ASSERT_EQ(dialogs_->messages, QStringList{"'x' is not a valid integer value"});
  dialogs_->messages.clear();

  EXPECT_TRUE(Decoded(SaveGraph("partial.bmp")) == Picture());
  for (const char* name : {"wykres.svg", "wykres.pdf"}) {
    dialogs_->messages.clear();
    dialogs_->fileAnswers = {folder_.filePath(name)};
    Click("Button16");
    EXPECT_EQ(dialogs_->messages, QStringList{"'x' is not a valid integer value"}) << name;
    EXPECT_FALSE(QFile::exists(folder_.filePath(name))) << name;
  }
}

TEST_F(GraphFileTest, AfterALoadTheGraphShowsTheStartOfTheDay) {
  Load(Sample);
  QScrollBar* down = form_->ScrollBox1->verticalScrollBar();
  QScrollBar* across = form_->ScrollBox1->horizontalScrollBar();
  ASSERT_GT(down->maximum(), 6000);
  ASSERT_GT(across->maximum(), 0);

  const QString badLine = folder_.filePath("bad-line.rpr");
  Spit(badLine, Slurp(Sample) + "train A B 1-7 25:00\r\n");
  for (const QString& next : {Sample, badLine}) {
    down->setValue(down->maximum());
    across->setValue(across->maximum());
    dialogs_->fileAnswers = {next};
    Click("Button13");
    EXPECT_EQ(down->value(), 0) << next.toStdString();
    EXPECT_EQ(across->value(), 0) << next.toStdString();
  }
  // A cancelled load leaves the view where it was.
  down->setValue(1000);
  dialogs_->fileAnswers = {std::nullopt};
  Click("Button13");
  EXPECT_EQ(down->value(), 1000);
}

// A load draws the rows in view and leaves the others for when they are shown or the window is
// idle: wherever the view is scrolled it shows the graph, and the picture ends as a whole redraw
// of the lists. A change before the picture is whole starts it anew.
TEST_F(GraphFileTest, RowsOutOfViewAreDrawnWhenShownOrWhenTheWindowIsIdle) {
  const QString crowded = folder_.filePath("crowded.rpr");
  Spit(crowded, test::WithTrainsRepeated(Slurp(Sample), 30));
  const QImageCanvas& canvas = form_->GraphCanvas();
  QScrollArea& area = *form_->ScrollBox1;
  const auto wholeRedraw = [&] {
    QImageCanvas whole;
    RedrawGraph(form_->Lists(), whole);
    return whole.Image().copy();
  };
  // What the view shows where it is scrolled, next to the same part of the whole picture.
  const auto expectViewShows = [&](const QImage& whole, const char* where) {
    const QImage shown = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect part(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value(),
                     shown.width(), shown.height());
    EXPECT_TRUE(shown == whole.copy(part)) << where;
  };

  Load(crowded);
  ASSERT_TRUE(canvas.Pending()) << "the whole picture was drawn at once";
  const QImage whole = wholeRedraw();
  expectViewShows(whole, "at the start of the day");
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum() - 10);
  ASSERT_TRUE(canvas.Pending());
  expectViewShows(whole, "at its end");
  while (canvas.Pending()) QCoreApplication::processEvents();
  EXPECT_TRUE(canvas.Image() == whole);

  Load(crowded);
  ASSERT_TRUE(canvas.Pending());
  Find<QCheckBox>("CheckBox4")->setChecked(true);
  Click("Button17");  // "Usuń wsz." of the trains
  ASSERT_TRUE(form_->Lists().Trains.empty());
  while (canvas.Pending()) QCoreApplication::processEvents();
  EXPECT_TRUE(canvas.Image() == wholeRedraw());
}

}  // namespace
}  // namespace lumo
