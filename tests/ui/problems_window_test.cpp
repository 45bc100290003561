// "Sprawdź rozkład" and "Problemy w rozkładzie" on the real window: the problems follow every
// change of the lists, and a chosen finding is shown in its list and on the graph without
// touching the picture.
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "problems_fixture.h"
#include "support/file_bytes.h"
#include "ui/picture_view.h"

namespace lumo {
namespace {

using test::Slurp;
using test::Spit;

const QString NoProblems = QStringLiteral("Nie znaleziono problemów.");
using Rows = std::vector<std::string>;

TEST_F(ProblemsTest, CheckButtonEndsTheFirstFileButtonRowAndFollowsItsHeight) {
  EXPECT_EQ(form_->Button18->text(), "Sprawdź rozkład");
  EXPECT_EQ(form_->Button18->geometry(), QRect(568, 616, 97, 25));
  for (const QSize size : {QSize(796, 723), QSize(596, 623), QSize(300, 50), QSize(696, 673)}) {
    form_->resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->Button18->geometry(), QRect(568, form_->Button14->y(), 97, 25))
        << size.width() << "x" << size.height();
  }
  EXPECT_EQ(form_->Button14->y(), 616);
}

struct TypedTrain {
  QString from, to, arrival, departure, number, track;
};

class ProblemsFollowTest : public ProblemsTest {
 public:
  void AddDirection(const QString& abbrev, const QString& totals, const char* side) {
    Type("Edit6", abbrev);
    Type("Edit7", "1");
    Type("Edit8", totals);
    Type("Edit10", "10");
    Click(side);
    Click("Button5");
  }

  void FillTrain(const TypedTrain& train) {
    Type("Edit12", train.from);
    Type("Edit13", train.to);
    Type("Edit15", train.arrival);
    Type("Edit16", train.departure);
    Type("Edit19", "Os");
    Type("Edit21", train.number);
    Type("Edit22", train.track);
  }

  // "Pokaż" of a train, one field typed anew, "Zmień".
  void ChangeTrain(int row, const char* edit, const QString& text) {
    Select("ListBox3", row);
    Click("Button11");
    Type(edit, text);
    Click("Button10");
  }
};

TEST_F(ProblemsFollowTest, EachMistakeTypedShowsAtOnceAndGoesWithItsFix) {
  Type("Edit1", "Os");
  Click("Button1");
  AddDirection("Kalinów", "8", "RadioButton1");
  AddDirection("Modrzewie", "10", "RadioButton1");
  AddDirection("Jasień", "12", "RadioButton2");
  ProblemsWindow* problems = OpenProblems();
  ASSERT_NE(problems, nullptr);
  EXPECT_EQ(problems->windowTitle(), "Problemy w rozkładzie");
  EXPECT_EQ(problems->windowModality(), Qt::NonModal);
  EXPECT_EQ(ShownRows(), Rows{});
  EXPECT_EQ(Summary(), NoProblems);

  FillTrain({"Kalinów", "Jasień", "8:00", "8:05", "101", "3"});
  Click("Button9");
  EXPECT_EQ(ShownRows(), Rows{});

  // A second train on track 3 while 101 stands there.
  FillTrain({"Modrzewie", "Jasień", "8:02", "8:20", "102", "3"});
  Click("Button9");
  EXPECT_EQ(ShownRows(), Rows{"Pociąg 102 | Pociąg 102: tor* (Track) '3' 08:02-08:20 zajęty "
                              "też przez pociąg 101 (08:00-08:05) | nie"});
  EXPECT_TRUE(Summary().startsWith("Problemy: 1, w tym zatrzymujące eksport: 0."))
      << Summary().toStdString();
  ChangeTrain(1, "Edit22", "4");
  EXPECT_EQ(ShownRows(), Rows{});
  EXPECT_EQ(Summary(), NoProblems);

  // A departure one minute behind 101 on the line to Jasień, held 12 minutes.
  FillTrain({"Modrzewie", "Jasień", "7:50", "8:06", "103", "5"});
  Click("Button9");
  EXPECT_EQ(ShownRows(),
            Rows{"Pociąg 103 | Pociąg 103: odjazd w kierunku do* (To) 'Jasień' o 08:06, 1 "
                 "min po pociągu 101 (08:05), który zajmuje najbliższy odstęp 12 min | nie"});
  ChangeTrain(2, "Edit16", "8:35");
  EXPECT_EQ(ShownRows(), Rows{});

  // A train sent to "Jasien": the direction is "Jasień".
  FillTrain({"Kalinów", "Jasien", "10:00", "10:05", "104", "1"});
  Click("Button9");
  EXPECT_EQ(ShownRows(), Rows{"Pociąg 104 | Pociąg 104: do* (To) 'Jasien' nie wskazuje żadnego "
                              "kierunku (zatrzymuje eksport) | tak"});
  EXPECT_TRUE(Summary().startsWith("Problemy: 1, w tym zatrzymujące eksport: 1."))
      << Summary().toStdString();
  ChangeTrain(3, "Edit13", "Jasień");
  EXPECT_EQ(ShownRows(), Rows{});
  EXPECT_EQ(Summary(), NoProblems);
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
}

// The sample station with train 3410 leaving for Brzeziny at 12:14 instead of 12:20, 9 minutes
// after 61105 on a line held 14 minutes.
class SampleProblemsTest : public ProblemsTest {
 public:
  void SetUp() override {
    ProblemsTest::SetUp();
    std::string bytes = Slurp(LUMO_SOURCE_DIR "/examples/wierzbno.rpr");
    const std::string line = " 12:10:00 12:20:00 Os Os 3410 ";
    const std::size_t at = bytes.find(line);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, line.size(), " 12:10:00 12:14:00 Os Os 3410 ");
    ASSERT_TRUE(dir_.isValid());
    changed_ = dir_.filePath("wierzbno-zmieniony.rpr");
    Spit(changed_, bytes);
  }

