#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <string>

#include "form_fixture.h"
#include "model/conversions.h"
#include "model/field_table.h"
#include "support/record_printing.h"

namespace lumo {
namespace {

// The caption the window shows for a control: a button's own text, or the label that stands for
// it (its buddy, or the label named after it where a swatch has no buddy); empty when none.
QString CaptionOf(const TForm1& form, const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    return button->text().replace('\n', ' ');
  }
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (label->buddy() == &control || label->objectName() == "Label" + control.objectName()) {
      return label->text();
    }
  }
  return QString();
}

template <typename Record>
struct Panel;

template <>
struct Panel<TCategory> {
  static QGroupBox* Box(const TForm1& form) { return form.GroupBox1; }
  static void Show(TForm1& form, const TCategory& record) { form.CategoryToPanel(record); }
  static TCategory Read(const TForm1& form) { return form.PanelToCategory(); }
};

template <>
struct Panel<TDirection> {
  static QGroupBox* Box(const TForm1& form) { return form.GroupBox2; }
  static void Show(TForm1& form, const TDirection& record) { form.DirectionToPanel(record); }
  static TDirection Read(const TForm1& form) { return form.PanelToDirection(); }
};

template <>
struct Panel<TTrain> {
  static QGroupBox* Box(const TForm1& form) { return form.GroupBox3; }
  static void Show(TForm1& form, const TTrain& record) { form.TrainToPanel(record); }
  static TTrain Read(const TForm1& form) { return form.PanelToTrain(); }
};

// A record the panels show and read back unchanged: texts "base", kind 1, the rest zero.
template <typename Record>
Record BaseRecord() {
  Record record;
  for (const FieldRow<Record>& row : FieldRowsOf<Record>()) {
    if (row.Form() == FieldForm::Text) record.*row.member.text = "base";
    if (row.Form() == FieldForm::Integer) record.*row.member.integer = 1;
  }
  return record;
}

// A value for the row's member that differs from the base record's and that its control can show:
// a text with a blank, a position in the kind list (also a colour and a distance), a ticked box,
// a whole minute.
template <typename Record>
void SetDistinctive(const FieldRow<Record>& row, Record& record) {
  switch (row.Form()) {
    case FieldForm::Text:
      record.*row.member.text = std::string("v_") + row.name;
      break;
    case FieldForm::Integer:
      record.*row.member.integer = 5;
      break;
    case FieldForm::Flag:
      record.*row.member.flag = true;
      break;
    case FieldForm::Time:
      record.*row.member.time = static_cast<float>(ParseTime("03:45"));
      break;
  }
}

template <typename Record>
class FieldControlsTest : public FormTest {};

using RecordTypes = ::testing::Types<TCategory, TDirection, TTrain>;
TYPED_TEST_SUITE(FieldControlsTest, RecordTypes);

TYPED_TEST(FieldControlsTest, EachFieldsControlStandsInItsPanelWithTheTablesLabel) {
  for (const FieldRow<TypeParam>& row : FieldRowsOf<TypeParam>()) {
    SCOPED_TRACE(row.name);
    const QWidget* control =
        this->form_->template findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr) << row.control;
    EXPECT_EQ(control->parentWidget(), Panel<TypeParam>::Box(*this->form_)) << row.control;
    EXPECT_EQ(CaptionOf(*this->form_, *control), QString::fromUtf8(row.label)) << row.control;
  }
}

// Each field goes through its control into its own member, and back to the base value.
TYPED_TEST(FieldControlsTest, EachFieldRoundTripsThroughThePanelIntoItsOwnMember) {
  TForm1& form = *this->form_;
  const TypeParam base = BaseRecord<TypeParam>();
  for (const FieldRow<TypeParam>& row : FieldRowsOf<TypeParam>()) {
    SCOPED_TRACE(row.name);
    TypeParam changed = base;
    SetDistinctive(row, changed);
    Panel<TypeParam>::Show(form, changed);
    EXPECT_EQ(Panel<TypeParam>::Read(form), changed);
    Panel<TypeParam>::Show(form, base);
    EXPECT_EQ(Panel<TypeParam>::Read(form), base);
  }
}

}  // namespace
}  // namespace lumo
