// The controls of the main window: where each stands, its caption and its initial content.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <initializer_list>
#include <vector>

#include "io/codec.h"
#include "ui/colour_swatch.h"
#include "ui/form1.h"
#include "ui/picture_view.h"
#include "ui/record_list.h"

namespace lumo {
namespace {

// Every edit field and the category kind combo box take this height. The panel rows it sits in are
// 24 to 26 pixels apart, so at 21 a field leaves a small gap to the row below.
constexpr int EditHeight = 21;
// Every button gets this height through AddButton.
constexpr int ButtonHeight = 25;
// An edit field's label stands this much lower than the field, so that their texts line up.
constexpr int LabelDrop = 4;

// Sets the object name and geometry, then hands the widget back with its own type. A call can
// therefore wrap a new control and keep its type: Place(new QComboBox(box), ...) yields a
// QComboBox*.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(geometry);
  return widget;
}

// Without a name, a label is named after its buddy: "LabelEdit1".
QLabel* AddLabel(QWidget* parent, const QString& text, int x, int y, QWidget* buddy = nullptr,
                 const char* name = nullptr) {
  // Qt's object tree makes the parent the owner of the label, so nothing here deletes it.
  auto* label = new QLabel(text, parent);
  // An explicit name wins over the name taken from the buddy. The buddy must already carry its
  // object name when the label is made, which is why AddLabelledEdit creates the edit before its
  // label.
  label->setObjectName(name == nullptr && buddy != nullptr
                           ? QStringLiteral("Label") + buddy->objectName()
                           : QLatin1String(name));
  label->move(x, y);
  // The label is sized to its caption at the current font, so callers give only its top-left
  // corner and a longer caption simply grows to the right.
  label->resize(label->sizeHint());
  // Linking the label to its field lets the label's shortcut move focus to the field, when the
  // caption has one.
  if (buddy != nullptr) label->setBuddy(buddy);
  return label;
}

// A label broken over lines to fit its width.
QLabel* AddWrappedLabel(QWidget* parent, const QString& text, const QRect& geometry, QWidget* buddy,
                        const char* name) {
  // Unlike AddLabel, the size is fixed by the rectangle. The rectangle must be tall enough for the
  // lines the text breaks into, such as two lines in 27 pixels.
  auto* label = Place(new QLabel(text, parent), name, geometry);
  label->setWordWrap(true);
  if (buddy != nullptr) label->setBuddy(buddy);
  return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int x, int y, int width,
                   const QString& text = QString()) {
  auto* edit = Place(new QLineEdit(text, parent), name, QRect(x, y, width, EditHeight));
  // A field with a preset text such as "hh:mm" shows that text from its first character even when
  // the field is narrower than the text.
  edit->setCursorPosition(0);
  return edit;
}

// An edit field with its label to the left, ending two pixels before the field.
QLineEdit* AddLabelledEdit(QWidget* parent, const QString& caption, int labelX, const char* name,
                           int x, int y, int width, const QString& text = QString()) {
  // The edit comes first so that AddLabel can name the label after it, for example "LabelEdit1".
  // The label's top is LabelDrop below the field's: for Edit1 at y 110, the label stands at 114.
  QLineEdit* edit = AddEdit(parent, name, x, y, width, text);
  AddLabel(parent, caption, labelX, y + LabelDrop, edit);
  return edit;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                       int width) {
  return Place(new QPushButton(caption, parent), name, QRect(x, y, width, ButtonHeight));
}

template <typename Record>
RecordList* AddListBox(QWidget* parent, const char* name, const QRect& geometry,
                       const std::vector<Record>& records) {
  // The list box is handed the timetable's own vector. The handlers then report each later change
  // to it through RecordAppended, RecordChanged, RecordRemoved or RecordsReplaced.
  auto* list = Place(new RecordList(parent), name, geometry);
  list->ShowLabelsOf(records);
  return list;
}

// The four buttons of a panel share their captions with the other panels' buttons; a screen reader
// tells them apart by names that add what they work on: "Dodaj kategorię", "Usuń pociąg".
void NamePanel(RecordList* list, const QString& listName,
               std::initializer_list<QPushButton*> buttons, const QString& record) {
  list->setAccessibleName(listName);
  // The caption is read when this runs, so the buttons must already have their text. For example,
  // "Dodaj" with "kategorię" gives "Dodaj kategorię".
  for (QPushButton* button : buttons) button->setAccessibleName(button->text() + u' ' + record);
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
  return Place(new QGroupBox(caption, parent), name, geometry);
}

}  // namespace

