#include "service/meta.h"

#include "analysis/benchmarks.h"
#include "bots/bots-json.h"
#include "engine/engine-json.h"
#include "engine/indicators.h"
#include "market/data.h"
#include "reference/reference.h"

namespace mv {
namespace {

Json comparePresets() {
  Json purchases = Json::object();
  for (const int months : PRESETS.dca) purchases[numberText(months)] = dcaBuys(months);
  return {{"presets", variantPresets()}, {"def", DEFAULT_PRESET}, {"dcaEvery", DCA_EVERY}, {"dcaBuys", purchases}};
}

}  // namespace

Json metaPayload() {
  return {{"symbols", SYMBOLS},
          {"currencies", CURRENCIES},
          {"exchanges", EXCHANGES},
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
