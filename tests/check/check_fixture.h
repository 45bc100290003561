#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/timetable_check.h"
#include "files/working_file.h"
#include "model/text_lines.h"
#include "support/win1250_to_utf8.h"

namespace lumo::test {

struct LoadedFile {
  Timetable timetable;
  RecordLines lines;
};

// Reads working-file text as the load command does; lines are joined with CR LF.
inline LoadedFile LoadLines(const std::vector<std::string>& fileLines) {
  std::string bytes;
  for (const std::string& line : fileLines) bytes += line + "\r\n";
  LoadedFile loaded;
  const auto cut = CutLines(bytes);
  ParseWorkingFile(cut, loaded.timetable, &loaded.lines);
  return loaded;
}

// "LINE: message" for each finding, in line order, in UTF-8.
inline std::vector<std::string> CheckReport(const std::vector<std::string>& fileLines) {
  const LoadedFile loaded = LoadLines(fileLines);
  std::vector<Finding> findings = CheckTimetable(loaded.timetable, &loaded.lines);
  SortByLine(findings, loaded.lines);
  std::vector<std::string> report;
  for (const Finding& finding : findings) {
    report.push_back(std::to_string(FindingLine(finding, loaded.lines)) + ": " +
                     Utf8(finding.Message));
  }
  return report;
}

}  // namespace lumo::test
