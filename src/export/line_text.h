#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumo {

// Builds one line of single-space-separated fields in a buffer that is reused from line to line,
// so that making a line allocates nothing.
class LineText {
 public:
  LineText() { text_.reserve(256); }

  LineText& Start() {
    text_.clear();
    first_ = true;
    return *this;
  }

  LineText& Field(std::string_view field) {
    Separate();
    text_ += field;
    return *this;
  }

  LineText& Field(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Field(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  // A field with every blank written as "_".
  LineText& FieldWithoutBlanks(std::string_view field) {
    Separate();
    return AppendWithoutBlanks(field);
  }

  // More text for the field last started.
  LineText& Append(std::string_view more) {
    text_ += more;
    return *this;
  }
  LineText& Append(char more) {
    text_ += more;
    return *this;
  }
  LineText& AppendWithoutBlanks(std::string_view more) {
    for (const char c : more) text_ += c == ' ' ? '_' : c;
    return *this;
  }

  // The line as it stands, valid until the next change.
  std::string_view View() const { return text_; }

 private:
  void Separate() {
    if (!first_) text_ += ' ';
    first_ = false;
  }

  std::string text_;
  bool first_ = true;
};

}  // namespace lumo
