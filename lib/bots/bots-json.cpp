/*
 * Translates between JSON and the bots' settings and results. On the way in, the normalize
 * functions start from default parameters, overwrite them with the members given and pass them to
 * a check; readGrid does the same for a grid but leaves out the check. On the way out, the toJson
 * overloads turn parameters, grid events and orders, regime windows and comparisons into objects.
 * Enums are written through name arrays indexed by their value, and grid quantities are scaled by
 * the capital only here.
 */
#include "bots/bots-json.h"

#include <cmath>

#include "support/dates.h"

namespace mv {
namespace {

// `nameOf` indexes these arrays by the enum's numeric value without a bounds check, so their order
// must follow the enumerators and a new enumerator needs a name here.
constexpr std::array<std::string_view, 3> kDirections = {"long", "short", "neutral"};
constexpr std::array<std::string_view, 3> kSides = {"buy", "sell", "liq"};

template <class Enum, size_t N>
std::string_view nameOf(Enum value, const std::array<std::string_view, N>& names) {
  return names[static_cast<size_t>(value)];
}

/// Overwrites a default with the given member, if there is one. What is no finite number fails every later check,
/// since an infinity could not be stored.
void read(const Json& given, std::string_view key, double& setting) {
  const Json& value = member(given, key);
  // A blank member leaves the default in place and is not an error.
  if (isBlank(value)) return;
  setting = toNumber(value);
  if (!std::isfinite(setting)) setting = kNaN;
}

void read(const Json& given, std::string_view key, int& setting) {
  // The current value is the starting point, so a blank member leaves the setting as it was. A
  // fraction is rounded, not refused: 4.6 becomes 5.
  double value = setting;
  read(given, key, value);
  setting = clampToInt(roundHalfUp(value));
}

// Accepts both a JSON boolean and its spelling as text, so "false" in quotes counts as false.
bool says(const Json& value, bool word) { return value == word || isText(value, word ? "true" : "false"); }

void readPerpetual(const Json& given, GridParams& params) {
  // Any other word, or none, keeps the default direction without an error.
  if (isText(member(given, "direction"), "short")) params.direction = GridDirection::shorts;
  if (isText(member(given, "direction"), "neutral")) params.direction = GridDirection::neutral;
  read(given, "leverage", params.leverage);
  read(given, "maintPct", params.maintPct);
  read(given, "perpFeePct", params.perpFeePct);
}

Json summaryOf(std::span<const RegimeWindow> rows, std::optional<Regime> regime) {
  Json summary = Json::object();
  for (size_t bot = 0; bot < BOTS.size(); ++bot) {
    // The slot is created before the statistics are known, so a bot without any still has its key
    // in the summary.
    Json& slot = summary[std::string(BOTS[bot])];
    if (const auto s = stats(totalsOf(rows, static_cast<Bot>(bot), regime))) {
      slot = {{"n", s->n}, {"mean", s->mean}, {"median", s->median}, {"worst", s->worst}, {"vsHold", s->vsHold}};
    }
  }
  return summary;
}

Json metricsOf(const VariantRun& run) {
  const VariantMetrics& m = run.metrics;
  // A missing index is written as -1, unlike `recoveryDays`, which goes through `orNull`. Readers
  // must test for it before using it as a position.
  const auto index = [](std::optional<size_t> i) { return i ? Json(*i) : Json(-1); };
  return {{"total", m.total},
          {"cagr", m.cagr},
          {"maxDrawdown", m.maxDrawdown},
          {"worstYear", {{"year", m.worstYear.year}, {"ret", m.worstYear.ret}}},
          {"recoveryDays", orNull(m.recoveryDays)},
          {"trades", m.trades},
          {"peakI", index(m.peakI)},
          {"troughI", index(m.troughI)}};
}

// The shorter view, used for the runs that start from the peak.
Json outcomeOf(const VariantRun& run) {
  return {{"total", run.metrics.total}, {"maxDrawdown", run.metrics.maxDrawdown}};
}

/// {hold: one view, share: [a view per preset], ...}
template <class View>
Json byVariant(const VariantRuns& runs, View view) {
  Json views = {{"hold", view(runs.hold)}};
  for (size_t k = 0; k < runs.calmer.size(); ++k) {
    // The first name in VARIANTS belongs to `hold`, so the calmer variants are shifted by one:
    // `calmer[0]` is stored under `VARIANTS[1]`.
    Json& presets = views[std::string(VARIANTS[k + 1])];
    for (const VariantRun& run : runs.calmer[k]) presets.push_back(view(run));
  }
  return views;
}

Json chartSeries(const VariantRuns& runs, CandleSpan bars) {
  // The times and every curve are sampled at the same indexes, so the n-th point of each list
  // belongs to the same candle. Each curve therefore needs a value for every candle of `bars`.
  const std::vector<size_t> indexes = chartIndexes(bars.size());
  Json times = Json::array();
  for (const size_t i : indexes) times.push_back(bars[i].t);
  const auto points = [&](const VariantRun& run) {
    Json values = Json::array();
    for (const size_t i : indexes) values.push_back(run.curve[i]);
    return values;
  };
  return withMembers({{"t", std::move(times)}}, byVariant(runs, points));
}

}  // namespace

GridParams normalizeGrid(const Json& given) {
  GridParams params = readGrid(given);
  checkGrid(params);
  return params;
}

// The result is unchecked and may hold NaN where a member was no finite number; normalizeGrid is
// the variant that also applies checkGrid.
GridParams readGrid(const Json& given) {
  GridParams params;
  // Only the bounds of the chosen mode are read. In price mode a given `lowerPct` is ignored and
  // the default stays.
  if (isText(member(given, "mode"), "price")) {
    params.mode = GridMode::price;
    read(given, "lower", params.lower);
    read(given, "upper", params.upper);
  } else {
    read(given, "lowerPct", params.lowerPct);
    read(given, "upperPct", params.upperPct);
  }
  read(given, "levels", params.levels);
  if (isText(member(given, "spacing"), "arith")) params.spacing = Spacing::arith;
  // The two switches have opposite defaults: anything but a false leaves `startBuy` on, and
  // anything but a true leaves `trailing` off.
  params.startBuy = !says(member(given, "startBuy"), false);
  params.trailing = says(member(given, "trailing"), true);
  read(given, "stopPx", params.stopPx);
  read(given, "takePx", params.takePx);
  if (isText(member(given, "intrabar"), "one")) params.intrabar = Intrabar::one;
  params.perp = isText(member(given, "market"), "perp");
  // On the spot market a given leverage or direction is ignored, so those fields keep their
  // defaults.
  if (params.perp) readPerpetual(given, params);
  return params;
}

Json haltWordJson(const std::optional<GridHalt>& halt) { return halt ? Json(haltWord(*halt)) : Json(); }

Json haltKeyJson(const std::optional<GridHalt>& halt) { return halt ? Json(haltKey(*halt)) : Json(); }

CarryParams normalizeCarry(const Json& given) {
  CarryParams params;
  read(given, "payments", params.payments);
  read(given, "entryApr", params.entryApr);
  read(given, "exitApr", params.exitApr);
  read(given, "emergencyApr", params.emergencyApr);
  read(given, "perpFeePct", params.perpFeePct);
  read(given, "haircut", params.haircut);
  read(given, "maintPct", params.maintPct);
  // No message guards the margin, and NaN would silently switch the liquidation test off.
  if (std::isnan(params.maintPct)) params.maintPct = CarryParams{}.maintPct;
  checkCarry(params);
  return params;
}

DcaParams normalizeDca(const Json& given, double budget) {
  DcaParams params;
  read(given, "amount", params.amount);
  read(given, "every", params.every);
  // The budget serves only this check and is not stored in the parameters.
  checkDca(params, budget);
  return params;
}

LadderParams normalizeLadder(const Json& given) {
  LadderParams params;
  read(given, "step", params.step);
  read(given, "part", params.part);
  checkLadder(params);
  return params;
}

Json toJson(const GridParams& p) {
  return {{"mode", p.mode == GridMode::price ? "price" : "pct"},
          {"lower", p.lower},
          {"upper", p.upper},
          {"lowerPct", p.lowerPct},
          {"upperPct", p.upperPct},
          {"levels", p.levels},
          {"spacing", p.spacing == Spacing::arith ? "arith" : "geom"},
          {"startBuy", p.startBuy},
          {"trailing", p.trailing},
          {"stopPx", p.stopPx},
          {"takePx", p.takePx},
          {"intrabar", p.intrabar == Intrabar::one ? "one" : "strict"},
          {"market", p.perp ? "perp" : "spot"},
          {"direction", nameOf(p.direction, kDirections)},
          {"leverage", p.leverage},
          {"maintPct", p.maintPct},
          {"perpFeePct", p.perpFeePct}};
}

// Drops the members that readGrid would ignore for the same mode and market. A percentage grid on
// the spot market loses `lower`, `upper` and the five perpetual settings, and reading it back
// still gives the same mode and a spot grid.
Json gridParamsOf(const GridParams& params) {
  Json stored = toJson(params);
  const bool byPrice = params.mode == GridMode::price;
  stored.erase(byPrice ? "lowerPct" : "lower");
  stored.erase(byPrice ? "upperPct" : "upper");
  if (!params.perp) {
    for (const char* key : {"market", "direction", "leverage", "maintPct", "perpFeePct"}) stored.erase(key);
  }
  return stored;
}

Json toJson(const CarryParams& p) {
  return {{"payments", p.payments},         {"entryApr", p.entryApr},     {"exitApr", p.exitApr},
          {"emergencyApr", p.emergencyApr}, {"perpFeePct", p.perpFeePct}, {"haircut", p.haircut},
          {"maintPct", p.maintPct}};
}

Json toJson(const DcaParams& params) { return {{"amount", params.amount}, {"every", params.every}}; }

Json toJson(const LadderParams& params) { return {{"step", params.step}, {"part", params.part}}; }

// Quantities and profits are kept for a capital of 1, so they are multiplied here: 0.02 coins with
// a capital of 5000 become 100. Prices do not depend on the capital and stay as they are.
Json toJson(const GridEvent& event, double capital) {
  return {{"t", event.t},
          {"side", nameOf(event.side, kSides)},
          {"px", event.px},
          {"qty", event.qty * capital},
          {"profit", event.profit ? Json(*event.profit * capital) : Json()},
          {"why", event.why.empty() ? Json() : Json(event.why)}};
}

Json toJson(const GridOrder& order, double capital) {
  return {{"side", nameOf(order.side, kSides)}, {"px", order.px}, {"qty", order.qty * capital}};
}

Json gridMarkers(std::span<const GridEvent> events) {
  std::vector<ChartOrder> orders;
  orders.reserve(events.size());
  for (const GridEvent& event : events) orders.push_back({event.t, event.px, event.side, std::string(event.why)});
  return orderMarkers(orders);
}

Json botPresets() {
  const Json settings = toJson(BOT_PRESETS.grid);
  Json grid = Json::object();
  // Only these members are offered as presets. A new grid setting does not appear until its key is
  // added to this list, and the key must be one that toJson writes.
  for (const char* key : {"mode", "lowerPct", "upperPct", "levels", "spacing", "intrabar", "startBuy", "market"}) {
    grid[key] = settings[key];
  }
  return {{"grid", std::move(grid)},
          {"dca", {{"buys", BOT_PRESETS.dca.buys}, {"everyDays", BOT_PRESETS.dca.everyDays}}},
          {"carry", toJson(BOT_PRESETS.carry)}};
}

Json variantPresets() {
  Json presets = Json::object();
  for (const double share : PRESETS.share) presets["share"].push_back(Json{{"share", share}});
  for (const double period : PRESETS.sma) presets["sma"].push_back(Json{{"period", period}});
  for (const int months : PRESETS.dca) presets["dca"].push_back(Json{{"months", months}});
  // Ladder presets share toJson with the parameters themselves, so the two keep the same member
  // names.
  for (const LadderParams& ladder : PRESETS.ladder) presets["ladder"].push_back(toJson(ladder));
  return presets;
}

Json toJson(std::span<const RegimeWindow> rows) {
  Json list = Json::array();
  for (const RegimeWindow& row : rows) {
    Json item = {{"from", row.from}, {"to", row.to}, {"regime", nameOf(row.regime, REGIMES)}, {"change", row.change}};
    // `totals` is indexed in the order of BOTS, and a bot without a total in this window gets what
    // `orNull` gives for an absent value.
    for (size_t bot = 0; bot < BOTS.size(); ++bot) item[std::string(BOTS[bot])] = orNull(row.totals[bot]);
    list.push_back(std::move(item));
  }
  // No regime means no filter, so "all" covers every window, and the loop below adds one summary
  // for each regime. The cast from the index requires REGIMES to list the names in the enum's
  // order.
  Json summary = {{"all", summaryOf(rows, std::nullopt)}};
  for (size_t k = 0; k < REGIMES.size(); ++k)
    summary[std::string(REGIMES[k])] = summaryOf(rows, static_cast<Regime>(k));
  return {{"windows", std::move(list)}, {"summary", std::move(summary)}};
}

// `bars` must be the non-empty candles that the comparison was made on, since `peakStart` and the
// curves are positions in them.
Json toJson(const Comparison& comparison, CandleSpan bars) {
  const auto& fromPeak = comparison.fromPeak;
  return {{"from", bars.front().t},
          {"to", bars.back().t},
          {"years", (bars.back().t - bars.front().t) / kYearSec},
          {"bars", bars.size()},
          {"peakT", fromPeak ? Json(bars[comparison.peakStart].t) : Json()},
          {"variants", byVariant(comparison.whole, metricsOf)},
          {"peak", fromPeak ? byVariant(*fromPeak, outcomeOf) : Json()},
          {"series", chartSeries(comparison.whole, bars)}};
}

}  // namespace mv
