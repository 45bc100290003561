#pragma once

#include <span>

class QString;
class QWidget;

namespace lumo {

// A short Polish explanation of one control of the main window, shown as its tooltip.
struct FieldHint {
  const char* control;  // the control's object name
  const char* text;     // UTF-8
};

// The hints of every control of the main window, and of the labels that stand for them: those of
// the fields' controls from the field tables (model/field_table.h), then the others.
std::span<const FieldHint> FieldHints();

// The tooltip that shows a hint: its text, broken into two lines when it is long.
QString FieldHintTip(const FieldHint& hint);

// Gives each control of the window that the table names its hint; labels standing before a hinted
// edit field get the field's hint too. Only tooltips change.
void ApplyFieldHints(QWidget& window);

}  // namespace lumo
