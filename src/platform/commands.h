#pragma once

#include <QString>

#include "model/records.h"

namespace lumo {

// The file commands shared by the window and lumo-cli, so that each rule lives in one place.

// Reads the working file, then replaces the timetable with its records. When the file cannot be
// read the timetable is untouched; when a line fails, the records before it stay loaded and the
// LumoError is rethrown.
void LoadTimetableFile(const QString& path, Timetable& timetable);

void SaveTimetableFile(const QString& path, const Timetable& timetable);

// Builds the whole simulator timetable first; a failure writes nothing.
void ExportSimulatorFile(const QString& path, const Timetable& timetable);

}  // namespace lumo
