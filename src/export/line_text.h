#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lumo {

// Builds one line of single-space-separated fields in a buffer that is reused from line to line,
// so that making a line allocates nothing.
class LineText {
 public:
  LineText() : text_(256, '\0') {}

  LineText& Start() {
    size_ = 0;
    first_ = true;
    return *this;
  }

  LineText& Field(std::string_view field) {
    char* at = Separate(field.size());
    CopyShort(at, field.data(), field.size());
    size_ += field.size();
    return *this;
  }

  LineText& Field(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Field(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  // A field with every blank written as "_".
  LineText& FieldWithoutBlanks(std::string_view field) {
    std::replace_copy(field.begin(), field.end(), Separate(field.size()), ' ', '_');
    size_ += field.size();
    return *this;
  }

  // More text for the field last started.
  LineText& Append(std::string_view more) {
    CopyShort(Room(more.size()), more.data(), more.size());
    size_ += more.size();
    return *this;
  }
  LineText& Append(char more) {
    *Room(1) = more;
    ++size_;
    return *this;
  }
  LineText& AppendWithoutBlanks(std::string_view more) {
    std::replace_copy(more.begin(), more.end(), Room(more.size()), ' ', '_');
    size_ += more.size();
    return *this;
  }

  // The line as it stands, valid until the next change.
  std::string_view View() const { return {text_.data(), size_}; }

 private:
  // The blank before a field but the first, and room for the field after it.
  char* Separate(std::size_t fieldSize) {
    char* at = Room(fieldSize + 1);
    if (!first_) {
      *at++ = ' ';
      ++size_;
    }
    first_ = false;
    return at;
  }

  // Fields are mostly a few bytes long: copied in place by fixed-size moves that may overlap, they
  // spare the call of the general copy, which costs more than the copying itself.
  static void CopyShort(char* to, const char* from, std::size_t size) {
    if (size > 16) {
      std::memcpy(to, from, size);
    } else if (size >= 8) {
      Move<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
      Move<std::uint32_t>(to, from, size);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }
  // The first and the last sizeof(Word) bytes, which together cover them all.
  template <typename Word>
  static void Move(char* to, const char* from, std::size_t size) {
    Word head, tail;
    std::memcpy(&head, from, sizeof head);
    std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
    std::memcpy(to, &head, sizeof head);
    std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
  }

  // Where the next bytes go, with room for them.
  char* Room(std::size_t more) {
    if (text_.size() - size_ < more) text_.resize(std::max(2 * text_.size(), size_ + more));
    return text_.data() + size_;
  }

  std::string text_;  // the buffer, of which the first size_ bytes are the line
  std::size_t size_ = 0;
  bool first_ = true;
};

}  // namespace lumo
