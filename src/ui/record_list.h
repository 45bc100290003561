#pragma once

#include <QListView>
#include <QModelIndex>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "io/codec.h"
#include "model/fields.h"

namespace lumo {

// Where a list box's entries come from: one list of records, entry i the label of record i.
class EntryLabels {
 public:
  // Pixels per Windows-1250 byte.
  using Advances = std::array<int, 256>;

  virtual ~EntryLabels() = default;
  virtual std::size_t Count() const = 0;
  virtual QString Text(std::size_t row) const = 0;
  // The sum of the advances of the label's characters: about its width, without the cost of
  // laying it out.
  virtual int RoughWidth(std::size_t row, const Advances& advances) const = 0;
};

int SumOfAdvances(std::string_view label, const EntryLabels::Advances& advances);

template <typename Record>
class RecordLabels final : public EntryLabels {
 public:
  explicit RecordLabels(const std::vector<Record>& records) : records_(records) {}

  std::size_t Count() const override { return records_.size(); }
  QString Text(std::size_t row) const override { return FromWin1250(ListLabel(records_[row])); }
  int RoughWidth(std::size_t row, const Advances& advances) const override {
    return SumOfAdvances(ListLabel(records_[row]), advances);
  }

 private:
  const std::vector<Record>& records_;
};

class EntryModel;

// A panel's list box: one entry for each record of its list, the record's label, made only when
// the entry is shown. A list of 100,000 records is shown at once, as no item is kept for each.
//
// The list box is told of each change after the list has made it. One entry can be selected,
// as in a list widget; the keys move through the entries as they do there.
class RecordList final : public QListView {
  Q_OBJECT

 public:
  explicit RecordList(QWidget* parent = nullptr);
  ~RecordList() override;

  // The records whose labels the list box shows; they must outlive it.
  template <typename Record>
  void ShowLabelsOf(const std::vector<Record>& records) {
    SetLabels(std::make_unique<RecordLabels<Record>>(records));
  }

  // The list has a new record at its end; the selection stays.
  void RecordAppended();
  // The record at row was replaced; the selection stays.
  void RecordChanged(int row);
  // The record at row was removed; the entries after it move up.
  void RecordRemoved(int row);
  // The whole list was replaced; nothing is selected.
  void RecordsReplaced();

  int Count() const;
  QModelIndex EntryIndex(int row) const;
  // The selected entry, the last one if several are, or -1.
  int SelectedRow() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  class EntryDelegate;

  void SetLabels(std::unique_ptr<const EntryLabels> labels);
  // The entry whose label is about the widest, which gives every entry its size: the entries
  // are one line each, so one size serves all, and the list is laid out without measuring each.
  QModelIndex WidestEntry();
  void MeasureAdvances();

  EntryModel* model_ = nullptr;
  EntryLabels::Advances advances_{};
  int widestRow_ = -1;  // -1: none, or not known until measured
  int widestWidth_ = 0;
  bool widestKnown_ = true;
};

}  // namespace lumo
