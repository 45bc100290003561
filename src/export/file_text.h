#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// A text file built line by line in one buffer, every line followed by CR LF. On request it also
// notes where each line ends, so that the lines can be handed out one by one.
class FileText {
 public:
  explicit FileText(bool keepLineEnds, std::size_t expectedBytes = 0)
      : keepLineEnds_(keepLineEnds) {
    bytes_.reserve(expectedBytes);
  }

  void AddLine(std::string_view line) {
    bytes_.append(line);
    bytes_.append("\r\n", 2);
    if (keepLineEnds_) lineEnds_.push_back(bytes_.size() - 2);
  }

  // Adds the lines of another file text made with the same keepLineEnds.
  void AddLines(const FileText& other) {
    const std::size_t shift = bytes_.size();
    bytes_.append(other.bytes_);
    for (const std::size_t end : other.lineEnds_) lineEnds_.push_back(shift + end);
  }

  void Clear() {
    bytes_.clear();
    lineEnds_.clear();
  }

  std::size_t Size() const { return bytes_.size(); }
  std::string_view View() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

  // The lines without their CR LF; needs keepLineEnds.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    lines.reserve(lineEnds_.size());
    std::size_t start = 0;
    for (const std::size_t end : lineEnds_) {
      lines.emplace_back(bytes_, start, end - start);
      start = end + 2;
    }
    return lines;
  }

 private:
  bool keepLineEnds_;
  std::string bytes_;
  std::vector<std::size_t> lineEnds_;
};

}  // namespace lumo
