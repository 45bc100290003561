/*
 * Collects the check's findings and builds their texts. Each finding is appended to findings and
 * known afterwards by its index, which At turns back into a reference for later changes. Train
 * findings also carry the train's number and the minute of its arrival.
 */
#include "check/check_context.h"

#include <charconv>

#include "model/conversions.h"

namespace lumo::check {

int CheckContext::Add(RecordKind record, std::size_t position, FindingKind kind,
                      std::string message) {
  Finding finding;
  finding.Record = record;
  finding.Position = position;
  if (record == RecordKind::Train) finding.Number = timetable.Trains[position].Number;
  finding.Message = std::move(message);
  finding.Kind = kind;
  findings.push_back(std::move(finding));
  return static_cast<int>(findings.size() - 1);
}

int CheckContext::AddForTrain(std::size_t train, FindingKind kind, std::string_view message) {
  const TTrain& record = timetable.Trains[train];
  std::string text;
  // There is room for the leader, the ': ' separator, the number and the message, so the text is
  // built without regrowing.
  text.reserve(12 + record.Number.size() + message.size());
  text += "Poci\xB9g ";
  text += record.Number;
  text += ": ";
  text += message;
  const int added = Add(RecordKind::Train, train, kind, std::move(text));
  At(added).Minute = ClockMinute(timetable.Trains[train].Arrival);
  return added;
}

std::string CheckContext::PlaceOfTrain(std::size_t train) const {
  // This gives a file line when the lines were given and reach this train; otherwise it gives the
  // 1-based list place, so train 2 reads 'na pozycji 3 listy'.
  if (lines != nullptr && train < lines->Trains.size()) {
    return "w wierszu " + std::to_string(lines->Trains[train]);
  }
  return "na pozycji " + std::to_string(train + 1) + " listy";
}

void AddPairsLeftOut(CheckContext& context, std::size_t lastTrain, FindingKind kind) {
  context.AddForTrain(lastTrain, kind,
                      "dalsze pary poci\xB9g\xF3w pomini\xEAte: pokazano pierwsze " +
                          std::to_string(context.mostPairs));
}

Message& Message::operator<<(std::int64_t number) {
  char digits[24];
  // Any int64 fits in 24 bytes, since it takes at most 20 characters with the sign.
  text_.append(digits, static_cast<std::size_t>(
                           std::to_chars(digits, digits + sizeof digits, number).ptr - digits));
  return *this;
}

Message& Message::Clock(float time) {
  char clock[5];
  FormatClock(time, clock);
  // All five characters of hh:mm are appended, with no terminator.
  text_.append(clock, sizeof clock);
  return *this;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace lumo::check
