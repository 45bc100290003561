#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/working_file.h"
#include "model/records.h"

namespace lumo {

// The file commands shared by the window and lumo-cli, so that each rule lives in one place. Each
// throws LumoError with the message to show, and never leaves a half-written file.

// Replaces the timetable with the records of working-file bytes. When a line cannot be read, the
// records of the lines before it stay loaded and the error is thrown.
// Given recordLines, it is replaced by the file line of each record loaded.
void LoadTimetable(std::string_view bytes, Timetable& timetable,
                   RecordLines* recordLines = nullptr);

// Reads the whole file first: when it cannot be read, the timetable is untouched.
void LoadTimetableFile(const QString& path, Timetable& timetable,
                       RecordLines* recordLines = nullptr);

void SaveTimetableFile(const QString& path, const Timetable& timetable);

// Builds the whole simulator timetable before the file is touched: a failure writes nothing.
void ExportSimulatorFile(const QString& path, const Timetable& timetable);

}  // namespace lumo
