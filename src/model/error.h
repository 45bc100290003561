#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "model/record_fields.h"

namespace lumo {

// What can go wrong in a command. The comments say which members of a Failure each kind fills.
enum class FailureKind : std::uint8_t {
  InvalidInteger,         // Value: the text that is no whole number
  InvalidTime,            // Value: the text that is no time
  ListIndex,              // Index: the position asked for in a list that has no such item
  MissingDirection,       // Value: the abbreviation; Subject: the train's Number
  MissingCategory,        // Value: the abbreviation; Subject: the train's Number
  InvalidFloatOperation,  // the graph divides a block run time of 0 by a total of 0
  DivisionByZero,         // the graph divides a block run time by a total of 0
  GraphTooWide,           // Index: the picture's width in pixels; Value: the widest drawn
  CannotOpenFile,         // Value: the file's full path; Detail: the system's reason
  CannotCreateFile,       // Value: the file's full path; Detail: the system's reason
  CannotReadInput,        // standard input: Detail: the system's reason
  StreamWrite,            // a file or the standard output took fewer bytes than given
  NotEnoughMemory,        // Value: what could not be made ("obraz wykresu 2240 x 7200 pikseli")
  Platform,               // Value: what the windowing library said, whole
  Internal,               // Value: the promise one part of the program broke
};

inline constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

// A failure: its kind, the values its message quotes, and what it concerns as far as the code
// that met it knows. Texts are Windows-1250 bytes, as the records' are. The message shown to the
// user is made from it where it is shown (FailureMessage).
struct Failure {
  FailureKind Kind = FailureKind::Internal;
  std::string Value;
  std::string Detail;
  std::int64_t Index = 0;
  std::string Subject;
  // What it concerns: a field of a record (with the record's position in its list), and the item
  // of a list field (Index, a category position in a run-time list); the train being read, drawn
  // or exported when it happened; the line of the file being read.
  std::optional<FieldId> Field;
  std::size_t Record = NoPosition;
  std::size_t Train = NoPosition;
  std::size_t Line = 0;  // from 1; 0 when not reading a file

  bool operator==(const Failure&) const = default;
};

// The message of a failure, in Windows-1250, as the program has always worded it: "'x' is not a
// valid integer value", "List index out of bounds (8)", "Pociąg 3101: nie ma kierunku 'X'", ...
std::string FailureMessage(const Failure& failure);

// The one error type of the program: a command that cannot go on throws it with its Failure.
class LumoError : public std::exception {
 public:
  explicit LumoError(Failure failure) : failure_(std::move(failure)) {}

  const Failure& failure() const { return failure_; }
  // For the code that passes the error on and knows more of what it concerns.
  Failure& failure() { return failure_; }
  // FailureMessage of the failure, made on first use.
  const char* what() const noexcept override;

 private:
  Failure failure_;
  mutable std::string message_;
};

// A promise one part of the program makes another, checked where breaking it would corrupt memory
// or a file: the command stops with this failure instead.
inline void CheckContract(bool kept, const char* what) {
  if (!kept) throw LumoError({.Kind = FailureKind::Internal, .Value = what});
}

}  // namespace lumo
