#pragma once

// How the recording canvas's lines and texts print in a failed assertion.

#include <ostream>
#include <string>

#include "support/recording_canvas.h"

namespace lumo {

inline void PrintTo(const RecordedLine& line, std::ostream* out) {
  *out << (line.style == PenStyle::Dot ? "dotted" : "solid") << " w" << line.width << " colour "
       << line.color << " (" << line.x0 << "," << line.y0 << ")->(" << line.x1 << "," << line.y1
       << ")";
}

inline void PrintTo(const RecordedText& text, std::ostream* out) {
  *out << "\"" << text.text << "\" at (" << text.x << "," << text.y << ") on " << text.brush;
}

}  // namespace lumo