void TForm1::CreateCategoryPanel() {
  GroupBox1 =
      AddGroupBox(this, "GroupBox1", QStringLiteral("Kategorie pociągów"), QRect(8, 8, 177, 273));
  // The panel's children are placed in the group box's coordinates, not the window's.
  QWidget* box = GroupBox1;
  ListBox1 = AddListBox(box, "ListBox1", QRect(8, 17, 161, 89), timetable_.Categories);
  Edit1 = AddLabelledEdit(box, QStringLiteral("skrót:"), 8, "Edit1", 41, 110, 33);
  ComboBox1 = Place(new QComboBox(box), "ComboBox1", QRect(77, 110, 92, EditHeight));
  // These initial texts are what a new category gets unless they are edited first.
  Edit3 = AddLabelledEdit(box, QStringLiteral("numery przystanków:"), 8, "Edit3", 129, 136, 40,
                          QStringLiteral("none"));
  Edit4 = AddLabelledEdit(box, QStringLiteral("pr.przyj.:"), 8, "Edit4", 66, 162, 40,
                          QStringLiteral("100"));
  // Creation order does not decide the keyboard order here. SetFocusOrder does, and it puts
  // ComboBox1 between Edit4 and Edit2.
  Edit2 = AddLabelledEdit(box, QStringLiteral("pr.opóźn.:"), 8, "Edit2", 66, 188, 40,
                          QStringLiteral("10"));
  // Edit5's label stands above the field, in Edit4's row at y 166, because Edit2 and its label
  // fill the left part of Edit5's own row.
  Edit5 = AddEdit(box, "Edit5", 112, 188, 57, QStringLiteral("60"));
  AddLabel(box, QStringLiteral("maks. op.:"), 112, 162 + LabelDrop, Edit5);
  // The swatch is built with the same 57 by 17 size that Place then gives it as geometry.
  Image1 = new ColourSwatch(QSize(57, 17), box);
  Place(Image1, "Image1", QRect(88, 214, 57, 17));
  // This label has no buddy, so it needs its explicit name.
  AddLabel(box, QStringLiteral("kolor w rozkł.:"), 8, 216, nullptr, "LabelImage1");
  // Four buttons 41 pixels wide, 42 apart, from x 5. The last one ends at 172, inside the
  // 177-pixel box.
  Button1 = AddButton(box, "Button1", QStringLiteral("Dodaj"), 5, 244, 41);
  Button2 = AddButton(box, "Button2", QStringLiteral("Zmień"), 47, 244, 41);
  Button3 = AddButton(box, "Button3", QStringLiteral("Pokaż"), 89, 244, 41);
  Button4 = AddButton(box, "Button4", QStringLiteral("Usuń"), 131, 244, 41);
  NamePanel(ListBox1, QStringLiteral("Lista kategorii"), {Button1, Button2, Button3, Button4},
            QStringLiteral("kategorię"));
  Image1->setAccessibleName(QStringLiteral("kolor w rozkł."));

  // One entry per name in KindNames, each converted from Windows-1250. A combo index therefore
  // equals the position of the name in KindNames.
  for (std::string_view kind : KindNames) ComboBox1->addItem(FromWin1250(kind));
  // A non-editable combo lets only the listed kinds be chosen.
  ComboBox1->setEditable(false);
  // The panel starts on the fifth entry of KindNames.
  ComboBox1->setCurrentIndex(4);
}

