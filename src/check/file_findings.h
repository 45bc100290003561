#pragma once

#include <string_view>
#include <vector>

#include "check/timetable_check.h"
#include "files/working_file.h"
#include "model/records.h"

namespace lumo {

// A working file as the check reads it: the records of every line that can be read, the line of
// each, and the findings about the file itself: where the load would stop (a line it cannot
// read), and what it would not read at all or read otherwise than written (a byte 0, after which
// nothing is read; a UTF-8 byte-order mark; a text in UTF-16). Unlike the load, the check goes on
// past a line it cannot read, so that the problems of the rest of the file are found too.
struct CheckedFile {
  Timetable timetable;
  RecordLines lines;
  std::vector<Finding> findings;  // in line order
};

CheckedFile ReadFileForCheck(std::string_view bytes);

// The whole check of a working file: the file as ReadFileForCheck reads it, its findings those of
// the file itself and of its timetable, in the order of the file's lines.
CheckedFile CheckWorkingFile(std::string_view bytes);

}  // namespace lumo
