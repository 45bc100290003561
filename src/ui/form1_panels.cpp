// The category, direction and train panels: reading a panel into a record, filling it from one,
// and the add, change, show and delete buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <vector>

#include "io/codec.h"
#include "model/conversions.h"
#include "model/fields.h"
#include "ui/colour_swatch.h"
#include "ui/form1.h"

namespace lumo {
namespace {

std::string ReadText(const QLineEdit* edit) {
  return EncodeField(ToWin1250(edit->text()));
}

void ShowText(QLineEdit* edit, std::string_view stored) {
  edit->setText(FromWin1250(DecodeField(stored)));
  edit->setCursorPosition(0);
}

float ReadTime(const QLineEdit* edit) {
  return static_cast<float>(ParseTime(ToWin1250(edit->text())));
}

// The selected entry of a list box among the first count entries, or -1.
int SelectedEntry(const QListWidget* box, std::size_t count) {
  int selected = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const QListWidgetItem* item = box->item(static_cast<int>(i));
    if (item != nullptr && item->isSelected()) selected = static_cast<int>(i);
  }
  return selected;
}

template <typename Record, typename Read>
void AddRecord(std::vector<Record>& list, QListWidget* box, Read read) {
  Record record = read();
  list.push_back(std::move(record));
  box->addItem(FromWin1250(ListLabel(list.back())));
}

template <typename Record, typename Read>
void ChangeRecord(std::vector<Record>& list, QListWidget* box, Read read) {
  const int selected = SelectedEntry(box, list.size());
  if (selected < 0) return;
  Record record = read();
  box->item(selected)->setText(FromWin1250(ListLabel(record)));
  list[static_cast<std::size_t>(selected)] = std::move(record);
}

template <typename Record, typename Show>
void ShowRecord(const std::vector<Record>& list, const QListWidget* box, Show show) {
  const int selected = SelectedEntry(box, list.size());
  if (selected >= 0) show(list[static_cast<std::size_t>(selected)]);
}

template <typename Record>
void DeleteRecord(std::vector<Record>& list, QListWidget* box) {
  const int selected = SelectedEntry(box, list.size());
  if (selected < 0) return;
  delete box->takeItem(selected);
  box->clearSelection();
  list.erase(list.begin() + selected);
}

}  // namespace

TCategory TForm1::PanelToCategory() const {
  TCategory category;
  category.Abbrev = ReadText(Edit1);
  category.StopNumbers = ReadText(Edit3);
  category.ArrivalProbability = ReadText(Edit4);
  category.DelayProbability = ReadText(Edit2);
  category.MaxDelay = ReadText(Edit5);
  category.Kind = ComboBox1->currentIndex();
  category.Colour = Image1->FillColour();
  return category;
}

void TForm1::CategoryToPanel(const TCategory& category) {
  ShowText(Edit1, category.Abbrev);
  ShowText(Edit3, category.StopNumbers);
  ShowText(Edit4, category.ArrivalProbability);
  ShowText(Edit2, category.DelayProbability);
  ShowText(Edit5, category.MaxDelay);
  const bool known = category.Kind >= 0 && category.Kind < static_cast<int>(KindNames.size());
  ComboBox1->setCurrentIndex(known ? category.Kind : -1);
  Image1->SetFillColour(category.Colour);
}

TDirection TForm1::PanelToDirection() const {
  TDirection direction;
  direction.Abbrev = ReadText(Edit6);
  direction.Tracks = ReadText(Edit7);
  direction.TotalRunTimes = ReadText(Edit8);
  direction.BlockRunTimes = ReadText(Edit9);
  direction.ExitSignal = ReadText(Edit11);
  direction.FromLeft = RadioButton1->isChecked();
  direction.Distance = ParseInteger(ToWin1250(Edit10->text()));
  return direction;
}

void TForm1::DirectionToPanel(const TDirection& direction) {
  ShowText(Edit6, direction.Abbrev);
  ShowText(Edit7, direction.Tracks);
  ShowText(Edit8, direction.TotalRunTimes);
  ShowText(Edit9, direction.BlockRunTimes);
  ShowText(Edit11, direction.ExitSignal);
  (direction.FromLeft ? RadioButton1 : RadioButton2)->setChecked(true);
  Edit10->setText(QString::number(direction.Distance));
}

