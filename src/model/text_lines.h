#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// Cuts file bytes into lines: a line ends at CR, LF or CR LF; a last line without an end still
// counts; a NUL byte ends the text. The lines view the bytes.
std::vector<std::string_view> CutLines(std::string_view bytes);

// The bytes of a text file: every line, the last one too, followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace lumo
