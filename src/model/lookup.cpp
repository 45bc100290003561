/*
 * Builds the lookup structures: the abbreviation table, and the run-time lists of each direction,
 * parsed once so that later queries only index vectors.
 */
#include "model/lookup.h"

#include "model/conversions.h"
#include "model/error.h"
#include "model/fields.h"
#include "model/split.h"

namespace lumo {

void AbbrevIndex::BuildTable(bool firstWins) {
  firstWins_ = firstWins;
  // A list of up to four keys leaves slots_ empty, which makes Find scan the keys instead.
  if (keys_.size() <= LongestScannedList) return;
  std::size_t size = 16;
  while (size < 2 * keys_.size()) size *= 2;
  slots_.assign(size, -1);
  mask_ = size - 1;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    std::size_t slot = Hash(keys_[i]) & mask_;
    // Linear probing stops at an empty slot or at the slot that already holds an equal key, so
    // duplicate keys share one slot.
    while (slots_[slot] >= 0 && keys_[static_cast<std::size_t>(slots_[slot])] != keys_[i]) {
      slot = (slot + 1) & mask_;
    }
    // A later record with the same key takes the slot, unless the first one wins.
    if (slots_[slot] < 0 || !firstWins) slots_[slot] = static_cast<int>(i);
  }
}

RunTimeList::RunTimeList(std::string_view text) {
  SplitText(text, ',', pieces_);
  minutes_.reserve(pieces_.size());
  for (const std::string_view piece : pieces_) {
    try {
      minutes_.emplace_back(ParseInteger(piece));
    } catch (const LumoError&) {
      minutes_.emplace_back();  // fails only when asked for, as the lookup of that position
    }
  }
}

std::int32_t RunTimeList::Minutes(std::int64_t position) const {
  if (position < 0 || position >= static_cast<std::int64_t>(pieces_.size())) {
    throw LumoError({.Kind = FailureKind::ListIndex, .Index = position});
  }
  const std::size_t at = static_cast<std::size_t>(position);
  // A piece that did not parse at construction is parsed again here, so the InvalidInteger error
  // that comes out quotes that piece.
  if (minutes_[at]) return *minutes_[at];
  return ParseInteger(pieces_[at]);
}

DirectionRunTimes::DirectionRunTimes(const std::vector<TDirection>& directions) {
  totals_.reserve(directions.size());
  blocks_.reserve(directions.size());
  for (const TDirection& direction : directions) {
    totals_.emplace_back(direction.TotalRunTimes);
    // Block run times of "none" store no list, so Block returns the total passed to it.
    if (IsNone(direction.BlockRunTimes)) {
      blocks_.emplace_back();
    } else {
      blocks_.emplace_back(RunTimeList(direction.BlockRunTimes));
    }
  }
}

}  // namespace lumo