  void Load() {
    dialogs_->fileAnswers = {changed_};
    Click("Button13");
    ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  }

  std::size_t TrainNumbered(const char* number) const {
    const std::vector<TTrain>& trains = form_->Lists().Trains;
    for (std::size_t i = 0; i < trains.size(); ++i) {
      if (trains[i].Number == number) return i;
    }
    ADD_FAILURE() << "no train " << number;
    return 0;
  }

  // "Zapisz wykres" to a file of this name; its bytes.
  std::string SavedGraph(const QString& name) {
    const QString path = dir_.filePath(name);
    dialogs_->fileAnswers = {path};
    Click("Button16");
    return Slurp(path);
  }

  QTemporaryDir dir_;
  QString changed_;
};

const std::string SampleHeadway =
    "Pociąg 3410 | Pociąg 3410: odjazd w kierunku do* (To) 'Brzeziny' o 12:14, 9 min po pociągu "
    "61105 (12:05), który zajmuje najbliższy odstęp 14 min | nie";

TEST_F(SampleProblemsTest, TheListFollowsLoadDeleteAndDeleteAll) {
  OpenProblems();
  EXPECT_EQ(Summary(), NoProblems);
  Load();
  EXPECT_EQ(ShownRows(), Rows{SampleHeadway});

  // 61105 deleted: 3410 follows nobody too closely.
  Select("ListBox3", static_cast<int>(TrainNumbered("61105")));
  Click("Button12");
  EXPECT_EQ(ShownRows(), Rows{});

  Load();
  EXPECT_EQ(ShownRows(), Rows{SampleHeadway});
  form_->CheckBox4->setChecked(true);
  Click("Button17");
  EXPECT_EQ(ShownRows(), Rows{});
  EXPECT_EQ(Summary(), NoProblems);
}

TEST_F(SampleProblemsTest, DoubleClickSelectsTheTrainAndScrollsTheGraphToItsTime) {
  Load();
  OpenProblems();
  ASSERT_EQ(ShownRows(), Rows{SampleHeadway});
  QScrollBar* down = form_->ScrollBox1->verticalScrollBar();
  QScrollBar* across = form_->ScrollBox1->horizontalScrollBar();
  ASSERT_EQ(down->value(), 0);
  const QImage pictureBefore = form_->GraphCanvas().Image().copy();
  const std::string bitmapBefore = SavedGraph("before.bmp");
  const std::string pngBefore = SavedGraph("before.png");
  ASSERT_GT(bitmapBefore.size(), 54u);

  DoubleClickRow(0);
  EXPECT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join('\n').toStdString();
  // The message, cut at its column's edge, is there whole under the list.
  EXPECT_EQ(form_->Problems->Detail->text().toStdString(),
            SampleHeadway.substr(SampleHeadway.find(" | ") + 3,
                                 SampleHeadway.rfind(" | ") - SampleHeadway.find(" | ") - 3));

  // The train is selected in its list, and its entry is in sight.
  const int train = static_cast<int>(TrainNumbered("3410"));
  RecordList* trains = form_->ListBox3;
  EXPECT_EQ(SelectedRow(trains), train);
  EXPECT_EQ(trains->currentIndex().row(), train);
  EXPECT_TRUE(
      trains->viewport()->rect().contains(trains->visualRect(trains->model()->index(train, 0))));

  // 12:14 is row 3670 of the picture: in the middle of the graph area.
  const QSize shown = form_->ScrollBox1->viewport()->size();
  EXPECT_NEAR(down->value() + shown.height() / 2, 3670, 1);

  // 3410 is outlined, and 61105, which it follows, with a dashed frame; the frames are in sight.
  const std::vector<OutlineFrame>& outline = form_->Image2->Outline();
  ASSERT_FALSE(outline.empty());
  EXPECT_FALSE(outline.front().dashed);
  EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [](auto& f) { return f.dashed; }));
  const QRect inSight(QPoint(across->value(), down->value()), shown);
  const auto framed = std::find_if(outline.begin(), outline.end(), [&](const OutlineFrame& f) {
    return !f.dashed && f.area.top() <= 3670 && 3670 <= f.area.bottom();
  });
  ASSERT_NE(framed, outline.end()) << "no frame around the departure at 12:14";
  EXPECT_TRUE(inSight.contains(framed->area.center()));

  // The frame is on the screen, in the outline's colour, where the picture has none of it.
  const QRect around = framed->area.adjusted(-2, -2, 2, 2);
  const QImage onScreen = form_->Image2->grab(around).toImage();
  const QImage inPicture = form_->GraphCanvas().Image().copy(around);
  const auto outlinePixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        count += (image.pixel(x, y) | 0xFF000000) == PictureView::OutlineColour;
      }
    }
    return count;
  };
  EXPECT_GT(outlinePixels(onScreen), 2 * (framed->area.width() + framed->area.height()));
  EXPECT_EQ(outlinePixels(inPicture), 0);

  // The picture and every file made from it stay as they were.
  EXPECT_TRUE(form_->GraphCanvas().Image() == pictureBefore);
  EXPECT_TRUE(SavedGraph("after.bmp") == bitmapBefore);
  EXPECT_TRUE(SavedGraph("after.png") == pngBefore);

  // Every redraw (here "Usuń" with no category selected), or closing the window, takes the
  // outline away.
  Click("Button4");
  EXPECT_TRUE(form_->Image2->Outline().empty());
  DoubleClickRow(0);
  EXPECT_FALSE(form_->Image2->Outline().empty());
  form_->Problems->close();
  EXPECT_TRUE(form_->Image2->Outline().empty());
}

