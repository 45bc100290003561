/*
 * Drives the main window's three record panels through the FormTest helpers `Type`, `Click` and
 * `Select`. The categories sit in ListBox1 with Button1–4, the directions in ListBox2 with
 * Button5–8, and the trains in ListBox3 with Button9–12. After each step the tests check the
 * timetable from `form_->Lists()`, the list box entries, the messages `dialogs_` records and
 * whether the graph canvas holds a picture. The parameterised suites run one test body against
 * several panels or buttons, each described by a small case struct with a `PrintTo` for readable
 * failure output. Every test starts on a fresh fixture, so "no picture yet" means no redraw has
 * happened in that test.
 */
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <random>

#include "form_fixture.h"
#include "support/timetable_builder.h"
#include "ui/colour_swatch.h"
#include "ui/picture_view.h"

namespace lumo {
namespace {

using PanelTest = FormTest;
using test::Clock;

// The expected record is exactly what the untouched category panel yields, so this pins down the
// panel's starting field values.
TEST_F(PanelTest, CategoryAddedRightAfterStartHoldsThePanelDefaults) {
  Click("Button1");
  EXPECT_TRUE(dialogs_->messages.isEmpty());
  const TCategory expected{.Abbrev = "none",
                           .StopNumbers = "none",
                           .ArrivalProbability = "100",
                           .DelayProbability = "10",
                           .MaxDelay = "60",
                           .Kind = 4,
                           .Colour = 0};
  ASSERT_EQ(form_->Lists().Categories.size(), 1u);
  EXPECT_EQ(form_->Lists().Categories[0], expected);
  // The list label comes from the abbreviation field, which also starts as "none".
  EXPECT_EQ(Entries(form_->ListBox1), QStringList{"none"});
}

// A button whose add fails on the untouched panel, paired with the one message that failure must
// produce.
struct FailedAddCase {
  const char* button;
  QString message;
};

// gtest calls this to name the parameter in failure output; only the button name is printed.
void PrintTo(const FailedAddCase& c, std::ostream* os) {
  *os << c.button;
}

class PanelFailedAddTest : public FormTest, public ::testing::WithParamInterface<FailedAddCase> {};

// Button5 fails on the direction field that starts empty, and Button9 on a time field that starts
// with the text 'hh:mm'. Neither failure may leave a partial record behind.
TEST_P(PanelFailedAddTest, AddRightAfterStartFailsAndChangesNothing) {
  Click(GetParam().button);
  EXPECT_EQ(dialogs_->messages, QStringList{GetParam().message});
  EXPECT_EQ(form_->Lists(), Timetable{});
  ExpectListBoxesInStep();
  // A fresh window has no picture, so `HasPicture()` still being false proves the failed add did
  // not redraw.
  EXPECT_FALSE(form_->GraphCanvas().HasPicture()) << "no redraw after a failed read";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelFailedAddTest,
    ::testing::Values(FailedAddCase{"Button5", "'' is not a valid integer value"},
                      FailedAddCase{"Button9", "'hh:mm' is not a valid time"}));

// The first try has a good arrival and a bad departure, so the message names '25:00'. The second
// has a bad arrival and a bad departure, and the message names '7.30', which shows the arrival is
// read first. The third shows that trailing text after a valid time is rejected.
TEST_F(PanelTest, TrainReadsArrivalBeforeDepartureAndNamesTheBadText) {
  Type("Edit15", "7:00");
  Type("Edit16", "25:00");
  Click("Button9");
  Type("Edit15", "7.30");
  Click("Button9");
  Type("Edit15", "3:15 ax");
  Click("Button9");
  EXPECT_EQ(dialogs_->messages,
            (QStringList{"'25:00' is not a valid time", "'7.30' is not a valid time",
                         "'3:15 ax' is not a valid time"}));
  EXPECT_TRUE(form_->Lists().Trains.empty());
  ExpectListBoxesInStep();
}

// One train label case: the number and departure number typed, and the entry ListBox3 must show.
struct TrainLabelCase {
  QString number;
  QString depNumber;
  QString label;
};

void PrintTo(const TrainLabelCase& c, std::ostream* os) {
  *os << c.label.toStdString();
}

class TrainLabelTest : public FormTest, public ::testing::WithParamInterface<TrainLabelCase> {};

// Going by the cases, the label is the number followed by "/" and the departure number. The "/"
// part is dropped when the departure number is empty or "none", and spaces become underscores. For
// example, "IC 12" with "none" gives "IC_12".
TEST_P(TrainLabelTest, ListsTheNumberAndTheDepartureNumber) {
  Type("Edit15", "7:00");
  Type("Edit16", "7:05");
  Type("Edit21", GetParam().number);
  Type("Edit26", GetParam().depNumber);
  Click("Button9");
  EXPECT_EQ(Entries(form_->ListBox3), QStringList{GetParam().label});
  ExpectListBoxesInStep();
}

INSTANTIATE_TEST_SUITE_P(Labels, TrainLabelTest,
                         ::testing::Values(TrainLabelCase{"3120", "3121", "3120/3121"},
                                           TrainLabelCase{"3120", "", "3120"},
                                           TrainLabelCase{"IC 12", "none", "IC_12"},
                                           TrainLabelCase{"Łódź", "ż 1", "Łódź/ż_1"}));

// Which handlers redraw, seen on a fresh window: the first redraw brings a blank picture.
struct RedrawCase {
  // The handler to click on an otherwise untouched window.
  const char* button;
  // Whether that click must leave a picture on the canvas.
  bool redraws;
};

void PrintTo(const RedrawCase& c, std::ostream* os) {
  *os << c.button;
}

class PanelRedrawTest : public FormTest, public ::testing::WithParamInterface<RedrawCase> {};

// The add, change and delete handlers redraw even when they change nothing or nothing is selected.
// The show buttons, and Button17 with CheckBox4 unticked, do not redraw.
TEST_P(PanelRedrawTest, RedrawsOnlyAfterAChangeOfTheListsEvenWithNothingSelected) {
  Click(GetParam().button);
  EXPECT_TRUE(dialogs_->messages.isEmpty());
  EXPECT_EQ(form_->GraphCanvas().HasPicture(), GetParam().redraws);
  if (GetParam().redraws) {
    // The blank first picture has a fixed size, and the visible Image2 widget must be sized to
    // match the canvas image.
    EXPECT_EQ(form_->GraphCanvas().Image().size(), QSize(137, 129));
    EXPECT_EQ(form_->Image2->size(), QSize(137, 129));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PanelRedrawTest,
    ::testing::Values(RedrawCase{"Button1", true}, RedrawCase{"Button2", true},
                      RedrawCase{"Button3", false}, RedrawCase{"Button4", true},
                      RedrawCase{"Button6", true}, RedrawCase{"Button7", false},
                      RedrawCase{"Button8", true}, RedrawCase{"Button10", true},
                      RedrawCase{"Button11", false}, RedrawCase{"Button12", true},
                      RedrawCase{"Button17", false}));

// The four buttons work alike in the three panels.
struct PanelCase {
  // Used as the test name suffix and to pick the field that makes a change fail.
  const char* name;
  const char* list;
  const char* add;
  const char* change;
  const char* show;
  const char* remove;
  const char* keyEdit;  // the field the list label comes from
  // Fills the non-key fields the add and change reads need, so those reads succeed. It types a
  // distance for directions and both times for trains.
  std::function<void(FormTest&)> fillRest;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelButtonsTest : public FormTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // Adds a record whose list label comes from `key`, leaving every other field as `fillRest` set
  // it.
  void AddRecord(const QString& key) {
    Type(GetParam().keyEdit, key);
    Click(GetParam().add);
  }
};

// Adding A, B and C gives three entries. With row 1 selected, adding D appends it at the end and
// leaves the selection on row 1. Changing row 1 to "X y" replaces it in place as "X_y". Showing it
// brings the spaced text back into the field. Deleting it removes the entry and clears the
// selection.
TEST_P(PanelButtonsTest, AddKeepsTheSelectionChangeKeepsItDeleteClearsIt) {
  const PanelCase& p = GetParam();
  p.fillRest(*this);
  RecordList* list = Find<RecordList>(p.list);
  for (const char* key : {"A", "B", "C"}) AddRecord(key);
  ASSERT_EQ(Entries(list), (QStringList{"A", "B", "C"}));

  Select(p.list, 1);
  AddRecord("D");
  EXPECT_EQ(SelectedRow(list), 1);

  Type(p.keyEdit, "X y");
  Click(p.change);
  EXPECT_EQ(Entries(list), (QStringList{"A", "X_y", "C", "D"}));
  EXPECT_EQ(SelectedRow(list), 1);

  Type(p.keyEdit, "");
  Click(p.show);
  // Show writes the stored key back with its space, not the underscore the list shows.
  EXPECT_EQ(Text(p.keyEdit), "X y");

  Click(p.remove);
  EXPECT_EQ(Entries(list), (QStringList{"A", "C", "D"}));
  // After a delete nothing is selected, which the next block relies on.
  EXPECT_EQ(SelectedRow(list), -1);

  // With nothing selected, change, show and delete leave everything as it is.
  const Timetable before = form_->Lists();
  // Typing "Z" first proves that show, with no selection, does not overwrite the field.
  Type(p.keyEdit, "Z");
  Click(p.change);
  Click(p.show);
  Click(p.remove);
  EXPECT_EQ(Text(p.keyEdit), "Z");
  EXPECT_EQ(form_->Lists(), before);

  // Deleting the first entry leaves C and D, and no step of the whole test raised a message.
  Select(p.list, 0);
  Click(p.remove);
  EXPECT_EQ(Entries(list), (QStringList{"C", "D"}));
  EXPECT_TRUE(dialogs_->messages.isEmpty());
  ExpectListBoxesInStep();
}

// The moves step through four entries. Down goes from row 0 to row 1, then row 2. Up goes back to
// row 1. End goes to row 3, and Down at the last row stays there. Home goes to row 0, and Up at
// the first row stays there. A final Down leaves row 1, so show must read "B".
TEST_P(PanelButtonsTest, KeysMoveTheSelectionThatShowReads) {
  const PanelCase& p = GetParam();
  p.fillRest(*this);
  RecordList* list = Find<RecordList>(p.list);
  for (const char* key : {"A", "B", "C", "D"}) AddRecord(key);
  Select(p.list, 0);
  const std::pair<Qt::Key, int> moves[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                                           {Qt::Key_End, 3},  {Qt::Key_Down, 3}, {Qt::Key_Home, 0},
                                           {Qt::Key_Up, 0},   {Qt::Key_Down, 1}};
  for (const auto& [key, row] : moves) {
    QTest::keyClick(list, key);
    EXPECT_EQ(SelectedRow(list), row) << QTest::toString(key);
  }
  Type(p.keyEdit, "");
  Click(p.show);
  EXPECT_EQ(Text(p.keyEdit), "B");
}

// Reading a category cannot fail; a direction's distance and a train's times can.
using PanelFailedChangeTest = PanelButtonsTest;

// The key is changed to "B" while another field is unreadable, so neither the key nor anything
// else may be stored.
TEST_P(PanelFailedChangeTest, LeavesTheRecordAndItsEntry) {
  const PanelCase& p = GetParam();
  p.fillRest(*this);
  AddRecord("A");
  Select(p.list, 0);
  const Timetable before = form_->Lists();
  // Edit10 holds the direction's distance and Edit16 the train's departure, and "x" makes either
  // read fail.
  Type(p.name == std::string("directions") ? "Edit10" : "Edit16", "x");
  Type(p.keyEdit, "B");
  Click(p.change);
  ASSERT_EQ(dialogs_->messages.size(), 1);
  EXPECT_EQ(form_->Lists(), before);
  ExpectListBoxesInStep();
  // A failed change keeps the selection on the record it was aimed at.
  EXPECT_EQ(SelectedRow(Find<RecordList>(p.list)), 0);
}

// The category panel needs nothing beyond its key, so its `fillRest` does nothing.
const PanelCase CategoryPanel{"categories", "ListBox1", "Button1", "Button2",
                              "Button3",    "Button4",  "Edit1",   [](FormTest&) {}};
const PanelCase DirectionPanel{
    "directions", "ListBox2", "Button5", "Button6",
    "Button7",    "Button8",  "Edit6",   [](FormTest& t) { t.Type("Edit10", "1"); }};
const PanelCase TrainPanel{
    "trains", "ListBox3", "Button9", "Button10", "Button11", "Button12", "Edit21", [](FormTest& t) {
      t.Type("Edit15", "7:00");
      t.Type("Edit16", "7:05");
    }};

// gtest appends the returned name to each instance's name, so it must stay a plain identifier such
// as "trains".
std::string PanelName(const ::testing::TestParamInfo<PanelCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelButtonsTest,
                         ::testing::Values(CategoryPanel, DirectionPanel, TrainPanel), PanelName);
// Categories are left out because reading a category cannot fail.
INSTANTIATE_TEST_SUITE_P(Panels, PanelFailedChangeTest,
                         ::testing::Values(DirectionPanel, TrainPanel), PanelName);

// The train is added with a departure that has seconds. The panel is then overwritten, show is
// clicked, and change is clicked to store the train again.
TEST_F(PanelTest, ShowThenChangeRoundTripsTheTrainAndTakesTheMinuteShown) {
  Type("Edit12", "A");
  Type("Edit13", "B b");
  Type("Edit14", "1-5");
  Type("Edit15", "7:00");
  Type("Edit16", "7:05:31");
  Type("Edit19", "Os");
  Type("Edit20", "osobowy");
  Type("Edit21", "3120");
  Type("Edit23", "Łódź Kaliska - Wrocław");
  Type("Edit29", "");
  Type("Edit24", "R");
  Type("Edit26", "3121");
  Type("Edit28", "Kraków");
  // CheckBox1 and CheckBox3 set EndsRun and ToSiding, as the checks below show.
  Click("CheckBox1");
  Click("CheckBox3");
  Click("Button9");
  ASSERT_EQ(form_->Lists().Trains.size(), 1u);
  const TTrain added = form_->Lists().Trains[0];
  EXPECT_EQ(added.Arrival, Clock("7:00"));
  EXPECT_EQ(added.Departure, Clock("7:05:31"));
  EXPECT_EQ(added.To, "B_b");
  EXPECT_EQ(added.Relation, "\xA3\xF3\x64\x9F_Kaliska_-_Wroc\xB3\x61w");
  // The track field was never typed, and it is stored as "_" and shown back as a single space.
  EXPECT_EQ(added.Track, "_");
  EXPECT_EQ(added.Composition, "none");
  EXPECT_EQ(added.DepKind, "none");
  EXPECT_TRUE(added.EndsRun);
  EXPECT_FALSE(added.FromSiding);
  EXPECT_TRUE(added.ToSiding);

  // Overwrite the panel, then bring the train back.
  for (const char* edit :
       {"Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20",
        "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit29"}) {
    Type(edit, "q");
  }
  // Ticking CheckBox2 and unticking CheckBox1 proves that show resets both boxes from the record.
  Click("CheckBox1");
  Click("CheckBox2");
  Select("ListBox3", 0);
  Click("Button11");
  EXPECT_EQ(Text("Edit13"), "B b");
  EXPECT_EQ(Text("Edit15"), "07:00");
  // 7:05:31 is shown rounded to the nearest minute, 07:06.
  EXPECT_EQ(Text("Edit16"), "07:06");
  EXPECT_EQ(Text("Edit22"), " ");
  EXPECT_EQ(Text("Edit29"), "");
  EXPECT_EQ(Text("Edit23"), "Łódź Kaliska - Wrocław");
  // Edit17 was overwritten with "q" and comes back as "0" from the record.
  EXPECT_EQ(Text("Edit17"), "0");
  EXPECT_TRUE(form_->CheckBox1->isChecked());
  EXPECT_FALSE(form_->CheckBox2->isChecked());
  EXPECT_TRUE(form_->CheckBox3->isChecked());

  Click("Button10");
  // Only the departure may differ after the round trip; every other field must survive unchanged.
  TTrain expected = added;
  expected.Departure = Clock("07:06");
  EXPECT_EQ(form_->Lists().Trains[0], expected);
  EXPECT_EQ(Entries(form_->ListBox3), QStringList{"3120/3121"});
}

// A category and two directions are added, the panel is scrambled, and show must restore each
// field from the selected record.
TEST_F(PanelTest, ShowFillsTheCategoryAndDirectionPanels) {
  Type("Edit1", "Os");
  Type("Edit4", "");
  form_->ComboBox1->setCurrentIndex(2);
  dialogs_->colourAnswers = {0x00FF00};
  Click("Image1");
  Click("Button1");
  Type("Edit6", "Kalisz");
  Type("Edit8", "6,4");
  // The "$" prefix is read as hexadecimal, so the distance comes back as "31".
  Type("Edit10", "$1F");
  Click("RadioButton2");
  Click("Button5");
  Type("Edit10", "-5");
  Type("Edit6", "B");
  // The second direction keeps RadioButton2, because nothing unticked it after the first add.
  Click("Button5");

  // The combo box, colour and two fields are scrambled before show so that each restore is
  // visible.
  form_->ComboBox1->setCurrentIndex(5);
  dialogs_->colourAnswers = {0x0000FF};
  Click("Image1");
  Type("Edit1", "x");
  Type("Edit3", "x");
  Select("ListBox1", 0);
  Click("Button3");
  EXPECT_EQ(Text("Edit1"), "Os");
  EXPECT_EQ(Text("Edit3"), "") << "none shows as an empty field";
  EXPECT_EQ(Text("Edit4"), "");
  EXPECT_EQ(form_->ComboBox1->currentIndex(), 2);
  EXPECT_EQ(form_->Image1->FillColour(), 0x00FF00);
  Click("Button2");
  EXPECT_EQ(form_->Lists().Categories[0].StopNumbers, "none");
  EXPECT_EQ(form_->Lists().Categories[0].ArrivalProbability, "none");

  Select("ListBox2", 0);
  Click("Button7");
  // Show writes the distance back as decimal text.
  EXPECT_EQ(Text("Edit10"), "31");
  EXPECT_TRUE(form_->RadioButton2->isChecked());
  EXPECT_EQ(Text("Edit8"), "6,4");
  Select("ListBox2", 1);
  // RadioButton1 is clicked just before show to prove show sets the radio buttons from the record.
  Click("RadioButton1");
  Click("Button7");
  EXPECT_EQ(Text("Edit10"), "-5");
  EXPECT_TRUE(form_->RadioButton2->isChecked());
  EXPECT_TRUE(dialogs_->messages.isEmpty());
}

// The dialog is answered twice: first with a colour, then with a cancel. The presets record the
// swatch colour at each opening, so the second opening starts at the colour the first one chose.
TEST_F(PanelTest, ColourDialogStartsAtTheSwatchColourAndACancelKeepsIt) {
  dialogs_->colourAnswers = {0x0000FF, std::nullopt};
  Click("Image1");
  Click("Image1");
  EXPECT_EQ(dialogs_->colourPresets, (QList<TColor>{0, 0x0000FF}));
  EXPECT_EQ(form_->Image1->FillColour(), 0x0000FF);

  const QImage shown = form_->Image1->grab().toImage();
  // The swatch paints TColor 0x0000FF as red, so TColor keeps blue in its high byte.
  EXPECT_EQ(QColor(shown.pixel(28, 8)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(255, 0, 0));
  // These points are the corners and edge midpoints of the swatch, all of which must show its
  // black frame.
  for (const QPoint frame :
       {QPoint(0, 0), QPoint(56, 16), QPoint(28, 0), QPoint(0, 8), QPoint(56, 8), QPoint(28, 16)}) {
    EXPECT_EQ(QColor(shown.pixel(frame)), QColor(Qt::black)) << frame.x() << "," << frame.y();
  }
  EXPECT_FALSE(form_->GraphCanvas().HasPicture()) << "picking a colour does not redraw";

  // The colour reaches a record only through add or change.
  Click("Button1");
  dialogs_->colourAnswers = {0x123456};
  Click("Image1");
  // A later pick alone does not touch the stored record.
  EXPECT_EQ(form_->Lists().Categories[0].Colour, 0x0000FF);
  Select("ListBox1", 0);
  Click("Button2");
  EXPECT_EQ(form_->Lists().Categories[0].Colour, 0x123456);
}

// Whether CheckBox4 is ticked before Button17, and how many of the two trains must remain.
struct DeleteAllCase {
  bool ticked;
  std::size_t trainsLeft;
};

void PrintTo(const DeleteAllCase& c, std::ostream* os) {
  *os << (c.ticked ? "ticked" : "unticked");
}

class DeleteAllTest : public FormTest, public ::testing::WithParamInterface<DeleteAllCase> {};

// Two trains and one category are set up. Button17 empties only the trains, and only when armed,
// and it always unticks CheckBox4.
TEST_P(DeleteAllTest, EmptiesTheTrainsOnlyWhenArmedAndAlwaysDisarms) {
  Type("Edit15", "7:00");
  Type("Edit16", "7:05");
  Click("Button9");
  Click("Button9");
  Click("Button1");
  const QImage before = form_->GraphCanvas().Image();
  if (GetParam().ticked) Click("CheckBox4");
  ASSERT_EQ(form_->CheckBox4->isChecked(), GetParam().ticked);
  Click("Button17");
  EXPECT_EQ(form_->Lists().Trains.size(), GetParam().trainsLeft);
  EXPECT_EQ(form_->Lists().Categories.size(), 1u);
  EXPECT_FALSE(form_->CheckBox4->isChecked());
  ExpectListBoxesInStep();
  EXPECT_TRUE(dialogs_->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Box, DeleteAllTest,
                         ::testing::Values(DeleteAllCase{false, 2}, DeleteAllCase{true, 0}));

// Records from a working file whose kind lies outside the list.
TEST_F(PanelTest, KindOutsideTheListShowsNoSelectionAndIsStoredAsNone) {
  // The category kinds -1 and 9 both lie outside the combo box's items, and the train's arrival
  // has seconds.
  QTemporaryDir folder;
  const QString path = folder.filePath("kinds.rpr");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "cat A none 100 10 60 -1 0\r\ncat B none 100 10 60 9 255\r\n"
      "train X Y 1-7 06:59:59 07:10:00 A Os 3101 rel _ 0 0 none 0 0 0 none none none "
      "none none\r\n");
  file.close();
  dialogs_->fileAnswers = {path};
  Click("Button13");
  ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  ASSERT_EQ(form_->Lists().Categories.size(), 2u);

  for (int row : {0, 1}) {
    // A valid index is set first so that show has to clear it.
    form_->ComboBox1->setCurrentIndex(3);
    Select("ListBox1", row);
    Click("Button3");
    EXPECT_EQ(form_->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form_->ComboBox1->currentText(), "");
    Click("Button2");
    // After the change, both out-of-range kinds are stored as -1, including the 9.
    EXPECT_EQ(form_->Lists().Categories[static_cast<std::size_t>(row)].Kind, -1);
  }

  // A loaded time with seconds comes back as the minute shown.
  Select("ListBox3", 0);
  Click("Button11");
  EXPECT_EQ(Text("Edit15"), "07:00");
  TTrain expected = form_->Lists().Trains[0];
  Click("Button10");
  // 06:59:59 is shown as 07:00 and stored as 07:00 by the change; nothing else in the record
  // moves.
  expected.Arrival = Clock("07:00");
  EXPECT_EQ(form_->Lists().Trains[0], expected);
  EXPECT_TRUE(dialogs_->messages.isEmpty());
}

// A category coloured red and a direction make the graph tall enough to scroll. Adding a train
// must show the new picture at once, with red pixels from the train's category.
TEST_F(PanelTest, EachChangeShowsTheNewGraphAtOnce) {
  Type("Edit1", "Os");
  dialogs_->colourAnswers = {0x0000FF};
  Click("Image1");
  Click("Button1");
  Type("Edit6", "A");
  Type("Edit8", "5");
  Type("Edit10", "10");
  Click("Button5");
  ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  const QImage& picture = form_->GraphCanvas().Image();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(form_->Image2->size(), picture.size());
  EXPECT_GT(form_->ScrollBox1->verticalScrollBar()->maximum(), 0) << "the graph scrolls";

  Type("Edit12", "A");
  Type("Edit13", "A");
  Type("Edit15", "12:00");
  Type("Edit16", "12:10");
  Type("Edit19", "Os");
  Type("Edit21", "3101");
  Click("Button9");
  ASSERT_TRUE(dialogs_->messages.isEmpty()) << dialogs_->messages.join("; ").toStdString();
  // The grabbed widget is compared with the canvas in one format, so a stale or partial repaint
  // fails here.
  const QImage shown = form_->Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, picture.convertToFormat(QImage::Format_RGB32));
  int red = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_GT(red, 0) << "the train is drawn in its category's colour";
}

// A run time of 0 in Edit8 makes the redraw after the train add fail. The add still keeps the
// train, raises one message, and leaves Image2 sized to whatever was drawn.
TEST_F(PanelTest, AFailedRedrawKeepsTheChangeAndShowsWhatWasDrawn) {
  Type("Edit1", "Os");
  Click("Button1");
  Type("Edit6", "A");
  Type("Edit8", "0");
  Type("Edit10", "10");
  Click("Button5");
  ASSERT_TRUE(dialogs_->messages.isEmpty());
  Type("Edit12", "A");
  Type("Edit13", "A");
  Type("Edit15", "12:00");
  Type("Edit16", "12:10");
  Type("Edit19", "Os");
  Type("Edit21", "3101");
  Click("Button9");
  ASSERT_EQ(dialogs_->messages.size(), 1);
  EXPECT_FALSE(dialogs_->messages[0].isEmpty());
  EXPECT_EQ(form_->Lists().Trains.size(), 1u);
  ExpectListBoxesInStep();
  EXPECT_EQ(form_->Image2->size(), form_->GraphCanvas().Image().size());
}

// A long mixed use of all three panels, with some bad input: the list boxes stay in step.
TEST_F(PanelTest, ListBoxesStayInStepThroughAMixedSequence) {
  // The fixed seed replays the same 300 steps on every run.
  std::mt19937 random(12345);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const char* lists[] = {"ListBox1", "ListBox2", "ListBox3"};
  const char* keyEdits[] = {"Edit1", "Edit6", "Edit21"};
  const char* buttons[3][4] = {{"Button1", "Button2", "Button3", "Button4"},
                               {"Button5", "Button6", "Button7", "Button8"},
                               {"Button9", "Button10", "Button11", "Button12"}};
  // Trains come from and go to no direction, so every redraw succeeds.
  Type("Edit12", "Q1");
  Type("Edit13", "Q2");
  int expectedMessages = 0;
  for (int step = 0; step < 300; ++step) {
    const int panel = pick(3);
    RecordList* list = Find<RecordList>(lists[panel]);
    switch (pick(6)) {
      case 0:
        Type(keyEdits[panel], QString("k%1 ż").arg(step));
        break;
      // One time in four the fields get text that cannot be read: "x" for a distance and "24:00"
      // for an arrival.
      case 1: {  // good or bad numbers in the fields that can fail
        const bool good = pick(4) != 0;
        Type("Edit10", good ? QString::number(pick(20)) : "x");
        // Good arrivals are at most 23:59, so they always read.
        Type("Edit15", good ? QString("%1:%2").arg(pick(24)).arg(pick(60)) : "24:00");
        Type("Edit16", "23:59");
        break;
      }
      case 2:
        if (list->Count() > 0) Select(lists[panel], pick(list->Count()));
        break;
      case 3:
        // One time in five CheckBox4 is ticked first, so Button17 really empties the trains.
        if (pick(5) == 0) Click("CheckBox4");
        Click("Button17");
        break;
      default: {
        const int action = pick(4);
        // Add always reads the panel, and change reads it only with a row selected. Show and
        // delete never read, so they never fail.
        const bool reads = action == 0 || (action == 1 && SelectedRow(list) >= 0);
        const bool fails = reads && ((panel == 1 && Text("Edit10") == "x") ||
                                     (panel == 2 && Text("Edit15") == "24:00"));
        Click(buttons[panel][action]);
        if (fails) ++expectedMessages;
      }
    }
    ExpectListBoxesInStep();
    ASSERT_EQ(dialogs_->messages.size(), expectedMessages) << "step " << step;
    // The run stops at the first bad step, since every later step would repeat the error.
    if (HasFailure()) FAIL() << "step " << step;
  }
  // Checks that the random sequence actually built records rather than only failing or deleting.
  EXPECT_GT(form_->Lists().Categories.size() + form_->Lists().Directions.size(), 0u);
}

}  // namespace
}  // namespace lumo
