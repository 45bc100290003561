/*
 * Provides printers so that GoogleTest shows recorded lines and texts readably when a comparison
 * fails. Also provides builders for directions, categories and trains that fill in default field
 * values, so each test spells out only what it varies.
 */
#pragma once

#include <ostream>
#include <string>

#include "graph/recording_canvas.h"

#include "model/conversions.h"
#include "model/records.h"

namespace lumo {

// GoogleTest uses a PrintTo overload, found by argument-dependent lookup, when printing a value in
// a failure message.
inline void PrintTo(const RecordedLine& line, std::ostream* out) {
  *out << (line.style == PenStyle::Dot ? "dotted" : "solid") << " w" << line.width << " colour "
       << line.color << " (" << line.x0 << "," << line.y0 << ")->(" << line.x1 << "," << line.y1
       << ")";
}

inline void PrintTo(const RecordedText& text, std::ostream* out) {
  *out << "\"" << text.text << "\" at (" << text.x << "," << text.y << ") on " << text.brush;
}

}  // namespace lumo

namespace lumo::testing {

// Defaults are one track, total run times "10", block run times "none" and exit signal "none".
// Designated initializers must follow the record's member order.
inline TDirection Direction(std::string abbrev, bool fromLeft, int distance,
                            std::string totals = "10", std::string blocks = "none") {
  return {.Abbrev = std::move(abbrev),
          .Tracks = "1",
          .TotalRunTimes = std::move(totals),
          .BlockRunTimes = std::move(blocks),
          .ExitSignal = "none",
          .FromLeft = fromLeft,
          .Distance = distance};
}

inline TCategory Category(std::string abbrev, TColor colour) {
  return {.Abbrev = std::move(abbrev), .Colour = colour};
}

// A train from one direction to another at the given clock times, with every other field as a
// fresh panel would leave it.
inline TTrain Train(std::string number, std::string from, std::string to, const char* arrival,
                    const char* departure, std::string category) {
  TTrain train;
  train.From = std::move(from);
  train.To = std::move(to);
  train.Days = "1-7";
  // Clock text is parsed to a fraction of a day and narrowed to the float the record stores.
  train.Arrival = static_cast<float>(ParseTime(arrival));
  train.Departure = static_cast<float>(ParseTime(departure));
  train.CatAbbrev = std::move(category);
  train.Number = std::move(number);
  // Every remaining text field is set to "none"; the flags keep their default values.
  for (std::string* field :
       {&train.TrainKind, &train.Relation, &train.Track, &train.PrevNumber, &train.Interval,
        &train.Composition, &train.DepCatAbbrev, &train.DepKind, &train.DepNumber,
        &train.DepRelation, &train.DepTrack}) {
    *field = "none";
  }
  return train;
}

}  // namespace lumo::testing
