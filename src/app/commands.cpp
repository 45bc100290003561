/*
 * Carries out the file operations on a timetable: loading working-file bytes over the existing
 * records, reading a command's input, checking a file or the lists, and writing the working file,
 * the simulator export and graph or occupancy documents. Each writer goes through
 * WriteFileAtomically or an AtomicFileWriter whose Commit is the last step. Loads hand the read
 * buffer's shared pointer on to the parse, which keeps it.
 */
#include "app/commands.h"

#include "check/file_findings.h"
#include "export/simulator_timetable.h"
#include "files/working_file.h"
#include "io/file_io.h"
#include "model/text_lines.h"
#include "output/bitmap.h"

namespace lumo {

void LoadTimetable(std::shared_ptr<const LargeBuffer> bytes, Timetable& timetable,
                   RecordLines* recordLines) {
  // Read over the old records rather than into fresh lists: memory an earlier load touched is
  // used again, and the old records are not freed one by one first.
  if (recordLines) *recordLines = {};
  // The lines are cut before bytes is moved into the parse, since the move empties the pointer;
  // the views point into the buffer that the parse then keeps.
  const std::vector<std::string_view> lines = CutLines(bytes->View());
  ParseWorkingFileOver(lines, timetable, recordLines, std::move(bytes));
}

std::optional<LumoError> LoadTimetableFileKeepingWhatLoaded(const QString& path,
                                                            Timetable& timetable,
                                                            RecordLines* recordLines) {
  // The read stays outside the try: a failure to read propagates with the timetable untouched, and
  // only a parse failure becomes the returned value.
  auto bytes = std::make_shared<const LargeBuffer>(ReadWholeFile(path, FileKinds::RegularOnly));
  try {
    LoadTimetable(std::move(bytes), timetable, recordLines);
  } catch (const LumoError& error) {
    // The records of the lines before the failing one stay in the timetable.
    return error;
  }
  return std::nullopt;
}

void LoadTimetableFile(const QString& path, Timetable& timetable, RecordLines* recordLines) {
  if (auto failure = LoadTimetableFileKeepingWhatLoaded(path, timetable, recordLines)) {
    throw *failure;
  }
}

LargeBuffer ReadCommandInput(const QString& input) {
  return input == QLatin1String("-") ? ReadStandardInput() : ReadWholeFile(input, FileKinds::Any);
}

CheckedFile CheckTimetableFile(const QString& input) {
  const LargeBuffer bytes = ReadCommandInput(input);
  return CheckWorkingFile(bytes.View());
}

std::vector<Finding> CheckTimetableLists(const Timetable& timetable) {
  return CheckTimetable(timetable);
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

void SaveGraphFile(const QString& path, GraphFormat format, const QImage& picture,
                   const Timetable& timetable, QSize controlSize, const QString& name,
                   SaveProgress* progress) {
  switch (format) {
    case GraphFormat::Bitmap:
      SaveBitmap(picture, path, progress);
      return;
    case GraphFormat::Png: {
      // PNG is encoded whole in memory first, so the file is touched only once encoding has
      // succeeded.
      const std::string bytes = EncodeGraphPicture(format, picture, progress);
      ReportCommitting(progress);
      WriteFileAtomically(path, bytes);
      return;
    }
    case GraphFormat::Svg:
    case GraphFormat::Pdf: {
      // Written as it is made; a failure on the way drops the writer and the old file stays.
      AtomicFileWriter file(path);
      WriteGraphDocument(
          format, timetable, controlSize, [&file](std::string_view bytes) { file.Write(bytes); },
          name, progress);
      ReportCommitting(progress);
      file.Commit();
      return;
    }
  }
}

void SaveTrackOccupancyFile(const QString& path, GraphFormat format, const Timetable& timetable,
                            const QString& name, SaveProgress* progress) {
  // Streamed like SVG and PDF: the document is written piece by piece, and only Commit replaces
  // the file.
  AtomicFileWriter file(path);
  WriteOccupancyDocument(
      format, timetable, [&file](std::string_view bytes) { file.Write(bytes); }, name, progress);
  ReportCommitting(progress);
  file.Commit();
}

}  // namespace lumo
