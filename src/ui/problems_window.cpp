#include "ui/problems_window.h"

#include <QCloseEvent>
#include <QHeaderView>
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

constexpr QSize InitialSize(860, 320);
constexpr int AboutWidth = 150;
constexpr int StopsExportWidth = 120;

QString SummaryText(const std::vector<Finding>& findings) {
  if (findings.empty()) return QStringLiteral("Nie znaleziono problemów.");
  const auto stopping = std::count_if(findings.begin(), findings.end(),
                                      [](const Finding& f) { return f.StopsExport; });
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
  header->setStretchLastSection(false);
  header->setSectionResizeMode(ProblemsModel::Message, QHeaderView::Stretch);
  header->resizeSection(ProblemsModel::About, AboutWidth);
  header->resizeSection(ProblemsModel::StopsExport, StopsExportWidth);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Summary);
  layout->addWidget(List, 1);

  connect(List, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit FindingChosen(static_cast<std::size_t>(index.row()));
  });
  resize(InitialSize);
  ShowFindings({}, {}, {});
}

void ProblemsWindow::ShowFindings(std::vector<Finding> findings, QStringList categoryLabels,
                                  QStringList directionLabels) {
  QScrollBar* scroll = List->verticalScrollBar();
  const int place = scroll->value();
  Summary->setText(SummaryText(findings));
  Rows->SetFindings(std::move(findings), std::move(categoryLabels), std::move(directionLabels));
  // A fix usually removes one row: the planner goes on where the list was.
  if (place > 0) {
    List->doItemsLayout();
    scroll->setValue(place);
  }
}

const std::vector<Finding>& ProblemsWindow::Findings() const {
  return Rows->Findings();
}

void ProblemsWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

void ProblemsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace lumo