void TForm1::CreateDirectionPanel() {
  // The panel stands right of the category panel: 8 + 177 + 7 = 192.
  GroupBox2 = AddGroupBox(this, "GroupBox2", QStringLiteral("Kierunki"), QRect(192, 8, 177, 273));
  QWidget* box = GroupBox2;
  ListBox2 = AddListBox(box, "ListBox2", QRect(8, 17, 161, 89), timetable_.Directions);
  Edit6 = AddLabelledEdit(box, QStringLiteral("skrót:"), 8, "Edit6", 41, 110, 45);
  Edit7 = AddLabelledEdit(box, QStringLiteral("tory:"), 91, "Edit7", 119, 110, 50);
  // This is a heading for the two run-time fields below it, so it has no buddy.
  AddLabel(box, QStringLiteral("czasy przejazdu:"), 8, 135, nullptr, "LabelRunTimes");
  Edit8 = AddLabelledEdit(box, QStringLiteral("całkow.:"), 8, "Edit8", 62, 150, 60);
  Edit9 = AddEdit(box, "Edit9", 62, 176, 60);
  // The wrapped label sits left of Edit9, starting 3 pixels above the field. At 52 pixels wide it
  // breaks into two lines and ends before the field at x 62.
  AddWrappedLabel(box, QStringLiteral("najbliższ. odstępu:"), QRect(8, 173, 52, 27), Edit9,
                  "LabelEdit9");
  Edit10 = AddEdit(box, "Edit10", 128, 176, 41);
  // Edit10's label goes above the field, in Edit8's row, as Edit5's does in the category panel.
  AddLabel(box, QStringLiteral("odl.:"), 128, 150 + LabelDrop, Edit10);
  RadioButton1 = Place(new QRadioButton(QStringLiteral("z lewej"), box), "RadioButton1",
                       QRect(8, 200, 66, 19));
  RadioButton2 = Place(new QRadioButton(QStringLiteral("z prawej"), box), "RadioButton2",
                       QRect(80, 200, 76, 19));
  // The two radio buttons share a parent and so exclude each other. Checking the first makes
  // exactly one side chosen from the start.
  RadioButton1->setChecked(true);
  Button5 = AddButton(box, "Button5", QStringLiteral("Dodaj"), 5, 244, 41);
  Button6 = AddButton(box, "Button6", QStringLiteral("Zmień"), 47, 244, 41);
  Button7 = AddButton(box, "Button7", QStringLiteral("Pokaż"), 89, 244, 41);
  Button8 = AddButton(box, "Button8", QStringLiteral("Usuń"), 131, 244, 41);
  NamePanel(ListBox2, QStringLiteral("Lista kierunków"), {Button5, Button6, Button7, Button8},
            QStringLiteral("kierunek"));
  // Edit11 is placed above the buttons at y 220, but it is made last and comes after Button8 in
  // the keyboard order.
  Edit11 = AddLabelledEdit(box, QStringLiteral("sem. wyj.:"), 8, "Edit11", 66, 220, 103);
}

