#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace lumo {

// Finds records by their Abbrev: exact, case-sensitive, the last matching record wins, -1 when
// none matches. Built once over a list; the list must outlive it and stay unchanged. A short list
// is scanned from its end; a longer one is looked up in a flat table (open addressing), whose
// slot for an abbreviation holds the position of its last record.
class AbbrevIndex {
 public:
  template <typename Record>
  explicit AbbrevIndex(const std::vector<Record>& records) {
    keys_.reserve(records.size());
    for (const Record& record : records) keys_.emplace_back(record.Abbrev);
    BuildTable();
  }

  int Find(std::string_view abbrev) const {
    if (slots_.empty()) {
      for (std::size_t i = keys_.size(); i-- > 0;) {
        if (keys_[i] == abbrev) return static_cast<int>(i);
      }
      return -1;
    }
    for (std::size_t slot = Hash(abbrev) & mask_;; slot = (slot + 1) & mask_) {
      const int position = slots_[slot];
      if (position < 0 || keys_[static_cast<std::size_t>(position)] == abbrev) return position;
    }
  }

 private:
  static constexpr std::size_t LongestScannedList = 4;

  void BuildTable();
  static std::size_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a: abbreviations are a few bytes long
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
  }

  std::vector<std::string_view> keys_;
  std::vector<int> slots_;  // a position in keys_, -1 for an empty slot
  std::size_t mask_ = 0;
};

// A run-time list ("12,,20"): whole minutes per category position, split and read once.
class RunTimeList {
 public:
  explicit RunTimeList(std::string_view text);

  std::size_t size() const { return pieces_.size(); }
  // The minutes at a category position. Throws LumoError "List index out of bounds (%d)" for a
  // position outside the list, or the integer error for a piece that is no whole number.
  std::int32_t Minutes(std::int64_t position) const;

 private:
  std::vector<std::string_view> pieces_;
  std::vector<std::optional<std::int32_t>> minutes_;  // none where the piece is no whole number
};

}  // namespace lumo