TTrain TForm1::PanelToTrain() const {
  TTrain train;
  train.Arrival = ReadTime(Edit15);
  train.Departure = ReadTime(Edit16);
  train.From = ReadText(Edit12);
  train.To = ReadText(Edit13);
  train.Days = ReadText(Edit14);
  train.CatAbbrev = ReadText(Edit19);
  train.TrainKind = ReadText(Edit20);
  train.Number = ReadText(Edit21);
  train.Relation = ReadText(Edit23);
  train.Track = ReadText(Edit22);
  train.PrevNumber = ReadText(Edit17);
  train.Interval = ReadText(Edit18);
  train.Composition = ReadText(Edit29);
  train.EndsRun = CheckBox1->isChecked();
  train.FromSiding = CheckBox2->isChecked();
  train.ToSiding = CheckBox3->isChecked();
  train.DepCatAbbrev = ReadText(Edit24);
  train.DepKind = ReadText(Edit25);
  train.DepNumber = ReadText(Edit26);
  train.DepRelation = ReadText(Edit28);
  train.DepTrack = ReadText(Edit27);
  return train;
}

void TForm1::TrainToPanel(const TTrain& train) {
  ShowText(Edit12, train.From);
  ShowText(Edit13, train.To);
  ShowText(Edit14, train.Days);
  Edit15->setText(FromWin1250(FormatClock(train.Arrival)));
  Edit16->setText(FromWin1250(FormatClock(train.Departure)));
  ShowText(Edit19, train.CatAbbrev);
  ShowText(Edit20, train.TrainKind);
  ShowText(Edit21, train.Number);
  ShowText(Edit23, train.Relation);
  ShowText(Edit22, train.Track);
  ShowText(Edit17, train.PrevNumber);
  ShowText(Edit18, train.Interval);
  ShowText(Edit29, train.Composition);
  CheckBox1->setChecked(train.EndsRun);
  CheckBox2->setChecked(train.FromSiding);
  CheckBox3->setChecked(train.ToSiding);
  ShowText(Edit24, train.DepCatAbbrev);
  ShowText(Edit25, train.DepKind);
  ShowText(Edit26, train.DepNumber);
  ShowText(Edit28, train.DepRelation);
  ShowText(Edit27, train.DepTrack);
}

void TForm1::Button1Click() {
  AddRecord(timetable_.Categories, ListBox1, [this] { return PanelToCategory(); });
  Redraw();
}

void TForm1::Button2Click() {
  ChangeRecord(timetable_.Categories, ListBox1, [this] { return PanelToCategory(); });
  Redraw();
}

void TForm1::Button3Click() {
  ShowRecord(timetable_.Categories, ListBox1, [this](const TCategory& c) { CategoryToPanel(c); });
}

void TForm1::Button4Click() {
  DeleteRecord(timetable_.Categories, ListBox1);
  Redraw();
}

void TForm1::Image1Click() {
  Image1->SetFillColour(dialogs_->PickColor(Image1->FillColour()));
}

void TForm1::Button5Click() {
  AddRecord(timetable_.Directions, ListBox2, [this] { return PanelToDirection(); });
  Redraw();
}

void TForm1::Button6Click() {
  ChangeRecord(timetable_.Directions, ListBox2, [this] { return PanelToDirection(); });
  Redraw();
}

void TForm1::Button7Click() {
  ShowRecord(timetable_.Directions, ListBox2, [this](const TDirection& d) { DirectionToPanel(d); });
}

void TForm1::Button8Click() {
  DeleteRecord(timetable_.Directions, ListBox2);
  Redraw();
}

void TForm1::Button9Click() {
  AddRecord(timetable_.Trains, ListBox3, [this] { return PanelToTrain(); });
  Redraw();
}

void TForm1::Button10Click() {
  ChangeRecord(timetable_.Trains, ListBox3, [this] { return PanelToTrain(); });
  Redraw();
}

void TForm1::Button11Click() {
  ShowRecord(timetable_.Trains, ListBox3, [this](const TTrain& t) { TrainToPanel(t); });
}

void TForm1::Button12Click() {
  DeleteRecord(timetable_.Trains, ListBox3);
  Redraw();
}

void TForm1::Button17Click() {
  const bool armed = CheckBox4->isChecked();
  CheckBox4->setChecked(false);
  if (!armed) return;
  timetable_.Trains.clear();
  ListBox3->clear();
  Redraw();
}

}  // namespace lumo
