#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_lookups.h"
#include "export/file_text.h"
#include "export/line_text.h"
#include "export/train_view.h"
#include "model/record_fields.h"
#include "model/records.h"

namespace lumo {

// The board of arrivals and departures: a through line per train, or an arriving and a departing
// line for a train that ends its run here, handed out sorted by time; equal times keep the order
// in which the lines were added.
class TimetableBoard {
 public:
  TimetableBoard(const Timetable& timetable, const ExportLookups& lookups);

  // Makes the train's lines. Throws for a missing category, a missing direction where a run time
  // is needed, a bad run-time list, or a missing departing category of a train that ends its run.
  void AddTrain(const TrainView& train);

  std::size_t size() const { return order_.size(); }
  // The bytes its lines take in the file, line ends included.
  std::size_t FileBytes() const { return text_.size() + 2 * order_.size(); }
  // Puts the lines in order of time; done once, after the last AddTrain.
  void Sort();
  // Adds the lines, in their order, to the file.
  void AppendTo(FileText& out) const;
  // Hands the lines, in their order and each with its CR LF, to write, a few hundred kilobytes at
  // a time: the board is never copied whole.
  void WriteTo(const std::function<void(std::string_view)>& write) const;

  // What AddTrain reads of the other records, one reading at a time, each throwing as AddTrain
  // does: the category of a train that needs no run time (its colour), the entry time, the
  // departing category of a train that ends its run, and the exit time.
  void RequireCategoryWithoutRunTimes(const TrainView& view) const;
  std::string EntryOf(const TrainView& view) const;
  const TCategory& DepartingCategory(const TrainView& view) const;
  std::string ExitOf(const TrainView& view) const;

 private:
  // A line in text_, with its sort key.
  struct Entry {
    std::uint32_t key;
    std::uint32_t length;
    std::size_t offset;
  };

  void Prefetch(const Entry& entry) const;
  // Calls visit(line) for each line in its order, without its CR LF.
  template <typename Visit>
  void ForEachLine(Visit visit) const;
  std::int32_t RunTime(const TrainView& view, int direction, TrainField field,
                       std::string_view abbrev) const;
  void AddThrough(const TrainView& view, const std::string& entry, const std::string& exit);
  void AddArriving(const TrainView& view, const std::string& entry);
  void AddDeparting(const TrainView& view, const TCategory& departing, const std::string& exit);
  void Add(float time);

  const Timetable& timetable_;
  const ExportLookups& lookups_;
  LineText line_;
  std::vector<Entry> order_;
  std::string text_;  // the lines in the order they were made
};

}  // namespace lumo
