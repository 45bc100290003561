/*
 * Binds each row of a record kind's field table to the panel control of that name, and converts
 * between a record and those controls. The constructor fills controls_ once, index for index with
 * FieldRowsOf. Read and Show then walk the rows in the same order and dispatch on each row's form
 * and on which control pointer is set. Read builds a fresh record, and Show writes every control.
 * Only the three record kinds instantiated at the end can be used.
 */
#include "ui/panel_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cstddef>

#include "io/codec.h"
#include "model/conversions.h"
#include "model/error.h"
#include "model/fields.h"
#include "ui/colour_swatch.h"

namespace lumo {
namespace {

// The other radio button of the group a radio button stands in: Qt groups a widget's radio
// buttons, and selecting one of two is the only way to clear the other.
QAbstractButton* OppositeOf(const QRadioButton& button) {
  QAbstractButton* opposite = nullptr;
  // Counts the button's direct radio siblings and keeps the last one found.
  int others = 0;
  for (QRadioButton* sibling :
       button.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
    if (sibling == &button) continue;
    opposite = sibling;
    ++others;
  }
  // A lone radio button, or one in a group of three or more, throws here.
  CheckContract(others == 1, "a radio button for a flag stands beside exactly one other");
  return opposite;
}

}  // namespace

template <typename Record>
PanelFields<Record>::PanelFields(const QWidget& window) {
  const auto& rows = FieldRowsOf<Record>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow<Record>& row = rows[i];
    // findChild searches all descendants of the window, not only its direct children.
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(row.control));
    CheckContract(widget != nullptr, "the window has the control of every field");
    Control& control = controls_[i];
    // A qobject_cast gives null for a widget of another class, so an Integer row ends up with
    // whichever of edit, list or swatch matches the widget's class.
    switch (row.Form()) {
      case FieldForm::Text:
      case FieldForm::Time:
        control.edit = qobject_cast<QLineEdit*>(widget);
        break;
      case FieldForm::Integer:
        control.edit = qobject_cast<QLineEdit*>(widget);
        control.list = qobject_cast<QComboBox*>(widget);
        control.swatch = qobject_cast<ColourSwatch*>(widget);
        break;
      case FieldForm::Flag:
        control.button = qobject_cast<QAbstractButton*>(widget);
        // A check box leaves opposite null and is set either way by setChecked.
        if (auto* radio = qobject_cast<QRadioButton*>(widget))
          control.opposite = OppositeOf(*radio);
        break;
    }
    // Fails when the widget's class suits none of the row's form, for example a combo box for a
    // Text row.
    CheckContract(control.edit != nullptr || control.list != nullptr || control.swatch != nullptr ||
                      control.button != nullptr,
                  "a field's control can hold the field");
  }
}

template <typename Record>
bool PanelFields<Record>::CanFail(const FieldRow<Record>& row, const Control& control) {
  // Only text typed into an edit and parsed as an integer or a time counts as fallible; lists,
  // swatches, buttons and Text fields are read in the second pass.
  return control.edit != nullptr &&
         (row.Form() == FieldForm::Integer || row.Form() == FieldForm::Time);
}

template <typename Record>
void PanelFields<Record>::ReadField(const FieldRow<Record>& row, const Control& control,
                                    Record& record) {
  switch (row.Form()) {
    case FieldForm::Text:
      record.*row.member.text = EncodeField(ToWin1250(control.edit->text()));
      break;
    case FieldForm::Integer:
      // The list is tried before the swatch, and the typed text comes last.
      if (control.list != nullptr) {
        record.*row.member.integer = control.list->currentIndex();
      } else if (control.swatch != nullptr) {
        record.*row.member.integer = control.swatch->FillColour();
      } else {
        record.*row.member.integer = ParseInteger(ToWin1250(control.edit->text()));
      }
      break;
    case FieldForm::Flag:
      record.*row.member.flag = control.button->isChecked();
      break;
    case FieldForm::Time:
      // ParseTime's result is narrowed to float to fit the record's time member.
      record.*row.member.time = static_cast<float>(ParseTime(ToWin1250(control.edit->text())));
      break;
  }
}

template <typename Record>
Record PanelFields<Record>::Read() const {
  const auto& rows = FieldRowsOf<Record>();
  Record record;
  // Two passes: the first reads only the fallible fields and the second the rest. A parse error
  // thrown in the first pass therefore ends Read before anything else is converted, and the partly
  // filled local record is dropped.
  for (const bool fallible : {true, false}) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (CanFail(rows[i], controls_[i]) == fallible) ReadField(rows[i], controls_[i], record);
    }
  }
  return record;
}

template <typename Record>
void PanelFields<Record>::Show(const Record& record) const {
  const auto& rows = FieldRowsOf<Record>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FieldRow<Record>& row = rows[i];
    const Control& control = controls_[i];
    switch (row.Form()) {
      case FieldForm::Text:
        control.edit->setText(FromWin1250(DecodeField(record.*row.member.text)));
        // Shows the start of a long text rather than its end.
        control.edit->setCursorPosition(0);
        break;
      case FieldForm::Integer: {
        const std::int32_t value = record.*row.member.integer;
        if (control.list != nullptr) {
          // A position outside the list selects nothing, and the list shows no text.
          control.list->setCurrentIndex(value >= 0 && value < control.list->count() ? value : -1);
        } else if (control.swatch != nullptr) {
          control.swatch->SetFillColour(value);
        } else {
          control.edit->setText(QString::number(value));
        }
        break;
      }
      case FieldForm::Flag: {
        const bool value = record.*row.member.flag;
        // In an exclusive radio group, setChecked(false) on the checked button has no effect, so
        // the pair is set by checking the button that stands for the value.
        if (control.opposite == nullptr) {
          control.button->setChecked(value);
        } else {
          (value ? control.button : control.opposite)->setChecked(true);
        }
        break;
      }
      case FieldForm::Time:
        control.edit->setText(FromWin1250(FormatClock(record.*row.member.time)));
        break;
    }
  }
}

// These explicit instantiations match the extern declarations in the header; a further record kind
// needs its own line here.
template class PanelFields<TCategory>;
template class PanelFields<TDirection>;
template class PanelFields<TTrain>;

}  // namespace lumo
