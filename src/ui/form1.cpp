#include "ui/form1.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <memory>

#include "graph/redraw_graph.h"
#include "render/fonts.h"
#include "ui/colour_swatch.h"
#include "ui/field_hints.h"
#include "ui/handler_guard.h"
#include "ui/panel_fields.h"
#include "ui/picture_view.h"
#include "ui/qt_dialogs.h"
#include "ui/record_list.h"

namespace lumo {
namespace {

constexpr QSize DesignedClientSize(696, 673);
// The graph area keeps this much of the client area free to its right and below it.
constexpr int GraphRightMargin = 383;
constexpr int GraphBottomMargin = 96;

}  // namespace

TForm1::TForm1(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(std::move(dialogs)), canvas_(BlankPictureSize) {
  if (!dialogs_) dialogs_ = std::make_unique<QtDialogs>(this);
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Lumo " LUMO_VERSION "v"));
  setFont(ProgramFont());

  CreateCategoryPanel();
  CreateDirectionPanel();
  CreateTrainPanel();
  categoryFields_ = std::make_unique<const PanelFields<TCategory>>(*this);
  directionFields_ = std::make_unique<const PanelFields<TDirection>>(*this);
  trainFields_ = std::make_unique<const PanelFields<TTrain>>(*this);
  CreateGraphArea();
  SetFocusOrder();
  ConnectHandlers();
  ApplyFieldHints(*this);

  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, DesignedClientSize,
                                    screen->availableGeometry()));
  } else {
    resize(DesignedClientSize);
  }
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  Image1->SetFillColour(0);
}

void TForm1::FormResize() {
  // Below 383 x 96 the graph area shrinks to nothing and the buttons follow its real height.
  const int graphWidth = std::max(0, width() - GraphRightMargin);
  const int graphHeight = std::max(0, height() - GraphBottomMargin);
  ScrollBox1->resize(graphWidth, graphHeight);
  const int height = ScrollBox1->height();
  Button13->move(Button13->x(), height + 39);
  Button14->move(Button14->x(), height + 39);
  Button15->move(Button15->x(), height + 63);
  Button16->move(Button16->x(), height + 63);
  // "Sprawdź rozkład" stands at the end of the first row.
  Button18->move(Button18->x(), height + 39);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormResize();
}

void TForm1::ConnectHandlers() {
  // Each handler with what it makes, named in the message of running out of memory.
  const auto connectButton = [this](QPushButton* button, void (TForm1::*handler)(),
                                    const QString& making) {
    connect(button, &QPushButton::clicked, this, [this, handler, making] {
      RunHandler(*dialogs_, making, [this, handler] {
        // The rows still to be drawn are drawn from the timetable as it is, before it changes.
        canvas_.CompletePicture();
        (this->*handler)();
      });
    });
  };
  const QString graph = QStringLiteral(" i wykres ruchu");
  connectButton(Button1, &TForm1::Button1Click, QStringLiteral("nowa kategoria") + graph);
  connectButton(Button2, &TForm1::Button2Click, QStringLiteral("zmieniona kategoria") + graph);
  connectButton(Button3, &TForm1::Button3Click, QStringLiteral("pola kategorii"));
  connectButton(Button4, &TForm1::Button4Click, QStringLiteral("wykres ruchu"));
  connectButton(Button5, &TForm1::Button5Click, QStringLiteral("nowy kierunek") + graph);
  connectButton(Button6, &TForm1::Button6Click, QStringLiteral("zmieniony kierunek") + graph);
  connectButton(Button7, &TForm1::Button7Click, QStringLiteral("pola kierunku"));
  connectButton(Button8, &TForm1::Button8Click, QStringLiteral("wykres ruchu"));
  connectButton(Button9, &TForm1::Button9Click, QStringLiteral("nowy pociąg") + graph);
  connectButton(Button10, &TForm1::Button10Click, QStringLiteral("zmieniony pociąg") + graph);
  connectButton(Button11, &TForm1::Button11Click, QStringLiteral("pola pociągu"));
  connectButton(Button12, &TForm1::Button12Click, QStringLiteral("wykres ruchu"));
  connectButton(Button13, &TForm1::Button13Click, QStringLiteral("wczytywany rozkład") + graph);
  connectButton(Button14, &TForm1::Button14Click, QStringLiteral("zapisywany plik rozkładu"));
  connectButton(Button15, &TForm1::Button15Click, QStringLiteral("rozkład jazdy dla symulatora"));
  connectButton(Button16, &TForm1::Button16Click, QStringLiteral("zapisywany plik wykresu"));
  connectButton(Button17, &TForm1::Button17Click, QStringLiteral("wykres ruchu"));
  connectButton(Button18, &TForm1::Button18Click, QStringLiteral("lista problemów rozkładu"));
  connect(Image1, &ColourSwatch::clicked, this, [this] {
    RunHandler(*dialogs_, QStringLiteral("kolor kategorii"), [this] { Image1Click(); });
  });
}

void TForm1::Redraw() {
  // The outline points at trains by their place in the list, which a change may have moved.
  Image2->ClearOutline();
  try {
    // The rows in view at once, the others when they are shown or the window is idle.
    const QScrollBar* rows = ScrollBox1->verticalScrollBar();
    auto redraw = std::make_shared<RepeatedRedraw>(timetable_);
    canvas_.DrawInPart(rows->value(), rows->value() + ScrollBox1->viewport()->height(),
                       [this, redraw] { redraw->Run(canvas_); });
  } catch (...) {
    Image2->PictureChanged();
    ShowProblems();
    throw;
  }
  Image2->PictureChanged();
  ShowProblems();
}

void TForm1::RefillListBoxes() {
  ListBox1->RecordsReplaced();
  ListBox2->RecordsReplaced();
  ListBox3->RecordsReplaced();
}

}  // namespace lumo
