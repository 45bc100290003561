#pragma once

#include <QWidget>
#include <memory>

#include "model/records.h"
#include "platform/qimage_canvas.h"
#include "ui/dialogs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace lumo {

class ColourSwatch;
class PictureView;

// The program's one window: the category, direction and train panels on the left, the traffic
// graph with its four file buttons on the right. It owns the timetable being edited.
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
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Image1Click();
  // Direction panel.
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  // Train panel, and deleting all trains.
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button17Click();
  // Load, save, simulator export, graph bitmap.
  void Button13Click();
  void Button14Click();
  void Button15Click();
  void Button16Click();

  TCategory PanelToCategory() const;
  void CategoryToPanel(const TCategory& category);
  TDirection PanelToDirection() const;
  void DirectionToPanel(const TDirection& direction);
  TTrain PanelToTrain() const;
  void TrainToPanel(const TTrain& train);

  // The controls, named as the window's parts are.
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QListWidget* ListBox3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QLineEdit* Edit12 = nullptr;
  QLineEdit* Edit13 = nullptr;
  QLineEdit* Edit14 = nullptr;
  QLineEdit* Edit15 = nullptr;
  QLineEdit* Edit16 = nullptr;
  QLineEdit* Edit17 = nullptr;
  QLineEdit* Edit18 = nullptr;
  QLineEdit* Edit19 = nullptr;
  QLineEdit* Edit20 = nullptr;
  QLineEdit* Edit21 = nullptr;
  QLineEdit* Edit22 = nullptr;
  QLineEdit* Edit23 = nullptr;
  QLineEdit* Edit24 = nullptr;
  QLineEdit* Edit25 = nullptr;
  QLineEdit* Edit26 = nullptr;
  QLineEdit* Edit27 = nullptr;
  QLineEdit* Edit28 = nullptr;
  QLineEdit* Edit29 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  ColourSwatch* Image1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;
  QPushButton* Button11 = nullptr;
  QPushButton* Button12 = nullptr;
  QPushButton* Button13 = nullptr;
  QPushButton* Button14 = nullptr;
  QPushButton* Button15 = nullptr;
  QPushButton* Button16 = nullptr;
  QPushButton* Button17 = nullptr;
  QLabel* Label13 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  PictureView* Image2 = nullptr;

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
  // Empties the three list boxes and fills them with the labels of the records.
  void RefillListBoxes();

  std::unique_ptr<Dialogs> dialogs_;
  Timetable timetable_;
  QImageCanvas canvas_;
};

}  // namespace lumo
