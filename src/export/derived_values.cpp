#include "export/derived_values.h"

#include <cmath>

#include "model/conversions.h"

namespace lumo {

namespace {

// The time is held as a float first, as every stored time is, and then brought into one day by
// dropping whole days, however many: run times of a day or more, or below zero, still give a clock.
std::string ShiftedClock(float time, double minutes) {
  const float shifted =
      static_cast<float>(static_cast<double>(time) + minutes / double{MinutesPerDay});
  if (!std::isfinite(shifted)) return FormatClock(shifted);
  const double wide = shifted;
  float inDay = static_cast<float>(wide - std::floor(wide));
  if (inDay >= 1.0f) inDay = 0.0f;
  return FormatClock(inDay);
}

}  // namespace

std::string EntryTime(float arrival, std::int32_t minutes) {
  return ShiftedClock(arrival, -static_cast<double>(minutes));
}

std::string ExitTime(float departure, std::int32_t minutes) {
  return ShiftedClock(departure, static_cast<double>(minutes));
}

bool ChangesNumber(const TTrain& train) {
  return train.DepNumber != train.Number && !IsNone(train.DepNumber);
}

bool HasTimedDeparture(const TTrain& train, const TCategory& category) {
  return !train.EndsRun && category.Kind > LastFreightKind && !ChangesNumber(train) &&
         train.Arrival != train.Departure;
}

std::int64_t DwellMinutes(const TTrain& train) {
  const double arrival = train.Arrival;
  const double departure = train.Departure;
  double days = departure - arrival;
  if (train.Departure < train.Arrival) days += 1.0;
  const double minutes = std::nearbyint(days * double{MinutesPerDay});
  // Times far outside a day (only from damaged data) must not overflow the count.
  return std::fabs(minutes) < 1e15 ? static_cast<std::int64_t>(minutes) : 0;
}

}  // namespace lumo
