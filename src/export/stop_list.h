#pragma once

#include "export/export_lookups.h"
#include "export/file_text.h"
#include "export/line_text.h"
#include "export/train_view.h"
#include "model/records.h"

namespace lumo {

// Appends a train's stop lines: its own line (timed, or untimed when its category has stop
// numbers) and the follow-on line of the number it leaves under, when that stops here in a
// passenger category. Throws only for a To that names no direction where its exit signal is read.
void AppendStopLines(const Timetable& timetable, const TrainView& train, LineText& line,
                     FileText& out);

}  // namespace lumo
