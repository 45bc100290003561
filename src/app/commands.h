#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "check/file_findings.h"
#include "files/working_file.h"
#include "model/error.h"
#include "model/records.h"
#include "output/graph_file.h"

namespace lumo {

// What the window and lumo-cli both do with files, so that each rule lives in one place. Each
// throws LumoError with what went wrong, and never leaves a half-written file.

// Replaces the timetable with the records of working-file bytes. When a line cannot be read, the
// records of the lines before it stay loaded and the error is thrown.
// Given recordLines, it is replaced by the file line of each record loaded.
void LoadTimetable(std::string_view bytes, Timetable& timetable,
                   RecordLines* recordLines = nullptr);

// Reads the whole file first: when it cannot be read, the error is thrown and the timetable is
// untouched. Otherwise the timetable is replaced, and when a line cannot be read, the records of
// the lines before it stay loaded and the line's error is returned.
std::optional<LumoError> LoadTimetableFileKeepingWhatLoaded(const QString& path,
                                                            Timetable& timetable,
                                                            RecordLines* recordLines = nullptr);

// The same, throwing the line's error as well.
void LoadTimetableFile(const QString& path, Timetable& timetable,
                       RecordLines* recordLines = nullptr);

void SaveTimetableFile(const QString& path, const Timetable& timetable);

// Every problem of a working file, in the order of its lines (see CheckWorkingFile): what the load
// would read only in part or stop at, and the timetable's findings, the check going on past a
// line the load would stop at. Throws only when the file cannot be read at all.
CheckedFile CheckTimetableFile(const QString& path);

// Builds the whole simulator timetable before the file is touched: a failure writes nothing.
void ExportSimulatorFile(const QString& path, const Timetable& timetable);

// Writes the graph in the format through the safe writer: BMP and PNG from the picture, SVG and
// PDF from the timetable it shows; controlSize is the blank picture's size. name, the working
// file's (the station's), heads the pages of SVG and PDF; without one they have none.
void SaveGraphFile(const QString& path, GraphFormat format, const QImage& picture,
                   const Timetable& timetable, QSize controlSize, const QString& name = {});

// Writes the track occupancy of the timetable in the format (see WriteOccupancyDocument) through
// the safe writer; name as for SaveGraphFile.
void SaveTrackOccupancyFile(const QString& path, GraphFormat format, const Timetable& timetable,
                            const QString& name = {});

}  // namespace lumo
