// The engine's records as requests, stored files and the interface hold them.
#pragma once

#include "engine/backtest.h"
#include "engine/strategies.h"
#include "support/json.h"

namespace mv {

/// Reads and checks execution settings. A member that is missing, null or empty takes its default.
Costs normalizeCosts(const Json& settings);

/// The members of an object as parameter values: null ones are left out, what is not a number becomes NaN.
Params paramsFromJson(const Json& given);
Json toJson(const Params& params);

/// Reads and validates a rule set, and gives its clean form. Throws the message of the first fault.
StrategySpec specFromJson(const Json& given);

/// Attempt keys are made of a clean rule set's text, so the members and their order must never change.
Json toJson(const StrategySpec& spec);

/// `toJson(specFromJson(given))`.
Json validateSpec(const Json& given);

/// A request's strategy key, `params` and `spec`; the spec is read (and validated) for a custom strategy only.
Strategy strategyFromJson(std::string key, const Json& params, const Json& spec);

Json toJson(const Trade& trade);
Json toJson(const EndState& state);
Json toJson(const IdeaVerdict& verdict);

Json strategyCatalog();
Json indicatorCatalog();

/// A table of keys and labels (`OPS`, `KINDS`, `PRICE_FIELDS`, `CALENDAR_FIELDS`) as an object.
template <class Table>
Json labelsByKey(const Table& table) {
  Json labels = Json::object();
  for (const auto& row : table) labels[std::string(row.key)] = row.label;
  return labels;
}

}  // namespace mv
