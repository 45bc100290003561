/*
 * Builds a synthetic timetable from a fixed-seed pseudo-random sequence, so each shape gives the
 * same station on every run and machine. GenerateStation adds the categories first, then the
 * directions, whose run times draw from the sequence, then the trains in index order through
 * MakeTrain. Every draw comes from one shared Numbers, so the order of the calls fixes every later
 * value. A shape with the same directions and categories but fewer trains therefore gets exactly
 * the first trains of the larger one.
 */
#include "generated_station.h"

#include <array>
#include <string>
#include <string_view>

namespace lumo::bench {

namespace {

constexpr std::array<std::string_view, 8> CategoryNames = {"Os", "Pw", "TLK", "IC",
                                                           "Tw", "Tm", "Sl",  "Ex"};
constexpr std::array<std::int32_t, 8> CategoryKinds = {4, 1, 5, 6, 2, 3, 0, 5};
constexpr std::array<std::string_view, 12> DirectionNames = {"Ka", "Gl", "Ty", "Rb", "Zb", "By",
                                                             "Cz", "Sk", "Le", "Op", "Ny", "Wr"};
constexpr std::array<std::string_view, 6> Relations = {"Stare_Pole_-_Nowe_Pole",
                                                       "Katowice_-_Gliwice",
                                                       "Rybnik_-_Zabrze",
                                                       "Bytom_-_Opole_G\xB3.",
                                                       "Wroc\xB3"
                                                       "aw_-_Krak\xF3w",
                                                       "Legnica_-_Nysa"};
constexpr std::array<std::string_view, 4> Compositions = {"EN57", "ED72+ED72", "SM42+4xWag",
                                                          "EP07+9x112A"};

// A small linear congruential generator: the same numbers on every machine.
class Numbers {
 public:
  explicit Numbers(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  std::uint32_t Below(std::uint32_t limit) {
    // One step of the generator, modulo 2^32 through unsigned wrap-around. The low 8 bits are
    // dropped before the modulo, so Below(1440) gives 0 to 1439.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % limit;
  }

 private:
  std::uint32_t state_;
};

float MinuteOfDay(std::int64_t minute) {
  // Wraps any minute into 0 to 1439, negatives included: -1 gives 1439 and 1450 gives 10. The
  // result is then a fraction of a day, so 720 gives 0.5.
  minute = ((minute % 1440) + 1440) % 1440;
  return static_cast<float>(static_cast<double>(minute) / 1440.0);
}

// Gives one number per category, comma-separated, each from low to low + spread - 1. For example,
// low 8 and spread 12 give values from 8 to 19, such as 12,9,17 for three categories.
std::string RunTimes(Numbers& numbers, int categories, int low, int spread) {
  std::string text;
  for (int k = 0; k < categories; ++k) {
    if (k > 0) text += ',';
    text +=
        std::to_string(low + static_cast<int>(numbers.Below(static_cast<std::uint32_t>(spread))));
  }
  return text;
}

TTrain MakeTrain(const StationShape& shape, std::uint32_t index, Numbers& numbers) {
  const auto direction = [&] {
    return std::string(DirectionNames[numbers.Below(static_cast<std::uint32_t>(shape.directions))]);
  };
  const auto category = [&] {
    return std::string(CategoryNames[numbers.Below(static_cast<std::uint32_t>(shape.categories))]);
  };
  TTrain train;
  train.From = direction();
  train.To = direction();
  train.Days = index % 5 == 0 ? "1-5" : "1-7";
  // Arrival is a whole minute, and the stop adds 0 to 15 minutes. A departure past midnight wraps,
  // so arrival 1435 with a stop of 10 leaves at minute 5.
  const std::int64_t arrival = numbers.Below(1440);
  train.Arrival = MinuteOfDay(arrival);
  train.Departure = MinuteOfDay(arrival + numbers.Below(16));
  train.CatAbbrev = category();
  train.TrainKind = index % 3 == 0 ? "pos" : "os";
  train.Number = std::to_string(10000 + index);
  train.Relation = Relations[index % Relations.size()];
  train.Track = std::to_string(1 + index % 4);
  train.PrevNumber = "none";
  train.Interval = "none";
  train.Composition = Compositions[index % Compositions.size()];
  train.FromSiding = index % 17 == 0;
  train.ToSiding = index % 19 == 0;
  train.DepCatAbbrev = "none";
  train.DepKind = "none";
  train.DepNumber = "none";
  train.DepRelation = "none";
  train.DepTrack = "none";
  // The every-tenth-train case takes precedence over the every-thirteenth case, so index 130 ends
  // its run rather than changing number. Its departure number, 10000 + index + 1, is the number of
  // the next generated train.
  if (index % 10 == 0) {  // turns round and leaves as another train
    train.EndsRun = true;
    train.DepCatAbbrev = category();
    train.DepKind = "os";
    train.DepNumber = std::to_string(10000 + index + 1);
    train.DepRelation = Relations[(index + 1) % Relations.size()];
    train.DepTrack = train.Track;
  } else if (index % 13 == 0) {  // passes on under a new number
    train.DepNumber = std::to_string(20000 + index);
  }
  return train;
}

}  // namespace

Timetable GenerateStation(const StationShape& shape) {
  Numbers numbers(static_cast<std::uint32_t>(shape.directions * 1000 + shape.categories));
  Timetable timetable;
  for (std::size_t k = 0; k < static_cast<std::size_t>(shape.categories); ++k) {
    timetable.Categories.push_back(
        {.Abbrev = std::string(CategoryNames[k]),
         .StopNumbers = k % 2 == 0 ? "1,4,7" : "none",
         .ArrivalProbability = "100",
         .DelayProbability = "10",
         .MaxDelay = "60",
         .Kind = CategoryKinds[k],
         .Colour = static_cast<TColor>(0x3020F0u * (k + 1) & 0xFFFFFFu)});
  }
  for (std::size_t d = 0; d < static_cast<std::size_t>(shape.directions); ++d) {
    TDirection direction{.Abbrev = std::string(DirectionNames[d]),
                         .Tracks = d % 3 == 0 ? "1" : "2",
                         .TotalRunTimes = RunTimes(numbers, shape.categories, 8, 12),
                         .BlockRunTimes = "none",
                         .ExitSignal = std::string(1, 'S').append(std::to_string(d + 1)),
                         .FromLeft = d % 2 == 0,
                         .Distance = 10};
    // Only odd directions get nearest-section times, drawn from 2 to 6; even ones keep "none". The
    // draw comes after TotalRunTimes, which keeps the sequence order fixed.
    if (d % 2 == 1) direction.BlockRunTimes = RunTimes(numbers, shape.categories, 2, 5);
    timetable.Directions.push_back(std::move(direction));
  }
  timetable.Trains.reserve(static_cast<std::size_t>(shape.trains));
  for (int i = 0; i < shape.trains; ++i) {
    timetable.Trains.push_back(MakeTrain(shape, static_cast<std::uint32_t>(i), numbers));
  }
  return timetable;
}

TTrain GeneratedTrain(const StationShape& shape, std::uint32_t seed) {
  Numbers numbers(seed);
  // Index shape.trains + 7 lies past every generated index, so its number 10000 + trains + 7 is
  // above the generated numbers 10000 to 10000 + trains - 1. The flags are cleared so that it
  // neither ends its run nor uses a siding.
  TTrain train = MakeTrain(shape, static_cast<std::uint32_t>(shape.trains) + 7, numbers);
  train.EndsRun = false;
  train.FromSiding = false;
  train.ToSiding = false;
  return train;
}

}  // namespace lumo::bench
