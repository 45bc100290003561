/*
 * Turns a Failure into the text shown to the user. FailureMessage switches on the kind and builds
 * the message only from the members that kind fills, with helpers for quoted values, missing
 * references and file errors. LumoError::what makes the message on its first call and keeps it in
 * a mutable member, so later calls return the same buffer.
 */
#include <string>

#include "model/error.h"

namespace lumo {

namespace {

// Built by appending: g++ 12 at -O3 warns wrongly about "'" + std::string(...).
std::string Quoted(std::string_view text, std::string_view rest) {
  std::string message;
  message.reserve(text.size() + rest.size() + 2);
  message += '\'';
  message += text;
  message += '\'';
  message += rest;
  return message;
}

// "Pociąg 3101: nie ma kierunku 'X'"
std::string MissingMessage(const Failure& failure, std::string_view what) {
  std::string message = "Poci\xB9g ";  // "Pociąg" in Windows-1250
  message += failure.Subject;
  message += ": nie ma ";
  message += what;
  message += " '";
  message += failure.Value;
  message += "'";
  return message;
}

// Value is the path and Detail the system's reason, put after the period: Value "a.txt" with
// Detail "No such file." gives: Cannot open file "a.txt". No such file.
std::string FileMessage(std::string_view what, const Failure& failure) {
  return std::string(what) + " \"" + failure.Value + "\". " + failure.Detail;
}

}  // namespace

std::string FailureMessage(const Failure& failure) {
  switch (failure.Kind) {
    case FailureKind::InvalidInteger:
      return Quoted(failure.Value, " is not a valid integer value");
    case FailureKind::InvalidTime:
      return Quoted(failure.Value, " is not a valid time");
    case FailureKind::ListIndex:
      // to_string keeps the sign of Index, so a negative position asked of RunTimeList::Minutes,
      // such as -1, reads "List index out of bounds (-1)".
      return "List index out of bounds (" + std::to_string(failure.Index) + ")";
    case FailureKind::MissingDirection:
      return MissingMessage(failure, "kierunku");
    case FailureKind::MissingCategory:
      return MissingMessage(failure, "kategorii");
    case FailureKind::InvalidFloatOperation:
      return "Invalid floating point operation";
    case FailureKind::DivisionByZero:
      return "Floating point division by zero";
    case FailureKind::GraphTooWide:
      return "Graph too wide: " + std::to_string(failure.Index) + " pixels (at most " +
             failure.Value + "). Check the lengths of the directions.";
    case FailureKind::CannotOpenFile:
      return FileMessage("Cannot open file", failure);
    case FailureKind::CannotCreateFile:
      return FileMessage("Cannot create file", failure);
    case FailureKind::CannotReadInput:
      return "Cannot read standard input. " + failure.Detail;
    case FailureKind::StreamWrite:
      return "Stream write error";
    case FailureKind::NotEnoughMemory:
      return "Za ma\xB3o pami\xEA"
             "ci: " +
             failure.Value;
    case FailureKind::Platform:
      return failure.Value;
    case FailureKind::Internal:
      return "Internal error: " + failure.Value;
  }
  // Reached only for a Kind value outside the enumerators, such as one cast from a number, since
  // every named kind returns inside the switch.
  return "Internal error: an unknown failure";
}

const char* LumoError::what() const noexcept {
  try {
    // An empty cache means the message is not made yet, so a kind whose message is empty, such as
    // Platform with an empty Value, is built again on each call.
    if (message_.empty()) message_ = FailureMessage(failure_);
    return message_.c_str();
  } catch (...) {
    // what is noexcept, so an allocation failure while making the message must not leave it; this
    // fixed text is returned instead.
    return "Out of memory";
  }
}

}  // namespace lumo
