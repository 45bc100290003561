/*
 * Shows a list of records in a list view through a model that builds each entry's text only when
 * asked, from an EntryLabels source, and gives every entry the size of one measured entry. The
 * owner changes its records first, then calls RecordAppended, RecordChanged, RecordRemoved or
 * RecordsReplaced. Each of these passes the change to the model, which updates its own row count,
 * and then keeps, adjusts or drops the cached widest row. The delegate asks WidestEntry for that
 * row whenever a size is needed. WidestEntry rescans only when the cache was dropped, summing
 * per-byte advances measured from the font at construction and again on each font change.
 */
#include "ui/record_list.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>

namespace lumo {

// Each char is cast to unsigned char so that bytes 128 to 255 index the table rather than going
// negative; for example, a label of two bytes with advances 7 and 8 gives 15.
int SumOfAdvances(std::string_view label, const EntryLabels::Advances& advances) {
  int width = 0;
  for (const char byte : label) width += advances[static_cast<unsigned char>(byte)];
  return width;
}

namespace {

// Stands in until SetLabels is called, so the model starts with zero rows and never holds a null
// labels_.
class NoLabels final : public EntryLabels {
 public:
  std::size_t Count() const override { return 0; }
  QString Text(std::size_t) const override { return {}; }
  int RoughWidth(std::size_t, const Advances&) const override { return 0; }
};

}  // namespace

// The entries as the rows of a list model. It keeps its own count of rows, so that it can be told
// of a change after the list has made it; until then it goes on showing the rows it knew, and a
// row that the list no longer has shows nothing.
class EntryModel final : public QAbstractListModel {
 public:
  explicit EntryModel(QObject* parent)
      : QAbstractListModel(parent), labels_(std::make_unique<NoLabels>()) {}

  const EntryLabels& Labels() const { return *labels_; }

  // The reset makes the view drop every old index before labels_ is replaced, and rows_ is read
  // again from the new labels.
  void SetLabels(std::unique_ptr<const EntryLabels> labels) {
    beginResetModel();
    labels_ = std::move(labels);
    rows_ = RowsOfList();
    endResetModel();
  }

  // Inserts only the rows from the old count up to the list's new count; for example, with rows_ 3
  // and a list of 5, rows 3 and 4 are inserted. A list that did not grow changes nothing.
  void Appended() {
    const int rows = RowsOfList();
    if (rows <= rows_) return;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  }

  void Changed(int row) {
    if (row < 0 || row >= rows_) return;
    emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::EditRole});
  }

  // Only decrements rows_ and does not read the list, which must already be one record shorter.
  void Removed(int row) {
    if (row < 0 || row >= rows_) return;
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
  }

  void Reset() {
    beginResetModel();
    rows_ = RowsOfList();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : rows_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    // Between a change to the list and its notification, rows_ can exceed Count; such rows give an
    // empty value.
    if (row >= labels_->Count()) return {};
    return labels_->Text(row);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  }

 private:
  int RowsOfList() const {
    // Qt rows are int, so a larger count is clamped to INT_MAX.
    return static_cast<int>(std::min<std::size_t>(labels_->Count(), INT_MAX));
  }

  std::unique_ptr<const EntryLabels> labels_;
  int rows_ = 0;
};

// Entries drawn as a list widget draws its items; all of them the size of the widest.
class RecordList::EntryDelegate final : public QStyledItemDelegate {
 public:
  explicit EntryDelegate(RecordList& list) : QStyledItemDelegate(&list), list_(list) {}

  // Every index gets the hint of the widest entry. With no widest entry, as in an empty list, the
  // index that was asked for is used.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QModelIndex widest = list_.WidestEntry();
    return QStyledItemDelegate::sizeHint(option, widest.isValid() ? widest : index);
  }

 private:
  RecordList& list_;
};

