/*
 * Turns a timetable into working-file text, either as one string per line or as a single buffer
 * with CR LF after each line. Both paths visit the records in file order through ForEachRecord,
 * size each line with LineLength, write it with WriteFields through a WritingSink, and use
 * CheckContract to confirm that the writing ended exactly where the measure said. FormatTimeText
 * shares WriteTimeText with the file, so a time shown alone reads the same as in a saved line.
 */
#include "files/working_file.h"

#include <charconv>
#include <cstring>

#include "model/conversions.h"
#include "model/error.h"
#include "model/field_table.h"

namespace lumo {

namespace {

// Each line's fields are listed once (WriteFields) and run through two sinks: one counts the
// bytes, so that every buffer is allocated once at its final size, the other writes them.

std::size_t DecimalLength(std::int32_t value) {
  // Twelve bytes hold the longest int32, "-2147483648", which has 11 characters, so to_chars
  // cannot run out of room; for example, -305 gives 4.
  char digits[12];
  return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                  digits);
}

constexpr std::size_t TimeTextLength = 8;  // hh:mm:ss

// Counts one blank before each field and none before the keyword, matching WritingSink byte for
// byte; a layout change in one sink must be made in the other, or CheckContract fails.
class MeasuringSink {
 public:
  void Keyword(std::string_view keyword) { size_ += keyword.size(); }
  void Text(std::string_view text) { size_ += 1 + text.size(); }
  void Integer(std::int32_t value) { size_ += 1 + DecimalLength(value); }
  void Flag(bool) { size_ += 2; }
  // Always the blank plus eight characters, matching the three two-digit parts that WriteTimeText
  // writes.
  void Time(float) { size_ += 1 + TimeTextLength; }

  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = 0;
};

// Writes the value as two digits with a leading zero, so 7 gives "07"; only values 0 to 99 yield
// two digits.
char* WriteTwoDigits(char* out, std::int64_t value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

// Splits the time-of-day milliseconds into hours, minutes and seconds, dropping the leftover
// milliseconds; for example, 45296789 ms gives 12 (45296789 / 3600000), 34 (754 % 60) and 56
// (45296 % 60), which reads 12:34:56.
char* WriteTimeText(char* out, float time) {
  const std::int64_t ms = TimeOfDayMilliseconds(time);
  out = WriteTwoDigits(out, ms / 3'600'000);
  *out++ = ':';
  out = WriteTwoDigits(out, ms / 60'000 % 60);
  *out++ = ':';
  return WriteTwoDigits(out, ms / 1000 % 60);
}

// Writes into a buffer already sized by MeasuringSink.
class WritingSink {
 public:
  // out must have room for at least as many bytes as MeasuringSink counted for the same calls,
  // because no write is bounds-checked.
  explicit WritingSink(char* out) : out_(out) {}

  void Keyword(std::string_view keyword) { Append(keyword); }
  void Text(std::string_view text) {
    *out_++ = ' ';
    Append(text);
  }
  void Integer(std::int32_t value) {
    *out_++ = ' ';
    // Eleven bytes fit any int32, so to_chars succeeds and ptr marks the end of the digits.
    out_ = std::to_chars(out_, out_ + 11, value).ptr;
  }
  void Flag(bool value) {
    *out_++ = ' ';
    *out_++ = value ? '1' : '0';
  }
  void Time(float time) {
    *out_++ = ' ';
    out_ = WriteTimeText(out_, time);
  }
  void LineEnd() {
    *out_++ = '\r';
    *out_++ = '\n';
  }

  char* end() const { return out_; }

 private:
  void Append(std::string_view text) {
    std::memcpy(out_, text.data(), text.size());
    out_ += text.size();
  }

  char* out_;
};

// The keyword is chosen by overload on the record type at compile time, and it must match a
// keyword that the reader's KindOf accepts.
constexpr std::string_view Keyword(const TCategory&) {
  return "cat";
}
constexpr std::string_view Keyword(const TDirection&) {
  return "dir";
}
constexpr std::string_view Keyword(const TTrain&) {
  return "train";
}

// The keyword, then the record's fields in file order, in the form its field table gives.
template <typename Sink, typename Record>
void WriteFields(Sink& sink, const Record& record) {
  sink.Keyword(Keyword(record));
  ForEachFieldRow<Record>([&](auto at) {
    constexpr const FieldRow<Record>& row = decltype(at)::row;
    if constexpr (row.Form() == FieldForm::Text) {
      sink.Text(record.*row.member.text);
    } else if constexpr (row.Form() == FieldForm::Integer) {
      sink.Integer(record.*row.member.integer);
    } else if constexpr (row.Form() == FieldForm::Flag) {
      sink.Flag(record.*row.member.flag);
    } else {
      static_assert(row.Form() == FieldForm::Time);
      sink.Time(record.*row.member.time);
    }
  });
}

template <typename Record>
std::size_t LineLength(const Record& record) {
  // A dry run of WriteFields gives the exact length of the line without its line end.
  MeasuringSink measure;
  WriteFields(measure, record);
  return measure.size();
}

// Calls visit(record) for every record in file order.
template <typename Visit>
void ForEachRecord(const Timetable& timetable, Visit visit) {
  for (const auto& category : timetable.Categories) visit(category);
  for (const auto& direction : timetable.Directions) visit(direction);
  for (const auto& train : timetable.Trains) visit(train);
}

}  // namespace

std::string FormatTimeText(float time) {
  // The string is filled with '0' only to give it its final size, since WriteTimeText overwrites
  // all eight characters.
  std::string text(TimeTextLength, '0');
  WriteTimeText(text.data(), time);
  return text;
}

std::vector<std::string> FormatWorkingFile(const Timetable& timetable) {
  std::vector<std::string> lines;
  lines.reserve(timetable.Categories.size() + timetable.Directions.size() +
                timetable.Trains.size());
  ForEachRecord(timetable, [&](const auto& record) {
    // The line starts as blanks of the measured length and is overwritten in place.
    std::string& line = lines.emplace_back(LineLength(record), ' ');
    WritingSink sink(line.data());
    WriteFields(sink, record);
    CheckContract(sink.end() == line.data() + line.size(), "a line of the working file");
  });
  return lines;
}

std::string WorkingFileBytes(const Timetable& timetable) {
  std::size_t size = 0;
  // The first pass adds 2 to each line for CR LF; for example, "cat A 3" measures 3 + 2 + 2 = 7
  // and adds 9 bytes.
  ForEachRecord(timetable, [&](const auto& record) { size += LineLength(record) + 2; });
  std::string bytes(size, ' ');
  WritingSink sink(bytes.data());
  ForEachRecord(timetable, [&](const auto& record) {
    WriteFields(sink, record);
    sink.LineEnd();
  });
  // One check covers the whole buffer, since a wrong line length anywhere shifts the end.
  CheckContract(sink.end() == bytes.data() + bytes.size(), "the size of the working file");
  return bytes;
}

}  // namespace lumo
