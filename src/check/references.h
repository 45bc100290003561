#pragma once

#include <vector>

#include "check/check_context.h"

namespace lumo::check {

// The findings about what a train names, as indices into the findings, -1 where there is none.
struct TrainReferences {
  int Category = -1;
  int From = -1;
  int To = -1;
  int DepCategory = -1;
};

// Each category or direction whose abbreviation an earlier one of its list has too: the later
// one wins every lookup, so the earlier one is never used.
void FindSharedAbbrevs(CheckContext& context);

// Each train whose Number an earlier train has too (not "none"), naming the first of them.
void FindSharedNumbers(CheckContext& context);

// Every From, To, CatAbbrev and DepCatAbbrev that names nothing, where the train uses it: From
// and To always (a leg to or from a siding is drawn in its direction's band as well),
// DepCatAbbrev when it ends its run here. One entry per train.
std::vector<TrainReferences> FindMissingReferences(CheckContext& context);

}  // namespace lumo::check
