#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/canvas.h"
#include "model/records.h"
#include "model/timetable_lookups.h"

namespace lumo {

// The day runs down the picture: 7200 rows, 300 an hour, 5 a minute.
inline constexpr int GraphHeight = 7200;
inline constexpr int GraphRowsPerHour = GraphHeight / 24;
// The margin on the left, behind the time labels, where the first band starts.
inline constexpr int GraphMarginWidth = 40;

// The widest picture the graph draws. At 4 bytes a pixel and 7200 rows, a picture of this width
// takes 576 MB, and its bitmap file another 432 MB while it is saved: about what a desktop can
// spare, and far beyond a real station (twelve directions of length 10 are 2680 pixels wide).
inline constexpr std::int64_t MaxGraphWidth = 20000;

inline constexpr TColor BlackColor = 0x000000;
inline constexpr TColor WhiteColor = 0xFFFFFF;
// The grey of the margin behind the time labels.
inline constexpr TColor ButtonFaceColor = 0xF0F0F0;

// The picture width for the directions, 40 + sum(20 * Distance + 20), or 0 when that sum is not
// positive and nothing is drawn.
std::int64_t GraphWidth(const std::vector<TDirection>& directions);

// Rebuilds the whole traffic graph of the timetable on the canvas. Throws LumoError at the first
// train that cannot be drawn (its Train set); what was drawn before it stays. A graph wider than
// MaxGraphWidth fails before the picture is touched. Without a band to draw, the picture becomes
// blank white at the control's size. Either way the pen ends black and a picture exists.
void RedrawGraph(const Timetable& timetable, Canvas& canvas);
// The same with the timetable's lookups built already.
void RedrawGraph(const Timetable& timetable, const TimetableLookups& lookups, Canvas& canvas);

// The rows a train's lines and labels can reach, top..bottom-1; none for a train not drawn.
struct TrainRows {
  std::int64_t top = 0;
  std::int64_t bottom = 0;
};

// A redraw of one timetable to be run again and again, each time for other rows of a canvas that
// draws only some (Canvas::DrawsRows): it keeps the timetable's lookups and learns the rows of each
// train it draws, so that a later run passes at once over the trains that lie elsewhere. Each run
// draws and fails as RedrawGraph does. The timetable must not change while it is used.
class RepeatedRedraw {
 public:
  explicit RepeatedRedraw(const Timetable& timetable);
  void Run(Canvas& canvas);

 private:
  const Timetable& timetable_;
  TimetableLookups lookups_;
  std::vector<TrainRows> trainRows_;  // of the first trains, as far as a run has drawn
};

}  // namespace lumo
