#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "check/timetable_check.h"
#include "files/working_file.h"
#include "model/text_lines.h"

namespace lumo::test {

// Windows-1250 bytes as UTF-8, so that expected messages can be written as plain text.
inline std::string Utf8(std::string_view win1250) {
  iconv_t converter = iconv_open("UTF-8", "CP1250");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP1250");
  std::string in(win1250), out(win1250.size() * 3, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size(), toLeft = out.size();
  const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not CP1250");
  out.resize(out.size() - toLeft);
  return out;
}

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
  std::vector<Finding> findings = CheckTimetable(loaded.timetable);
  SortByLine(findings, loaded.lines);
  std::vector<std::string> report;
  for (const Finding& finding : findings) {
    report.push_back(std::to_string(FindingLine(finding, loaded.lines)) + ": " +
                     Utf8(finding.Message));
  }
  return report;
}

}  // namespace lumo::test