RecordList::RecordList(QWidget* parent) : QListView(parent), model_(new EntryModel(this)) {
  setModel(model_);
  setItemDelegate(new EntryDelegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The view then asks the delegate for one size, not for the size of each entry.
  setUniformItemSizes(true);
  // The advances must be filled before the first WidestEntry scan uses them.
  MeasureAdvances();
}

RecordList::~RecordList() = default;

void RecordList::SetLabels(std::unique_ptr<const EntryLabels> labels) {
  model_->SetLabels(std::move(labels));
  // New labels make the cached widest row meaningless, so the next size request rescans.
  widestKnown_ = false;
}

// Only the new rows are compared with the cached widest row. If the cache is already dropped,
// nothing is measured here, because the next WidestEntry rescans everything anyway.
void RecordList::RecordAppended() {
  const int before = model_->rowCount();
  model_->Appended();
  if (!widestKnown_) return;
  for (int row = before; row < model_->rowCount(); ++row) {
    const int width = model_->Labels().RoughWidth(static_cast<std::size_t>(row), advances_);
    if (widestRow_ < 0 || width > widestWidth_) {
      widestRow_ = row;
      widestWidth_ = width;
    }
  }
}

void RecordList::RecordChanged(int row) {
  model_->Changed(row);
  if (!widestKnown_ || row < 0 || row >= model_->rowCount()) return;
  const int width = model_->Labels().RoughWidth(static_cast<std::size_t>(row), advances_);
  // A row at least as wide as the widest takes its place. If the widest row itself became
  // narrower, the cache is dropped.
  if (widestRow_ < 0 || width >= widestWidth_) {
    widestRow_ = row;
    widestWidth_ = width;
  } else if (row == widestRow_) {
    widestKnown_ = false;  // it became narrower: another may be the widest now
  }
}

void RecordList::RecordRemoved(int row) {
  model_->Removed(row);
  // Removing the widest row forces a rescan, and removing a row before it shifts it up; for
  // example, a widest row of 5 becomes 4 when row 2 is removed.
  if (row == widestRow_) {
    widestKnown_ = false;
  } else if (row < widestRow_) {
    --widestRow_;
  }
}

void RecordList::RecordsReplaced() {
  model_->Reset();
  widestKnown_ = false;
}

int RecordList::Count() const {
  return model_->rowCount();
}

QModelIndex RecordList::EntryIndex(int row) const {
  return model_->index(row, 0);
}

// Returns the highest selected row, or -1 when the selection is empty.
int RecordList::SelectedRow() const {
  int selected = -1;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
    selected = std::max(selected, index.row());
  }
  return selected;
}

void RecordList::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    MeasureAdvances();
    widestKnown_ = false;
  }
}

// The scan covers only the rows both the labels and the model have, so it never indexes past
// either. Ties keep the earlier row, and an empty list gives an invalid index.
QModelIndex RecordList::WidestEntry() {
  if (!widestKnown_) {
    widestRow_ = -1;
    widestWidth_ = 0;
    const EntryLabels& labels = model_->Labels();
    const int rows = static_cast<int>(
        std::min<std::size_t>(labels.Count(), static_cast<std::size_t>(model_->rowCount())));
    for (int row = 0; row < rows; ++row) {
      const int width = labels.RoughWidth(static_cast<std::size_t>(row), advances_);
      if (widestRow_ < 0 || width > widestWidth_) {
        widestRow_ = row;
        widestWidth_ = width;
      }
    }
    widestKnown_ = true;
  }
  return widestRow_ >= 0 ? model_->index(widestRow_) : QModelIndex();
}

// Measures each of the 256 bytes by decoding it alone from Windows-1250 and taking the font's
// advance for the result.
void RecordList::MeasureAdvances() {
  const QFontMetrics metrics(font());
  for (int byte = 0; byte < 256; ++byte) {
    const char encoded = static_cast<char>(byte);
    advances_[static_cast<std::size_t>(byte)] =
        metrics.horizontalAdvance(FromWin1250(std::string_view(&encoded, 1)));
  }
}

}  // namespace lumo
