#pragma once

// Helpers shared by the fuzz harnesses: a check that stops the run with a message, and the
// loading of fuzz bytes as a working file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "files/working_file.h"
#include "model/error.h"
#include "model/text_lines.h"

namespace lumo::fuzz {

[[noreturn]] inline void Fail(const char* what, const std::string& detail, const char* file,
                              int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, what, detail.c_str());
  std::abort();
}

#define FUZZ_CHECK(condition, detail) \
  ((condition) ? (void)0 : ::lumo::fuzz::Fail(#condition, (detail), __FILE__, __LINE__))

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// True when text is digits only, with an optional leading '-' (the form of "%d").
inline bool IsDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Returns the quoted text when message is "'<text>'<tail>", else nothing.
inline std::optional<std::string_view> QuotedBefore(std::string_view message,
                                                    std::string_view tail) {
  if (message.size() < tail.size() + 2 || !message.starts_with('\'') || !message.ends_with(tail) ||
      message[message.size() - tail.size() - 1] != '\'') {
    return std::nullopt;
  }
  return message.substr(1, message.size() - tail.size() - 2);
}

inline std::optional<std::string_view> ListIndexOf(std::string_view message) {
  constexpr std::string_view head = "List index out of bounds (";
  if (!message.starts_with(head) || !message.ends_with(')')) return std::nullopt;
  const std::string_view number = message.substr(head.size(), message.size() - head.size() - 1);
  if (!IsDecimal(number)) return std::nullopt;
  return number;
}

// True for the messages of the integer, time and list-index conversions.
inline bool IsConversionMessage(std::string_view message) {
  return ListIndexOf(message) || QuotedBefore(message, " is not a valid integer value") ||
         QuotedBefore(message, " is not a valid time");
}

// The timetable a working file gives, and the message when a line stopped the reading.
struct Loaded {
  Timetable timetable;
  std::optional<std::string> error;
};

inline Loaded Load(std::string_view bytes) {
  Loaded loaded;
  const auto lines = CutLines(bytes);
  try {
    ParseWorkingFile(lines, loaded.timetable);
  } catch (const LumoError& e) {
    loaded.error = e.what();
  }
  return loaded;
}

}  // namespace lumo::fuzz
