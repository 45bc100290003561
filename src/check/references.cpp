/*
 * Finds what a train or a list names wrongly: an abbreviation that repeats in the categories or
 * the directions, a train Number held by an earlier train, and a name that no lookup found. Every
 * finding goes through the context. FindMissingReferences also returns, for each train, the
 * indices of its reference findings, which the export check later receives.
 */
#include "check/references.h"

#include <string_view>
#include <unordered_set>

#include "model/field_table.h"
#include "model/fields.h"
#include "model/lookup.h"

namespace lumo::check {

namespace {

constexpr std::string_view NamesNoDirection =
    " nie wskazuje \xBF"
    "adnego kierunku";
constexpr std::string_view NamesNoCategory =
    " nie wskazuje \xBF"
    "adnej kategorii";

template <typename Record>
void FindShared(CheckContext& context, const std::vector<Record>& records, RecordKind kind,
                std::string_view lead, const std::string& tail) {
  // Holds views into the records' own abbreviations, which outlive the set.
  std::unordered_set<std::string_view> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The first holder inserts and is passed over; each later repeat gets a finding, so three
    // equal abbreviations give two findings.
    if (seen.insert(records[i].Abbrev).second) continue;
    std::string message(lead);
    message += Quoted(records[i].Abbrev);
    message += tail;
    context.Add(kind, i, FindingKind::SharedAbbrev, std::move(message));
  }
}

// Returns the index AddForTrain gives, which is kept in TrainReferences.
int Missing(CheckContext& context, std::size_t train, TrainField field, std::string_view value,
            std::string_view tail) {
  std::string message = FieldCaption(field);
  message += ' ';
  message += Quoted(value);
  message += tail;
  return context.AddForTrain(train, FindingKind::Reference, message);
}

}  // namespace

void FindSharedAbbrevs(CheckContext& context) {
  FindShared(context, context.timetable.Categories, RecordKind::Category, "Kategoria ",
             ": wcze\x9Cniejsza kategoria ma ten sam " + FieldCaption(CategoryField::Abbrev) +
                 "; poci\xB9gi bior\xB9 t\xEA p\xF3\x9Fniejsz\xB9");
  FindShared(context, context.timetable.Directions, RecordKind::Direction, "Kierunek ",
             ": wcze\x9Cniejszy kierunek ma ten sam " + FieldCaption(DirectionField::Abbrev) +
                 "; poci\xB9gi bior\xB9 ten p\xF3\x9Fniejszy");
}

void FindSharedNumbers(CheckContext& context) {
  const std::vector<TTrain>& trains = context.timetable.Trains;
  std::vector<std::string_view> numbers;
  numbers.reserve(trains.size());
  for (const TTrain& train : trains) numbers.emplace_back(train.Number);
  const AbbrevIndex firstOf(std::move(numbers), true);
  for (std::size_t i = 0; i < trains.size(); ++i) {
    if (IsNone(trains[i].Number)) continue;
    // The first train with this Number gets no finding; any later one does.
    const auto first = static_cast<std::size_t>(firstOf.Find(trains[i].Number));
    if (first == i) continue;
    const int added = context.AddForTrain(
        i, FindingKind::SharedNumber, "ten sam numer ma poci\xB9g " + context.PlaceOfTrain(first));
    // Other points the finding at the train holding the Number first.
    context.At(added).Other = first;
  }
}

std::vector<TrainReferences> FindMissingReferences(CheckContext& context) {
  const std::vector<TTrain>& trains = context.timetable.Trains;
  std::vector<TrainReferences> references(trains.size());
  for (std::size_t i = 0; i < trains.size(); ++i) {
    const TTrain& train = trains[i];
    const TrainLinks& links = context.lookups.Links(i);
    TrainReferences& found = references[i];
    // A leg to or from a siding is drawn in the band of the direction it names too.
    if (links.From < 0) {
      found.From = Missing(context, i, TrainField::From, train.From, NamesNoDirection);
    }
    if (links.To < 0) found.To = Missing(context, i, TrainField::To, train.To, NamesNoDirection);
    if (links.Category < 0) {
      found.Category = Missing(context, i, TrainField::CatAbbrev, train.CatAbbrev, NamesNoCategory);
    }
    // DepCatAbbrev is checked only for a train that ends its run, and any other train keeps -1
    // there.
    if (train.EndsRun && links.DepCategory < 0) {
      found.DepCategory =
          Missing(context, i, TrainField::DepCatAbbrev, train.DepCatAbbrev, NamesNoCategory);
    }
  }
  return references;
}

}  // namespace lumo::check
