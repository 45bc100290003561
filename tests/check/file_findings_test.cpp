/*
 * Checks that the working-file check reports, by line, what the load reads only in part or not at
 * all, and that it still reports the timetable's problems after such a line. Report turns the
 * file's bytes into "LINE: message" strings, and the test compares them with each case's expected
 * list under SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/file_findings.h"
#include "support/win1250_to_utf8.h"

namespace lumo {
namespace {

// "LINE: message" of every finding of the file's bytes, in UTF-8.
std::vector<std::string> Report(std::string_view bytes) {
  // FindingLine needs the file's own lines to place a finding, so the findings and the lines come
  // from the one CheckedFile.
  const CheckedFile file = CheckWorkingFile(bytes);
  std::vector<std::string> report;
  for (const Finding& f : file.findings) {
    report.push_back(std::to_string(FindingLine(f, file.lines)) + ": " + test::Utf8(f.Message));
  }
  return report;
}

// Station declares one category and one direction. After it, Clean yields no finding, while
// Missing names To 'Q', which no direction has.
const std::string Station =
    "cat Os 1 100 10 30 4 255\r\n"
    "dir A 1 10 none 1 10 S1\r\n";
const std::string Clean =
    "train A A 1-7 08:00 08:05 Os K 101 r 1 0 0 none 0 0 0 none none none none none\r\n";
const std::string Missing =
    "train A Q 1-7 10:00 10:05 Os K 102 r 2 0 0 none 0 0 0 none none none none none\r\n";

TEST(WorkingFileCheck, ReportsWhatTheLoadReadsOnlyInPartAndGoesOn) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a line the load stops at, then the problems after it",
       Station + "\r\n" + Clean + Missing,
       {"3: wczytanie pliku zatrzyma się na tym wierszu: List index out of bounds (0)",
        "5: Pociąg 102: do* (To) 'Q' nie wskazuje żadnego kierunku (zatrzymuje eksport)"}},
      {"a bad time",
       Station +
           "train A A 1-7 8:7x 08:05 Os K 101 r 1 0 0 none 0 0 0 none none none none none\r\n",
       {"3: wczytanie pliku zatrzyma się na tym wierszu: '8:7x' is not a valid time"}},
      {"a byte 0: nothing after it is read",
       Station + Clean.substr(0, 20) + std::string(1, '\0') + Clean.substr(20) + Missing,
       {"3: bajt 0 w tym wierszu: wczytanie nie przeczyta dalszej części pliku",
        "3: wczytanie pliku zatrzyma się na tym wierszu: List index out of bounds (8)"}},
      {"a byte 0 at the start of a line",
       Station + std::string(1, '\0') + Missing,
       {"3: bajt 0 w tym wierszu: wczytanie nie przeczyta dalszej części pliku"}},
      {"a UTF-8 byte-order mark hides the first record",
       "\xEF\xBB\xBF" + Station + Clean,
       {"1: plik zaczyna się znacznikiem kolejności bajtów UTF-8: wczytanie nie rozpozna rekordu "
        "w tym wierszu",
        "3: Pociąg 101: skrót kat. (CatAbbrev) 'Os' nie wskazuje żadnej kategorii (zatrzymuje "
        "eksport)"}},
      {"UTF-16 with its mark",
       std::string("\xFF\xFE"
                   "c\0a\0t\0",
                   8),
       {"1: plik jest zapisany w UTF-16, a nie w Windows-1250: wczytanie nie przeczyta z niego "
        "żadnego rekordu"}},
      {"UTF-16 without a mark",
       std::string("c\0a\0t\0 \0O\0s\0", 12),
       {"1: plik jest zapisany w UTF-16, a nie w Windows-1250: wczytanie nie przeczyta z niego "
        "żadnego rekordu"}},
      {"near miss: a clean file", Station + Clean, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Report(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace lumo
