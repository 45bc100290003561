/*
 * Builds the findings window: a summary label, a single-selection list without branches over a
 * ProblemsModel, and a label with the message of the current row. Activating a row emits
 * FindingChosen with its row number, and moving the cursor refills Detail from the model's Message
 * column. ShowFindings rewrites the summary and the model and then restores the vertical scroll
 * position. Closing the window, by its frame or by Escape, emits Closed.
 */
#include "ui/problems_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "render/fonts.h"
#include "ui/problems_model.h"

namespace lumo {
namespace {

// The starting size and the fixed widths of the first and last columns; the Message column takes
// the rest of the width.
constexpr QSize InitialSize(900, 340);
constexpr int AboutWidth = 130;
constexpr int StopsExportWidth = 115;

QString SummaryText(const std::vector<Finding>& findings) {
  if (findings.empty()) return QStringLiteral("Nie znaleziono problemów.");
  const auto stopping = std::count_if(findings.begin(), findings.end(),
                                      [](const Finding& f) { return f.StopsExport; });
  // %1 counts all findings and %2 those with StopsExport set: 5 findings of which 2 stop the
  // export give "Problemy: 5, w tym zatrzymujące eksport: 2."
  return QStringLiteral(
             "Problemy: %1, w tym zatrzymujące eksport: %2. Dwukrotne kliknięcie wiersza "
             "zaznacza wpis na liście i pokazuje go na wykresie.")
      .arg(static_cast<qulonglong>(findings.size()))
      .arg(static_cast<qlonglong>(stopping));
}

}  // namespace

ProblemsWindow::ProblemsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ProblemsWindow"));
  setWindowTitle(QStringLiteral("Problemy w rozkładzie"));
  setFont(ProgramFont());

  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("ProblemsSummary"));
  Summary->setWordWrap(true);

  Rows = new ProblemsModel(this);
  List = new QTreeView(this);
  List->setObjectName(QStringLiteral("ProblemsList"));
  List->setAccessibleName(QStringLiteral("Problemy w rozkładzie"));
  List->setModel(Rows);
  List->setRootIsDecorated(false);
  List->setItemsExpandable(false);
  List->setUniformRowHeights(true);
  List->setAllColumnsShowFocus(true);
  List->setAlternatingRowColors(true);
  List->setSelectionBehavior(QAbstractItemView::SelectRows);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  List->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QHeaderView* header = List->header();
  // With the last section not stretched, the Message column alone takes up changes of the window's
  // width.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(ProblemsModel::Message, QHeaderView::Stretch);
  header->resizeSection(ProblemsModel::About, AboutWidth);
  header->resizeSection(ProblemsModel::StopsExport, StopsExportWidth);

  // A message too long for its column is read here whole.
  Detail = new QLabel(this);
  Detail->setObjectName(QStringLiteral("ProblemsDetail"));
  Detail->setWordWrap(true);
  Detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Two lines high at least, even while it is empty.
  Detail->setMinimumHeight(2 * Detail->fontMetrics().lineSpacing());
  Detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Summary);
  // The stretch factor 1 makes only the list grow with the window; the labels keep their height.
  layout->addWidget(List, 1);
  layout->addWidget(Detail);

  connect(List, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    // The view sits straight on the model, with no sorting or filtering, so the row number is the
    // index into Findings().
    if (index.isValid()) emit FindingChosen(static_cast<std::size_t>(index.row()));
  });
  connect(
      List->selectionModel(), &QItemSelectionModel::currentChanged, this,
      [this](const QModelIndex& current) {
        // Read through the model, so Detail holds the same text as the Message column.
        Detail->setText(current.isValid()
                            ? Rows->index(current.row(), ProblemsModel::Message).data().toString()
                            : QString());
      });
  resize(InitialSize);
  // Starts with no findings, which shows "Nie znaleziono problemów.".
  ShowFindings({}, {}, {});
}

void ProblemsWindow::ShowFindings(std::vector<Finding> findings, QStringList categoryLabels,
                                  QStringList directionLabels) {
  QScrollBar* scroll = List->verticalScrollBar();
  // Taken before the model reset throws away the view's rows.
  const int place = scroll->value();
  Summary->setText(SummaryText(findings));
  Rows->SetFindings(std::move(findings), std::move(categoryLabels), std::move(directionLabels));
  Detail->clear();
  // A fix usually removes one row: the planner goes on where the list was.
  if (place > 0) {
    // Lays out the new rows at once, so the scroll bar has its new range before the old value is
    // set; a value beyond that range is clamped by the scroll bar.
    List->doItemsLayout();
    scroll->setValue(place);
  }
}

const std::vector<Finding>& ProblemsWindow::Findings() const {
  return Rows->Findings();
}

void ProblemsWindow::closeEvent(QCloseEvent* event) {
  // Closed is emitted after the base class has handled the close event.
  QWidget::closeEvent(event);
  emit Closed();
}

void ProblemsWindow::keyPressEvent(QKeyEvent* event) {
  // Escape goes through close(), so closeEvent runs and Closed is emitted.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace lumo
