#include "platform/commands.h"

#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "model/text_lines.h"
#include "platform/file_io.h"

namespace lumo {

void LoadTimetable(std::string_view bytes, Timetable& timetable, RecordLines* recordLines) {
  // Read over the old records rather than into fresh lists: memory an earlier load touched is
  // used again, and the old records are not freed one by one first.
  if (recordLines) *recordLines = {};
  const std::vector<std::string_view> lines = CutLines(bytes);
  ParseWorkingFileOver(lines, timetable, recordLines);
}

void LoadTimetableFile(const QString& path, Timetable& timetable, RecordLines* recordLines) {
  const LargeBuffer bytes = ReadWholeFile(path);
  LoadTimetable(bytes.View(), timetable, recordLines);
}

void SaveTimetableFile(const QString& path, const Timetable& timetable) {
  WriteFileAtomically(path, WorkingFileBytes(timetable));
}

void ExportSimulatorFile(const QString& path, const Timetable& timetable) {
  const SimulatorTimetableText text(timetable);
  AtomicFileWriter file(path);
  text.WriteTo([&](std::string_view piece) { file.Write(piece); });
  file.Commit();
}

}  // namespace lumo
