/*
 * Presents a list of findings as a flat Qt table model of three columns and builds each cell's
 * text on request from the stored findings and the labels passed with them. SetFindings replaces
 * the findings and both label lists inside one model reset, so views drop their old rows and
 * indexes.
 */
#include "ui/problems_model.h"

#include <QBrush>
#include <QColor>

#include "io/codec.h"

namespace lumo {
namespace {

// A position beyond the labels gives an empty string, so the row still shows its kind word, for
// example "Kategoria ".
QString LabelAt(const QStringList& labels, std::size_t position) {
  return position < static_cast<std::size_t>(labels.size())
             ? labels[static_cast<qsizetype>(position)]
             : QString();
}

}  // namespace

void ProblemsModel::SetFindings(std::vector<Finding> findings, QStringList categoryLabels,
                                QStringList directionLabels) {
  beginResetModel();
  findings_ = std::move(findings);
  categoryLabels_ = std::move(categoryLabels);
  directionLabels_ = std::move(directionLabels);
  endResetModel();
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
  // Children of a valid index get no rows, which keeps the model a flat table.
  return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QString ProblemsModel::AboutText(const Finding& finding) const {
  // Categories and directions are named by their list label; a train is named by its own number.
  switch (finding.Record) {
    case RecordKind::Category:
      return QStringLiteral("Kategoria ") + LabelAt(categoryLabels_, finding.Position);
    case RecordKind::Direction:
      return QStringLiteral("Kierunek ") + LabelAt(directionLabels_, finding.Position);
    case RecordKind::Train:
      break;
  }
  return QStringLiteral("Pociąg ") + FromWin1250(finding.Number);
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
  // A row past the current findings gives an empty value.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Finding& finding = findings_[static_cast<std::size_t>(index.row())];
  const auto column = static_cast<Column>(index.column());
  if (role == Qt::DisplayRole) {
    switch (column) {
      case About:
        return AboutText(finding);
      case Message:
        return FromWin1250(finding.Message);
      case StopsExport:
        return finding.StopsExport ? QStringLiteral("tak") : QStringLiteral("nie");
      case ColumnCount:
        break;
    }
  }
  // A long message is cut at the column's edge; pointing at it shows it whole.
  if (role == Qt::ToolTipRole && column == Message) return FromWin1250(finding.Message);
  // Only a finding that stops the export has its "tak" coloured dark red; "nie" keeps the view's
  // colour.
  if (role == Qt::ForegroundRole && column == StopsExport && finding.StopsExport) {
    return QBrush(QColor(0xB0, 0x00, 0x00));
  }
  return {};
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (static_cast<Column>(section)) {
    case About:
      return QStringLiteral("Dotyczy");
    case Message:
      return QStringLiteral("Opis");
    case StopsExport:
      return QStringLiteral("Zatrzymuje eksport");
    case ColumnCount:
      break;
  }
  return {};
}

}  // namespace lumo
