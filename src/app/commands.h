#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "check/file_findings.h"
#include "check/timetable_check.h"
#include "files/working_file.h"
#include "io/large_buffer.h"
#include "model/error.h"
#include "model/records.h"
#include "output/graph_file.h"
#include "output/save_progress.h"

namespace lumo {

// What the window and lumo-cli both do with files, so that each rule lives in one place. Each
// throws LumoError with what went wrong, and never leaves a half-written file.

// Replaces the timetable with the records of working-file bytes, which the timetable keeps: its
// texts view them, so that a load copies no text. When a line cannot be read, the records of the
// lines before it stay loaded and the error is thrown. Given recordLines, it is replaced by the
// file line of each record loaded.
void LoadTimetable(std::shared_ptr<const LargeBuffer> bytes, Timetable& timetable,
                   RecordLines* recordLines = nullptr);

// The window's load. Reads the whole file first, and only a regular file: a FIFO, a device or a
// socket is refused at once (see FileKinds). When it cannot be read, the error is thrown and the
// timetable is untouched. Otherwise the timetable is replaced, and when a line cannot be read, the
// records of the lines before it stay loaded and the line's error is returned. The records are
// read over the old ones, whose memory they reuse; should memory run short on the way, the records
// read so far stay, as before a line that cannot be read, and std::bad_alloc is thrown.
std::optional<LumoError> LoadTimetableFileKeepingWhatLoaded(const QString& path,
                                                            Timetable& timetable,
                                                            RecordLines* recordLines = nullptr);

// The same, throwing the line's error as well.
void LoadTimetableFile(const QString& path, Timetable& timetable,
                       RecordLines* recordLines = nullptr);

void SaveTimetableFile(const QString& path, const Timetable& timetable);

// The bytes of a command's input as lumo-cli is given it: "-" is standard input, and any other
// name is read whatever it leads to, a FIFO or a device too (a pipe from the shell is the user's
// choice).
LargeBuffer ReadCommandInput(const QString& input);

// Every problem of a working file given as ReadCommandInput takes it, in the order of its lines
// (see CheckWorkingFile): what the load would read only in part or stop at, and the timetable's
// findings, the check going on past a line the load would stop at. Throws only when the input
// cannot be read at all.
CheckedFile CheckTimetableFile(const QString& input);

// Every problem of the timetable being edited, as the file check finds it in the timetable a file
// holds. The lists have no file lines, so a finding that names another record names its place in
// its list ("na pozycji 3 listy").
std::vector<Finding> CheckTimetableLists(const Timetable& timetable);

// Builds the whole simulator timetable before the file is touched: a failure writes nothing.
void ExportSimulatorFile(const QString& path, const Timetable& timetable);

// Writes the graph in the format through the safe writer: BMP and PNG from the picture, SVG and
// PDF from the timetable it shows; controlSize is the blank picture's size. name, the working
// file's (the station's), heads the pages of SVG and PDF; without one they have none. The
// progress, if any, is told how far the writing has come and, before the file is replaced, that
// it is being replaced; when it says to stop before that, SaveCancelled is thrown and the old
// file stays as it was.
void SaveGraphFile(const QString& path, GraphFormat format, const QImage& picture,
                   const Timetable& timetable, QSize controlSize, const QString& name = {},
                   SaveProgress* progress = nullptr);

// Writes the track occupancy of the timetable in the format (see WriteOccupancyDocument) through
// the safe writer; name and progress as for SaveGraphFile.
void SaveTrackOccupancyFile(const QString& path, GraphFormat format, const Timetable& timetable,
                            const QString& name = {}, SaveProgress* progress = nullptr);

}  // namespace lumo