TEST_F(ProblemsTest, DoubleClickOnACategoryOrDirectionSelectsItsEntry) {
  for (const char* abbrev : {"Os", "Pw", "Os"}) {
    Type("Edit1", abbrev);
    Click("Button1");
  }
  for (const char* abbrev : {"A", "A"}) {
    Type("Edit6", abbrev);
    Type("Edit10", "10");
    Click("Button5");
  }
  OpenProblems();
  const Rows rows = ShownRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].starts_with("Kategoria Os | Kategoria 'Os': ")) << rows[0];
  EXPECT_TRUE(rows[1].starts_with("Kierunek A | Kierunek 'A': ")) << rows[1];

  DoubleClickRow(0);
  EXPECT_EQ(SelectedRow(form_->ListBox1), 2);
  DoubleClickRow(1);
  EXPECT_EQ(SelectedRow(form_->ListBox2), 1);
  EXPECT_TRUE(form_->Image2->Outline().empty());
}

TEST_F(ProblemsTest, ClosedItFollowsNothingAndOpensAgainOnTheListsAsTheyAre) {
  OpenProblems();
  QTest::keyClick(form_->Problems->List, Qt::Key_Escape);
  EXPECT_FALSE(form_->Problems->isVisible()) << "Escape closes the window";
  Type("Edit1", "Os");
  Click("Button1");
  Click("Button1");
  EXPECT_EQ(ShownRows(), Rows{}) << "a closed window is not kept up to date";
  OpenProblems();
  ASSERT_EQ(ShownRows().size(), 1u);
  EXPECT_TRUE(ShownRows()[0].starts_with("Kategoria Os | ")) << ShownRows()[0];
  ProblemsWindow* first = form_->Problems;
  OpenProblems();
  EXPECT_EQ(form_->Problems, first) << "one window, shown again";
}

// Everything the problems window could disturb in the main window: its size, where each of its
// controls stands, and the order in which the keyboard visits them.
QStringList MainWindowLayout(const TForm1& form) {
  QStringList state;
  state << QString("window %1x%2").arg(form.width()).arg(form.height());
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (widget->window() != &form) continue;
    const QRect g = widget->geometry();
    state << QString("%1 %2,%3 %4x%5 visible %6")
                 .arg(widget->objectName())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(widget->isVisible());
  }
  const QWidget* widget = form.ListBox1;
  do {
    if (widget->focusPolicy() & Qt::TabFocus) state << "focus " + widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != form.ListBox1);
  return state;
}

TEST_F(SampleProblemsTest, TheMainWindowKeepsItsLayoutAndFocusOrderWithTheProblemsOpen) {
  Load();
  QCoreApplication::processEvents();
  const QStringList before = MainWindowLayout(*form_);
  OpenProblems();
  DoubleClickRow(0);
  QCoreApplication::processEvents();
  form_->ScrollBox1->verticalScrollBar()->setValue(0);
  form_->ScrollBox1->horizontalScrollBar()->setValue(0);
  form_->ListBox3->scrollToTop();
  EXPECT_EQ(MainWindowLayout(*form_), before);
}

}  // namespace
}  // namespace lumo
