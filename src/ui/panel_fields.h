#pragma once

#include <array>

#include "model/field_table.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace lumo {

class ColourSwatch;

// The controls of one panel that edit the fields of one record kind, found once by the object
// names that the kind's field table gives, and the reading and filling of a record through them.
template <typename Record>
class PanelFields {
 public:
  // Finds the control of every row among the window's children; a control that is missing or
  // cannot hold its field's form breaks the window's design and throws LumoError.
  explicit PanelFields(const QWidget& window);

  // A new record from the controls. The conversions that can fail (an integer or a time typed into
  // an edit field) come first, in file order, so that a bad entry fails before anything else is
  // read: the arrival time before the departure time.
  Record Read() const;
  // Sets every control from the record.
  void Show(const Record& record) const;

 private:
  // The control of one row: exactly one of the first four is set.
  struct Control {
    QLineEdit* edit = nullptr;            // text, integer or time, as typed
    QComboBox* list = nullptr;            // integer: the position of the selected item, -1 for none
    ColourSwatch* swatch = nullptr;       // integer: the fill colour
    QAbstractButton* button = nullptr;    // flag: ticked or selected
    QAbstractButton* opposite = nullptr;  // the radio button selected for false, beside button
  };

  static bool CanFail(const FieldRow<Record>& row, const Control& control);
  static void ReadField(const FieldRow<Record>& row, const Control& control, Record& record);

  std::array<Control, FieldRowsOf<Record>().size()> controls_;
};

extern template class PanelFields<TCategory>;
extern template class PanelFields<TDirection>;
extern template class PanelFields<TTrain>;

}  // namespace lumo