void TForm1::CreateTrainPanel() {
  // The train panel sits under both upper panels: its top is 8 + 273 + 7 = 288, and it spans both
  // of their widths, 177 + 7 + 177 = 361.
  GroupBox3 = AddGroupBox(this, "GroupBox3", QStringLiteral("Pociągi"), QRect(8, 288, 361, 377));
  QWidget* box = GroupBox3;
  ListBox3 = AddListBox(box, "ListBox3", QRect(8, 17, 345, 121), timetable_.Trains);

  // Where the train comes from and goes to, and when.
  Edit12 = AddLabelledEdit(box, QStringLiteral("skąd:"), 8, "Edit12", 39, 146, 38);
  Edit13 = AddLabelledEdit(box, QStringLiteral("do*:"), 81, "Edit13", 106, 146, 38);
  Edit14 = AddLabelledEdit(box, QStringLiteral("dni:"), 148, "Edit14", 171, 146, 30,
                           QStringLiteral("1-7"));
  // "hh:mm" is the field's real text, not placeholder text, so it stays in the field until it is
  // typed over.
  Edit15 = AddLabelledEdit(box, QStringLiteral("prz.:"), 270, "Edit15", 296, 146, 57,
                           QStringLiteral("hh:mm"));
  Edit16 = AddLabelledEdit(box, QStringLiteral("odj.*:"), 264, "Edit16", 296, 177, 57,
                           QStringLiteral("hh:mm"));
  // The line break splits the caption over two lines, which fit the box's 32-pixel height.
  CheckBox1 = Place(new QCheckBox(QStringLiteral("kończy\nbieg"), box), "CheckBox1",
                    QRect(205, 141, 63, 32));
  AddWrappedLabel(box, QStringLiteral("(skróty nazw kierunków)"), QRect(8, 172, 96, 27), nullptr,
                  "LabelDirectionHint");
  Edit17 = AddLabelledEdit(box, QStringLiteral("numer poprz. z obiegu*:"), 8, "Edit17", 143, 204,
                           45, QStringLiteral("0"));
  Edit18 = AddLabelledEdit(box, QStringLiteral("odstęp czasowy*:"), 194, "Edit18", 293, 204, 60,
                           QStringLiteral("0"));

  // The arriving train on the left, the train it leaves as on the right.
  AddLabel(box, QStringLiteral("(przyjazd/przejazd)"), 8, 254, nullptr, "LabelArrivalHeading");
  AddLabel(box, QStringLiteral("(dla kończących bieg - odjazd jako:)"), 156, 254, nullptr,
           "LabelDepartureHeading");
  // Left column, from x 8 to 170: the arriving train's category, kind, number, track and relation.
  Edit19 = AddLabelledEdit(box, QStringLiteral("skrót kat.:"), 8, "Edit19", 65, 270, 32);
  Edit20 = AddLabelledEdit(box, QStringLiteral("rodzaj:"), 100, "Edit20", 139, 270, 31);
  Edit21 = AddLabelledEdit(box, QStringLiteral("numer:"), 8, "Edit21", 49, 294, 62);
  Edit22 = AddLabelledEdit(box, QStringLiteral("tor*:"), 114, "Edit22", 141, 294, 29,
                           QStringLiteral("_"));
  Edit23 = AddLabelledEdit(box, QStringLiteral("relacja:"), 8, "Edit23", 50, 318, 120);
  // Right column, from x 175: the same five fields for the train it departs as.
  Edit24 = AddLabelledEdit(box, QStringLiteral("skrót kat*.:"), 175, "Edit24", 238, 270, 33);
  Edit25 = AddLabelledEdit(box, QStringLiteral("rodzaj*:"), 274, "Edit25", 319, 270, 34);
  Edit26 = AddLabelledEdit(box, QStringLiteral("numer*:"), 175, "Edit26", 222, 294, 70);
  Edit27 = AddLabelledEdit(box, QStringLiteral("tor*:"), 295, "Edit27", 322, 294, 31);
  Edit28 = AddLabelledEdit(box, QStringLiteral("relacja*:"), 175, "Edit28", 223, 318, 130);

  Button9 = AddButton(box, "Button9", QStringLiteral("Dodaj"), 6, 345, 65);
  Button10 = AddButton(box, "Button10", QStringLiteral("Zmień"), 71, 345, 65);
  Button11 = AddButton(box, "Button11", QStringLiteral("Pokaż"), 136, 345, 65);
  Button12 = AddButton(box, "Button12", QStringLiteral("Usuń"), 201, 345, 65);
  NamePanel(ListBox3, QStringLiteral("Lista pociągów"), {Button9, Button10, Button11, Button12},
            QStringLiteral("pociąg"));
  Edit29 = AddLabelledEdit(box, QStringLiteral("zestawienie:"), 8, "Edit29", 80, 228, 273);
  CheckBox2 =
      Place(new QCheckBox(QStringLiteral("z boczn."), box), "CheckBox2", QRect(108, 177, 71, 19));
  CheckBox3 =
      Place(new QCheckBox(QStringLiteral("do boczn."), box), "CheckBox3", QRect(181, 177, 79, 19));
  // CheckBox4 stands just left of Button17. Button17Click deletes only while the box is ticked.
  Button17 = AddButton(box, "Button17", QStringLiteral("Usuń wsz."), 290, 345, 65);
  CheckBox4 = Place(new QCheckBox(box), "CheckBox4", QRect(271, 349, 17, 17));
  // The box has no caption, so this name is what identifies it to a screen reader.
  CheckBox4->setAccessibleName(QStringLiteral("Usuń wsz."));
}

