#include "check/check_context.h"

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
  std::string text = TrainLead(timetable.Trains[train]);
  text += message;
  const int added = Add(RecordKind::Train, train, kind, std::move(text));
  At(added).Minute = ClockMinute(timetable.Trains[train].Arrival);
  return added;
}

std::string CheckContext::PlaceOfTrain(std::size_t train) const {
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

std::string TrainLead(const TTrain& train) {
  return "Poci\xB9g " + train.Number + ": ";
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace lumo::check
