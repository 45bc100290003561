#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "check/timetable_check.h"

namespace lumo {

// The findings of the timetable as rows of a table: what each is about, its message, and whether
// it stops the simulator export. Texts are made only for the rows a view asks for, so that a
// timetable with thousands of findings is shown at once.
class ProblemsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { About, Message, StopsExport, ColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  // Replaces the rows. The labels are those of the category and direction list boxes, which name
  // the record a finding about a category or a direction is about.
  void SetFindings(std::vector<Finding> findings, QStringList categoryLabels,
                   QStringList directionLabels);
  const std::vector<Finding>& Findings() const { return findings_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // "Pociąg 3101", "Kategoria Os", "Kierunek Kalinów".
  QString AboutText(const Finding& finding) const;

 private:
  std::vector<Finding> findings_;
  QStringList categoryLabels_;
  QStringList directionLabels_;
};

}  // namespace lumo
