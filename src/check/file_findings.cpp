/*
 * Reads a working file's bytes for the check and then checks the timetable read from them.
 * FindEncodingProblems first adds findings about the bytes themselves. Unless the text looks like
 * UTF-16, ReadRecords then parses each line on its own into the timetable and records the file
 * line of each kind of record a line added. CheckWorkingFile puts these file findings ahead of the
 * timetable's own findings and sorts them all stably by line, so on a shared line the file's
 * findings come first.
 */
#include "check/file_findings.h"

#include <algorithm>
#include <span>
#include <string>

#include "model/error.h"
#include "model/text_lines.h"

namespace lumo {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

void AddFileFinding(CheckedFile& file, std::size_t line, std::string message) {
  Finding finding;
  // A file finding has no record position; FindingLine returns Line whenever it is above 0, so
  // Line alone places it.
  finding.Position = NoPosition;
  finding.Kind = FindingKind::File;
  finding.Line = line;
  finding.Message = std::move(message);
  file.findings.push_back(std::move(finding));
}

// A text in UTF-16 has a byte 0 beside nearly every character of the Latin alphabet: either a
// byte-order mark, or a 0 at every odd (or every even) place of its first bytes.
bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // Rounds down to an even count of at most 64 bytes, so both byte places have equal shares: 7
  // bytes give a sample of 6.
  const std::size_t sample = std::min<std::size_t>(bytes.size(), 64) & ~std::size_t{1};
  if (sample < 4) return false;
  std::size_t zeros[2] = {0, 0};
  for (std::size_t i = 0; i < sample; ++i) {
    if (bytes[i] == '\0') ++zeros[i % 2];
  }
  // Every byte at one place must be 0: for "A\0B\0" zeros[1] is 2, which is 4 / 2.
  return zeros[0] == sample / 2 || zeros[1] == sample / 2;
}

// The line (from 1) on which the byte at offset stands, as the lines are cut.
std::size_t LineOfOffset(std::string_view bytes, std::size_t offset) {
  const std::string_view before = bytes.substr(0, offset);
  const bool startsLine = before.empty() || before.back() == '\n' || before.back() == '\r';
  // When the text before the byte is empty or ends in a line break, the byte opens a line beyond
  // those cut, hence the added 1.
  return CutLines(before).size() + (startsLine ? 1 : 0);
}

void FindEncodingProblems(std::string_view bytes, CheckedFile& file) {
  if (LooksLikeUtf16(bytes)) {
    AddFileFinding(file, 1,
                   "plik jest zapisany w UTF-16, a nie w Windows-1250: wczytanie nie przeczyta "
                   "z niego \xBF"
                   "adnego rekordu");
    // A UTF-16 text gets only this finding, and ReadFileForCheck does not read it either.
    return;
  }
  if (bytes.starts_with(Utf8Mark)) {
    AddFileFinding(file, 1,
                   "plik zaczyna si\xEA znacznikiem kolejno\x9C"
                   "ci bajt\xF3w UTF-8: wczytanie nie rozpozna rekordu w tym wierszu");
  }
  // Only the first byte 0 is told, since nothing after it is read.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    AddFileFinding(file, LineOfOffset(bytes, nul),
                   "bajt 0 w tym wierszu: wczytanie nie przeczyta dalszej cz\xEA\x9C"
                   "ci pliku");
  }
}

// Reads line by line as the load does, going on past a line the load would stop at.
void ReadRecords(std::string_view bytes, CheckedFile& file) {
  const std::vector<std::string_view> lines = CutLines(bytes);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    RecordLines read;
    try {
      // One line at a time, so a line that fails costs only that line and the lines after it are
      // still read into the same timetable.
      ParseWorkingFile(std::span(lines).subspan(at, 1), file.timetable, &read);
    } catch (const LumoError& error) {
      AddFileFinding(
          file, at + 1,
          "wczytanie pliku zatrzyma si\xEA na tym wierszu: " + FailureMessage(error.failure()));
      continue;
    }
    const std::size_t line = at + 1;
    // FindingLine looks up a finding's Position in these lists to name the line its record came
    // from.
    if (!read.Categories.empty()) file.lines.Categories.push_back(line);
    if (!read.Directions.empty()) file.lines.Directions.push_back(line);
    if (!read.Trains.empty()) file.lines.Trains.push_back(line);
  }
}

}  // namespace

CheckedFile ReadFileForCheck(std::string_view bytes) {
  CheckedFile file;
  FindEncodingProblems(bytes, file);
  if (LooksLikeUtf16(bytes)) return file;
  ReadRecords(bytes, file);
  // Stable, so encoding findings, added first, stay ahead of a read failure on the same line.
  std::stable_sort(file.findings.begin(), file.findings.end(),
                   [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
  return file;
}

CheckedFile CheckWorkingFile(std::string_view bytes) {
  CheckedFile file = ReadFileForCheck(bytes);
  std::vector<Finding> findings = CheckTimetable(file.timetable, &file.lines);
  // File findings go in front, so the stable SortByLine keeps them before timetable findings of
  // the same line.
  findings.insert(findings.begin(), std::make_move_iterator(file.findings.begin()),
                  std::make_move_iterator(file.findings.end()));
  SortByLine(findings, file.lines);
  file.findings = std::move(findings);
  return file;
}

}  // namespace lumo
