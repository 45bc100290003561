#pragma once

#include <string>
#include <string_view>

namespace lumo::test {

// A working file with its train lines appended `times` more times: a large file of real trains.
inline std::string WithTrainsRepeated(std::string_view file, int times) {
  std::string trains;
  for (std::size_t line = 0; line < file.size();) {
    const std::size_t next = file.find('\n', line);
    const std::size_t end = next == std::string_view::npos ? file.size() : next + 1;
    if (file.substr(line, 6) == "train ") trains += file.substr(line, end - line);
    line = end;
  }
  std::string repeated(file);
  for (int i = 0; i < times; ++i) repeated += trains;
  return repeated;
}

}  // namespace lumo::test
