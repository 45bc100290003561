#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/records.h"

namespace lumo {

// Finds records by their Abbrev: exact, case-sensitive, the last matching record wins, -1 when
// none matches. Built once over a list; the list must outlive it and stay unchanged.
class AbbrevIndex {
 public:
  template <typename Record>
  explicit AbbrevIndex(const std::vector<Record>& records) {
    positions_.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      positions_[records[i].Abbrev] = static_cast<int>(i);
    }
  }

  int Find(std::string_view abbrev) const {
    const auto it = positions_.find(abbrev);
    return it == positions_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string_view, int> positions_;
};

// A run-time list ("12,,20"): whole minutes per category position, split once.
class RunTimeList {
 public:
  explicit RunTimeList(std::string_view text);

  std::size_t size() const { return pieces_.size(); }
  // The minutes at a category position. Throws LumoError "List index out of bounds (%d)" for a
  // position outside the list, or the integer error for a piece that is no whole number.
  std::int32_t Minutes(std::int64_t position) const;

 private:
  std::vector<std::string_view> pieces_;
};

}  // namespace lumo
