#pragma once

#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "model/records.h"
#include "render/qimage_canvas.h"
#include "ui/dialogs.h"
#include "ui/picture_view.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace lumo {

class ColourSwatch;
class ProblemsWindow;
class RecordList;
template <typename Record>
class PanelFields;

// The program's main window: the category, direction and train panels on the left, the traffic
// graph with its file buttons on the right. It owns the timetable being edited, and the window
// that lists the timetable's problems.
//
// The handlers below may throw LumoError; the buttons run them through RunHandler, which shows
// the message and keeps whatever the handler had changed.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // Without dialogs the window uses the platform's standard ones.
  explicit TForm1(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  const Timetable& Lists() const { return timetable_; }
  const QImageCanvas& GraphCanvas() const { return canvas_; }

  void FormCreate();
  void FormResize();

  // Category panel: add, change, show, delete; the colour swatch.
  void Button1Click();  // "Dodaj" category
  void Button2Click();  // "Zmień" category
  void Button3Click();  // "Pokaż" category
  void Button4Click();  // "Usuń" category
  void Image1Click();   // category colour
  // Direction panel.
  void Button5Click();  // "Dodaj" direction
  void Button6Click();  // "Zmień" direction
  void Button7Click();  // "Pokaż" direction
  void Button8Click();  // "Usuń" direction
  // Train panel, and deleting all trains.
  void Button9Click();   // "Dodaj" train
  void Button10Click();  // "Zmień" train
  void Button11Click();  // "Pokaż" train
  void Button12Click();  // "Usuń" train
  void Button17Click();  // "Usuń wsz."
  // Load, save, simulator export, graph bitmap.
  void Button13Click();  // "Wczytaj rozkład"
  void Button14Click();  // "Zapisz rozkład"
  void Button15Click();  // "Eksport do sym."
  void Button16Click();  // "Zapisz wykres"
  // The timetable's problems.
  void Button18Click();  // "Sprawdź rozkład"

  TCategory PanelToCategory() const;
  void CategoryToPanel(const TCategory& category);
  TDirection PanelToDirection() const;
  void DirectionToPanel(const TDirection& direction);
  TTrain PanelToTrain() const;
  void TrainToPanel(const TTrain& train);

  // The controls, named as the window's parts are.
  QGroupBox* GroupBox1 = nullptr;        // "Kategorie pociągów": the category panel
  QGroupBox* GroupBox2 = nullptr;        // "Kierunki": the direction panel
  QGroupBox* GroupBox3 = nullptr;        // "Pociągi": the train panel
  RecordList* ListBox1 = nullptr;        // the categories
  RecordList* ListBox2 = nullptr;        // the directions
  RecordList* ListBox3 = nullptr;        // the trains
  QLineEdit* Edit1 = nullptr;            // category abbreviation ("skrót:")
  QLineEdit* Edit2 = nullptr;            // delay probability ("pr.opóźn.:")
  QLineEdit* Edit3 = nullptr;            // stop numbers ("numery przystanków:")
  QLineEdit* Edit4 = nullptr;            // arrival probability ("pr.przyj.:")
  QLineEdit* Edit5 = nullptr;            // maximum delay ("maks. op.:")
  QLineEdit* Edit6 = nullptr;            // direction abbreviation ("skrót:")
  QLineEdit* Edit7 = nullptr;            // tracks ("tory:")
  QLineEdit* Edit8 = nullptr;            // total run times ("całkow.:")
  QLineEdit* Edit9 = nullptr;            // run times to the nearest block ("najbliższ. odstępu:")
  QLineEdit* Edit10 = nullptr;           // distance ("odl.:")
  QLineEdit* Edit11 = nullptr;           // exit signal ("sem. wyj.:")
  QLineEdit* Edit12 = nullptr;           // train from ("skąd:")
  QLineEdit* Edit13 = nullptr;           // train to ("do*:")
  QLineEdit* Edit14 = nullptr;           // days ("dni:")
  QLineEdit* Edit15 = nullptr;           // arrival time ("prz.:")
  QLineEdit* Edit16 = nullptr;           // departure time ("odj.*:")
  QLineEdit* Edit17 = nullptr;           // previous number in the cycle ("numer poprz. z obiegu*:")
  QLineEdit* Edit18 = nullptr;           // interval ("odstęp czasowy*:")
  QLineEdit* Edit19 = nullptr;           // train category ("skrót kat.:")
  QLineEdit* Edit20 = nullptr;           // train kind ("rodzaj:")
  QLineEdit* Edit21 = nullptr;           // train number ("numer:")
  QLineEdit* Edit22 = nullptr;           // track ("tor*:")
  QLineEdit* Edit23 = nullptr;           // relation ("relacja:")
  QLineEdit* Edit24 = nullptr;           // departing category ("skrót kat*.:")
  QLineEdit* Edit25 = nullptr;           // departing kind ("rodzaj*:")
  QLineEdit* Edit26 = nullptr;           // departing number ("numer*:")
  QLineEdit* Edit27 = nullptr;           // departing track ("tor*:")
  QLineEdit* Edit28 = nullptr;           // departing relation ("relacja*:")
  QLineEdit* Edit29 = nullptr;           // composition ("zestawienie:")
  QComboBox* ComboBox1 = nullptr;        // category kind
  ColourSwatch* Image1 = nullptr;        // category colour swatch ("kolor w rozkł.:")
  QRadioButton* RadioButton1 = nullptr;  // direction on the left ("z lewej")
  QRadioButton* RadioButton2 = nullptr;  // direction on the right ("z prawej")
  QCheckBox* CheckBox1 = nullptr;        // train ends its run ("kończy bieg")
  QCheckBox* CheckBox2 = nullptr;        // train from a siding ("z boczn.")
  QCheckBox* CheckBox3 = nullptr;        // train to a siding ("do boczn.")
  QCheckBox* CheckBox4 = nullptr;        // arms "Usuń wsz."
  QPushButton* Button1 = nullptr;        // "Dodaj" category
  QPushButton* Button2 = nullptr;        // "Zmień" category
  QPushButton* Button3 = nullptr;        // "Pokaż" category
  QPushButton* Button4 = nullptr;        // "Usuń" category
  QPushButton* Button5 = nullptr;        // "Dodaj" direction
  QPushButton* Button6 = nullptr;        // "Zmień" direction
  QPushButton* Button7 = nullptr;        // "Pokaż" direction
  QPushButton* Button8 = nullptr;        // "Usuń" direction
  QPushButton* Button9 = nullptr;        // "Dodaj" train
  QPushButton* Button10 = nullptr;       // "Zmień" train
  QPushButton* Button11 = nullptr;       // "Pokaż" train
  QPushButton* Button12 = nullptr;       // "Usuń" train
  QPushButton* Button13 = nullptr;       // "Wczytaj rozkład"
  QPushButton* Button14 = nullptr;       // "Zapisz rozkład"
  QPushButton* Button15 = nullptr;       // "Eksport do sym."
  QPushButton* Button16 = nullptr;       // "Zapisz wykres"
  QPushButton* Button17 = nullptr;       // "Usuń wsz.": delete all trains
  QPushButton* Button18 = nullptr;       // "Sprawdź rozkład"
  QLabel* Label13 = nullptr;             // "WYKRES RUCHU"
  QScrollArea* ScrollBox1 = nullptr;     // the graph area
  PictureView* Image2 = nullptr;         // the traffic graph
  // "Problemy w rozkładzie", made by the first "Sprawdź rozkład"; null until then.
  ProblemsWindow* Problems = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateCategoryPanel();
  void CreateDirectionPanel();
  void CreateTrainPanel();
  void CreateGraphArea();
  void SetFocusOrder();
  void ConnectHandlers();

  // Redraws the graph from the lists and shows it; on a failure the part drawn is shown and the
  // error passed on.
  void Redraw();
  // Tells the three list boxes that their lists were replaced.
  void RefillListBoxes();

  // While the problems window is open, gives it the findings of the lists as they are now.
  void ShowProblems();
  // Selects the record of a finding of the problems window in its list box, and shows the
  // finding's time and trains on the graph.
  void ShowFinding(std::size_t finding);
  // The frames around the legs the graph draws for a train.
  std::vector<OutlineFrame> TrainOutline(std::size_t train, bool dashed) const;
  // Scrolls the graph area so that a point of the picture stands in its middle, as far as the
  // picture reaches; a coordinate left out keeps its scroll bar where it is.
  void ScrollGraphTo(std::optional<int> x, std::optional<int> y);

  std::unique_ptr<Dialogs> dialogs_;
  // The controls of each panel's fields, found once the panels stand.
  std::unique_ptr<const PanelFields<TCategory>> categoryFields_;
  std::unique_ptr<const PanelFields<TDirection>> directionFields_;
  std::unique_ptr<const PanelFields<TTrain>> trainFields_;
  Timetable timetable_;
  QImageCanvas canvas_;
};

}  // namespace lumo
