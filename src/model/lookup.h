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

  // The same over any texts, whose first match wins instead where firstWins is set.
  AbbrevIndex(std::vector<std::string_view> keys, bool firstWins) : keys_(std::move(keys)) {
    BuildTable(firstWins);
  }

  int Find(std::string_view abbrev) const {
    if (slots_.empty()) {
      for (std::size_t k = 0; k < keys_.size(); ++k) {
        const std::size_t i = firstWins_ ? k : keys_.size() - 1 - k;
        if (Same(keys_[i], abbrev)) return static_cast<int>(i);
      }
      return -1;
    }
    for (std::size_t slot = Hash(abbrev) & mask_;; slot = (slot + 1) & mask_) {
      const int position = slots_[slot];
      if (position < 0 || Same(keys_[static_cast<std::size_t>(position)], abbrev)) return position;
    }
  }

 private:
  static constexpr std::size_t LongestScannedList = 4;

  void BuildTable(bool firstWins = false);
  // Abbreviations are a few bytes long: compared in place, they spare the call of the general
  // comparison, which costs more than the comparing itself.
  static bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  static std::size_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a: abbreviations are a few bytes long
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
  }

  std::vector<std::string_view> keys_;
  std::vector<int> slots_;  // a position in keys_, -1 for an empty slot
  std::size_t mask_ = 0;
  bool firstWins_ = false;
};

// A run-time list ("12,,20"): whole minutes per category position, split and read once.
class RunTimeList {
 public:
  explicit RunTimeList(std::string_view text);

  std::size_t size() const { return pieces_.size(); }
  std::string_view Piece(std::size_t position) const { return pieces_[position]; }
  // The minutes at a position, or nothing where Minutes would throw.
  std::optional<std::int32_t> TryMinutes(std::int64_t position) const {
    if (position < 0 || position >= static_cast<std::int64_t>(pieces_.size())) return {};
    return minutes_[static_cast<std::size_t>(position)];
  }
  // The minutes at a category position. Throws LumoError ListIndex for a position outside the
  // list, or InvalidInteger for a piece that is no whole number.
  std::int32_t Minutes(std::int64_t position) const;

 private:
  std::vector<std::string_view> pieces_;
  std::vector<std::optional<std::int32_t>> minutes_;  // none where the piece is no whole number
};

// The run-time lists of every direction, split once: the totals, and the nearest-section times,
// which are the totals where a direction's BlockRunTimes is "none".
class DirectionRunTimes {
 public:
  explicit DirectionRunTimes(const std::vector<TDirection>& directions);

  const RunTimeList& Totals(int direction) const {
    return totals_[static_cast<std::size_t>(direction)];
  }
  // Null where the block run times are the totals.
  const RunTimeList* Blocks(int direction) const {
    const auto& block = blocks_[static_cast<std::size_t>(direction)];
    return block ? &*block : nullptr;
  }

  // Throw as RunTimeList::Minutes does.
  std::int32_t Total(int direction, std::int64_t category) const {
    return Totals(direction).Minutes(category);
  }
  std::int32_t Block(int direction, std::int64_t category, std::int32_t total) const {
    const RunTimeList* block = Blocks(direction);
    return block ? block->Minutes(category) : total;
  }

 private:
  std::vector<RunTimeList> totals_;
  std::vector<std::optional<RunTimeList>> blocks_;  // none: the block run times are the totals
};

}  // namespace lumo
