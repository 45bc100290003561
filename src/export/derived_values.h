#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/fields.h"
#include "model/records.h"

namespace lumo {

// The clock text of an arrival less a run time: when the train set out at the far end of the line.
std::string EntryTime(float arrival, std::int32_t minutes);
// The clock text of a departure plus a run time: when the train reaches the far end of the line.
std::string ExitTime(float departure, std::int32_t minutes);

// The train leaves under a number of its own: DepNumber differs from Number and is not "none".
bool ChangesNumber(const TTrain& train);

// The train stops here and leaves under its own number in a passenger category.
bool HasTimedDeparture(const TTrain& train, const TCategory& category);

// Whole minutes between arrival and departure, a stop over midnight counted as such.
std::int64_t DwellMinutes(const TTrain& train);

}  // namespace lumo
