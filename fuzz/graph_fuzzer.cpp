// The traffic graph of whatever the working-file reader accepted, on a recording canvas: only a
// LumoError, every coordinate near the picture, and the pen black at the end.

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/loaded_timetable_harness.h"
#include "graph/redraw_graph.h"
#include "support/recording_canvas.h"

namespace lumo::fuzz {
namespace {

// How far outside the picture a coordinate may lie: a clipped line's end, or a text reaching in.
constexpr std::int64_t Margin = 2048;

bool IsGraphMessage(std::string_view message) {
  return IsConversionMessage(message) || message == "Floating point division by zero" ||
         message == "Invalid floating point operation" || message.starts_with("Graph too wide: ");
}

void CheckCalls(const RecordingCanvas& canvas, const Timetable& t) {
  const auto& calls = canvas.Calls();
  FUZZ_CHECK(calls.size() >= 2, "no calls");
  FUZZ_CHECK(calls.back().kind == CanvasCall::Kind::EnsurePicture, calls.back().ToString());
  const CanvasCall& pen = calls[calls.size() - 2];
  FUZZ_CHECK(pen.kind == CanvasCall::Kind::SetPenColor && pen.a == BlackColor, pen.ToString());
  FUZZ_CHECK(canvas.HasPicture() && canvas.PenColor() == BlackColor, "no picture or pen not black");

  // The time labels are fixed, a band with its grid (143 lines, pen width changes) and station line
  // is bounded, and a train draws a few lines and labels.
  const std::size_t bound = 400 + 400 * t.Directions.size() + 16 * t.Trains.size();
  FUZZ_CHECK(calls.size() <= bound, std::to_string(calls.size()) + " calls");

  std::int64_t width = -1;
  for (const CanvasCall& call : calls) {
    const auto near = [&](std::int64_t x, std::int64_t y) {
      return width > 0 && x >= -Margin && x <= width + Margin && y >= -Margin &&
             y <= GraphHeight + Margin;
    };
    switch (call.kind) {
      case CanvasCall::Kind::SetSize:
        FUZZ_CHECK(width < 0, "the size set twice");
        FUZZ_CHECK(call.a > 0 && call.a <= MaxGraphWidth && call.b == GraphHeight, call.ToString());
        width = call.a;
        break;
      case CanvasCall::Kind::FillRect:
        FUZZ_CHECK(near(call.a, call.b) && near(call.c, call.d), call.ToString());
        break;
      case CanvasCall::Kind::MoveTo:
      case CanvasCall::Kind::LineTo:
        FUZZ_CHECK(near(call.a, call.b), call.ToString());
        break;
      case CanvasCall::Kind::TextOut: {
        // A text may start or end far outside, but it reaches into the picture and is no longer
        // than the graph ever hands a canvas.
        const std::int64_t textWidth =
            static_cast<std::int64_t>(call.text.size()) * RecordingCanvas::PixelsPerByte;
        FUZZ_CHECK(call.text.size() <= 16384, call.ToString().substr(0, 80));
        FUZZ_CHECK(near(std::clamp<std::int64_t>(0, call.a, call.a + textWidth), call.b),
                   call.ToString().substr(0, 80));
        break;
      }
      case CanvasCall::Kind::SetPenWidth:
        FUZZ_CHECK(call.a == 1 || call.a == 2, call.ToString());
        break;
      default:
        break;
    }
  }
}

}  // namespace

void FuzzLoaded(const Loaded& loaded) {
  RecordingCanvas canvas;
  try {
    RedrawGraph(loaded.timetable, canvas);
  } catch (const LumoError& e) {
    FUZZ_CHECK(IsGraphMessage(e.what()), e.what());
  }
  CheckCalls(canvas, loaded.timetable);
}

}  // namespace lumo::fuzz
