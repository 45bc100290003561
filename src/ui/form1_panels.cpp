// The category, direction and train panels: reading a panel into a record, filling it from one,
// and the add, change, show and delete buttons.
#include <QCheckBox>
#include <vector>

#include "ui/colour_swatch.h"
#include "ui/form1.h"
#include "ui/panel_fields.h"
#include "ui/record_list.h"

namespace lumo {
namespace {

// The selected entry of a list box among the first count entries, or -1.
int SelectedEntry(const RecordList* box, std::size_t count) {
  // A row at or beyond count counts as no selection. With 3 categories, row 3 gives -1.
  const int selected = box->SelectedRow();
  return selected >= 0 && static_cast<std::size_t>(selected) < count ? selected : -1;
}

// Each list box is told of the change of its list once the list has made it.

template <typename Record, typename Read>
void AddRecord(std::vector<Record>& list, RecordList* box, Read read) {
  // The panel is read before the list is touched. A read that throws leaves both the list and the
  // list box as they were.
  Record record = read();
  list.push_back(std::move(record));
  box->RecordAppended();
}

template <typename Record, typename Read>
void ChangeRecord(std::vector<Record>& list, RecordList* box, Read read) {
  // With no row selected, the panel is not even read, so its fields are not checked.
  const int selected = SelectedEntry(box, list.size());
  if (selected < 0) return;
  // The new record is read in full before it replaces the old one, so a failed read keeps the old
  // record.
  Record record = read();
  list[static_cast<std::size_t>(selected)] = std::move(record);
  box->RecordChanged(selected);
}

template <typename Record, typename Show>
void ShowRecord(const std::vector<Record>& list, const RecordList* box, Show show) {
  const int selected = SelectedEntry(box, list.size());
  // With no row selected, the panel keeps what it shows.
  if (selected >= 0) show(list[static_cast<std::size_t>(selected)]);
}

template <typename Record>
void DeleteRecord(std::vector<Record>& list, RecordList* box) {
  const int selected = SelectedEntry(box, list.size());
  if (selected < 0) return;
  // The list box hears of the removal only after the erase. Clearing the selection then stops a
  // following "Zmień" or "Usuń" from acting on the record that moved up into the freed row.
  list.erase(list.begin() + selected);
  box->RecordRemoved(selected);
  box->clearSelection();
}

}  // namespace

// Each panel's fields follow the record kind's field table (model/field_table.h).

TCategory TForm1::PanelToCategory() const {
  // The field objects exist only once the panels stand, so these six methods need the window built
  // first.
  return categoryFields_->Read();
}

void TForm1::CategoryToPanel(const TCategory& category) {
  categoryFields_->Show(category);
}

TDirection TForm1::PanelToDirection() const {
  return directionFields_->Read();
}

void TForm1::DirectionToPanel(const TDirection& direction) {
  directionFields_->Show(direction);
}

TTrain TForm1::PanelToTrain() const {
  return trainFields_->Read();
}

void TForm1::TrainToPanel(const TTrain& train) {
  trainFields_->Show(train);
}

void TForm1::Button1Click() {
  // The category is kept before the graph is redrawn, so if Redraw throws, the added record stays.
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
  // The colour dialog opens on the swatch's current colour, and whatever PickColor returns becomes
  // the new fill.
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
  // The tick is cleared whether or not it was set, so each delete-all needs a fresh tick. Without
  // one, the click does nothing else.
  const bool armed = CheckBox4->isChecked();
  CheckBox4->setChecked(false);
  if (!armed) return;
  // Only the trains go; categories and directions stay. The list box is then told that its whole
  // list was replaced.
  timetable_.Trains.clear();
  ListBox3->RecordsReplaced();
  Redraw();
}

}  // namespace lumo