void TForm1::CreateGraphArea() {
  Label13 = AddLabel(this, QStringLiteral("WYKRES RUCHU"), 376, 11, nullptr, "Label13");
  ScrollBox1 = Place(new QScrollArea(this), "ScrollBox1", QRect(376, 32, 313, 577));
  // The picture keeps its own size, and scroll bars appear once it is larger than the viewport,
  // rather than the view being stretched to fit the area.
  ScrollBox1->setWidgetResizable(false);
  // A picture smaller than the viewport sits at the top-left corner instead of being centred.
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The area accepts focus by both Tab and click, so it appears in the keyboard order and can be
  // scrolled with the keys.
  ScrollBox1->setFocusPolicy(Qt::StrongFocus);
  ScrollBox1->horizontalScrollBar()->setTracking(true);
  ScrollBox1->verticalScrollBar()->setTracking(true);
  // The view draws from the window's canvas_. setWidget makes the scroll area its owner, even
  // though it is created without a parent.
  Image2 = new PictureView(canvas_, BlankPictureSize);
  Image2->setObjectName(QStringLiteral("Image2"));
  ScrollBox1->setWidget(Image2);
  // Two rows of buttons, at y 616 and 640, with columns 96 pixels apart and 97-pixel buttons.
  Button13 = AddButton(this, "Button13", QStringLiteral("Wczytaj rozkład"), 376, 616, 97);
  Button14 = AddButton(this, "Button14", QStringLiteral("Zapisz rozkład"), 472, 616, 97);
  Button15 = AddButton(this, "Button15", QStringLiteral("Eksport do sym."), 376, 640, 97);
  Button16 = AddButton(this, "Button16", QStringLiteral("Zapisz wykres"), 472, 640, 97);
  // At the end of the first row, at the rows' pitch of 96 pixels; at the designed width it ends
  // 24 pixels short of the graph area's right edge.
  Button18 = AddButton(this, "Button18", QStringLiteral("Sprawdź rozkład"), 568, 616, 97);
}

void TForm1::SetFocusOrder() {
  // The keyboard order goes panel by panel: each list, then its fields and buttons, then the graph
  // area and the file buttons. Image1 is not in it.
  const QList<QWidget*> order = {
      ListBox1,     Edit1,        Edit3,    Edit4,     ComboBox1,  Edit2,    Edit5,     Button1,
      Button2,      Button3,      Button4,  ListBox2,  Edit6,      Edit7,    Edit8,     Edit9,
      RadioButton1, RadioButton2, Edit10,   Button5,   Button6,    Button7,  Button8,   Edit11,
      ListBox3,     Edit12,       Edit13,   Edit14,    Edit15,     Edit16,   CheckBox1, Edit17,
      Edit18,       Edit19,       Edit20,   Edit21,    Edit22,     Edit23,   Edit24,    Edit25,
      Edit26,       Edit27,       Edit28,   Button9,   Button10,   Button11, Button12,  Edit29,
      CheckBox2,    CheckBox3,    Button17, CheckBox4, ScrollBox1, Button13, Button14,  Button15,
      Button16,     Button18};
  // setTabOrder links consecutive pairs: ListBox1 to Edit1, Edit1 to Edit3, and so on. Fifty-eight
  // widgets take 57 calls.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace lumo
