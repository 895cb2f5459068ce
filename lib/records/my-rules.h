// The user's named rule sets. A deleted one leaves a mark for good, so that no other device's copy brings it back.
#pragma once

#include "support/host.h"

namespace mv {

inline constexpr char kRulesKey[] = "rules.json";

/// Every valid record, deletion marks included.
Json allRules(const Store& store);
void writeRules(Store& store, Json records);

bool isLiveRule(const Json& record);

/// The live rule sets, last changed first, each with `broken`: the rule language no longer accepts it.
Json listRules(const Store& store);

/// Saves `{id?, name, spec}`: a change of the set with that id, or a new one. Returns the record.
Json saveRule(Host& host, const Json& given);
Json renameRule(Host& host, const Json& id, const Json& name);
void deleteRule(Host& host, const Json& id);

/// For each id the record changed last, a deletion mark like any other; sorted by id.
Json mergeRules(const Json& a, const Json& b);

}  // namespace mv
