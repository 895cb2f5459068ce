/*
 * Builds one JSON description of what the calculations offer and accept: keys with their labels,
 * catalogs, defaults and ranges. metaPayload() puts it together from constants and tables defined
 * elsewhere, and the helpers above it shape some of those into objects by key. Neither the host
 * nor the request has a part in it.
 */
#include "service/meta.h"

#include <cmath>
#include <optional>
#include <span>

#include "analysis/benchmarks.h"
#include "bots/bots-json.h"
#include "bots/carry.h"
#include "bots/dca.h"
#include "bots/grid.h"
#include "engine/engine-json.h"
#include "engine/indicators.h"
#include "market/data.h"
#include "market/exchanges.h"
#include "reference/reference.h"

namespace mv {
namespace {

Json comparePresets() {
  // Keys of a JSON object are texts, so the numbers of months are turned into text before they can
  // index the purchases.
  Json purchases = Json::object();
  for (const int months : PRESETS.dca) purchases[numberText(months)] = dcaBuys(months);
  return {{"presets", variantPresets()}, {"def", DEFAULT_PRESET}, {"dcaEvery", DCA_EVERY}, {"dcaBuys", purchases}};
}

/// A setting's default and the range it is allowed; a bound that is itself not allowed is marked open.
Json setting(double def, std::optional<Range> range = std::nullopt) {
  // A default that is NaN or infinite is given as null, so `def` is present either way.
  Json json{{"def", orNull(std::isfinite(def) ? std::optional(def) : std::nullopt)}};
  if (!range) return json;
  json["min"] = range->min;
  // JSON has no infinity, so an unlimited maximum is left out: a range from 0 to infinity that
  // excludes 0 gives `min` 0 and `openMin` true, with no `max`.
  if (std::isfinite(range->max)) json["max"] = range->max;
  if (range->openMin) json["openMin"] = true;
  if (range->openMax) json["openMax"] = true;
  return json;
}

/// The settings of the requests by their members, as the checks read and bound them.
Json settingsPayload() {
  // Default-made objects supply the defaults, so a default changed in its struct reaches the
  // clients without an edit here. A setting passed without a range, such as `entryApr`, carries no
  // `min` or `max` for a client to check against.
  const Costs costs;
  const GridParams grid;
  const CarryParams carry;
  const DcaParams dca;
  return {{"check",
           {{"feePct", setting(costs.feePct, FEE_RANGE)},
            {"slipPct", setting(costs.slipPct, FEE_RANGE)},
            {"leverage", setting(costs.leverage, LEVERAGE_RANGE)},
            {"carryPct", setting(costs.carryPct, CARRY_RANGE)},
            {"maintPct", setting(costs.maintPct, MAINT_RANGE)},
            {"cashYieldPct", setting(costs.cashYieldPct, CASH_YIELD_RANGE)},
            {"positionPct", setting(costs.positionPct, POSITION_RANGE)},
            {"maxBars", setting(DEFAULT_BARS, Range{MIN_BARS, MAX_BARS})}}},
          {"grid",
           {{"lower", setting(grid.lower, GRID_PRICE)},
            {"upper", setting(grid.upper, GRID_PRICE)},
            {"lowerPct", setting(grid.lowerPct, GRID_LOWER_PCT)},
            {"upperPct", setting(grid.upperPct, GRID_UPPER_PCT)},
            {"levels", setting(grid.levels, GRID_LEVELS)},
            {"stopPx", setting(grid.stopPx, GRID_STOP_TAKE)},
            {"takePx", setting(grid.takePx, GRID_STOP_TAKE)},
            {"leverage", setting(grid.leverage, GRID_LEVERAGE)},
            {"maintPct", setting(grid.maintPct, GRID_MAINT)},
            {"perpFeePct", setting(grid.perpFeePct, GRID_PERP_FEE)}}},
          {"carry",
           {{"payments", setting(carry.payments, CARRY_PAYMENTS)},
            {"entryApr", setting(carry.entryApr)},
            {"exitApr", setting(carry.exitApr)},
            {"emergencyApr", setting(carry.emergencyApr)},
            {"perpFeePct", setting(carry.perpFeePct, CARRY_PERP_FEE)},
            {"haircut", setting(carry.haircut, CARRY_HAIRCUT)}}},
          {"dca", {{"amount", setting(dca.amount, DCA_AMOUNT_RANGE)}, {"every", setting(dca.every, DCA_EVERY_RANGE)}}}};
}

Json namesByKey(std::span<const std::string_view> keys, std::span<const std::string_view> names) {
  Json json = Json::object();
  // Pairs the two lists by position: `names` must be at least as long as `keys` and in the same
  // order, so a new exchange needs its entry at the same place in both.
  for (size_t i = 0; i < keys.size(); ++i) json[std::string(keys[i])] = names[i];
  return json;
}

Json gridDirectionNames() {
  Json json = Json::object();
  for (const auto& [key, name] : GRID_DIRECTION_NAMES) json[std::string(key)] = name;
  return json;
}

}  // namespace

Json metaPayload() {
  // Clients look these members up by name, so renaming one breaks its readers, and a stored copy
  // of the payload has to be built again.
  return {{"symbols", SYMBOLS},
          {"currencies", CURRENCIES},
          {"exchanges", EXCHANGES},
          {"exchangeNames", namesByKey(EXCHANGES, EXCHANGE_NAMES)},
          {"strategies", strategyCatalog()},
          {"kinds", labelsByKey(KINDS)},
          {"indicators", indicatorCatalog()},
          {"catalog", catalog()},
          {"hypotheses", hypotheses()},
          {"glossary", glossary()},
          {"ops", labelsByKey(OPS)},
          {"priceFields", labelsByKey(PRICE_FIELDS)},
          {"calendarFields", labelsByKey(CALENDAR_FIELDS)},
          {"maxLeverage", MAX_LEVERAGE},
          {"benchmarks", labelsByKey(BENCHMARKS)},
          {"defaultBars", DEFAULT_BARS},
          {"maxBars", MAX_BARS},
          {"settings", settingsPayload()},
          {"gridDirections", gridDirectionNames()},
          {"botPresets",
           {{"presets", botPresets()},
            {"windowDays", WINDOW_DAYS},
            {"up", UP},
            {"down", DOWN},
            {"minYears", MIN_REGIME_YEARS}}},
          {"comparePresets", comparePresets()}};
}

Task<Json> runMeta(Context, Json) { co_return metaPayload(); }

}  // namespace mv
