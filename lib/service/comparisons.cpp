/*
 * Compares ways of holding a coin and bots across market regimes on long candle histories.
 * `runCompare` loads daily candles and answers at once. `runBotsCompare` loads spot, perpetual and
 * funding data, splits the results into regime windows and turns them into journal attempts, while
 * `runBotsPlan` builds the same settings without data to foretell the plank. Both bot routes go
 * through `botsRequest` and `botsEntries`, so they describe the bots alike.
 */
#include "service/comparisons.h"

#include <algorithm>

#include "bots/bots-json.h"
#include "service/attempt.h"
#include "service/bot-inputs.h"
#include "support/dates.h"
#include "support/error.h"
#include "support/sample.h"

namespace mv {
namespace {

constexpr char BOTS_TF[] = "4h";
// The order matters: `botsEntries` builds its entries in this order, and `botsAttempts` pairs
// entry k with bot k. Holding is absent because it is the yardstick, not an attempt.
constexpr Bot kRecordedBots[] = {Bot::grid, Bot::dca, Bot::carry};

/// How the exchanges say that they have no such instrument; a bare client error may mean the same.
constexpr std::string_view kNoInstrument[] = {
    "нет бессрочного фьючерса", "не найден", "invalid", "not exist", "doesn't exist", "instrument",
    "not supported symbols",    "51001",     "10001",   "HTTP 400"};

struct BotsRequest {
  std::string exchange;
  std::string symbol;
  Costs costs;
};

BotsRequest botsRequest(const Json& body) {
  return {exchangeOrDefault(body),
          usdtSymbol(member(body, "symbol"), "Сравнение ботов — для пар к USDT, например BTCUSDT"),
          plainCosts(body, BOTS_TF)};
}

/// The settings of each of `kRecordedBots`, as the journal holds them.
std::vector<Json> botsEntries(const BotsRequest& request) {
  const Json presets = botPresets();
  std::vector<Json> entries;
  for (const Bot bot : kRecordedBots) {
    // The enum value is the index, so `BOTS` has to list its names in the order of the enum.
    const std::string_view name = BOTS[static_cast<size_t>(bot)];
    entries.push_back({{"exchange", request.exchange},
                       {"symbol", request.symbol},
                       {"tf", BOTS_TF},
                       {"strategy", name},
                       {"params", withMembers(member(presets, name), {{"regimes", WINDOW_DAYS}})},
                       {"side", "long"},
                       {"leverage", 1},
                       {"carryPct", 0},
                       {"feePct", request.costs.feePct},
                       {"slipPct", request.costs.slipPct},
                       {"positionPct", 100},
                       {"benchmark", "coin"},
                       {"cashYieldPct", request.costs.cashYieldPct},
                       {"cashFlat", request.costs.cashFlat},
                       {"maxBars", MAX_BARS},
                       {"reportCcy", "USDT"}});
  }
  return entries;
}

std::vector<Json> botsAttempts(const BotsRequest& request, CandleSpan spot, std::span<const RegimeWindow> rows) {
  const std::vector<Json> entries = botsEntries(request);
  // The average of holding over its own windows, shared by all attempts. The t statistic below
  // instead sets each bot against the hold totals returned with that bot's results.
  const double meanHold = meanOf(totalsOf(rows, Bot::hold).bot);
  std::vector<Json> attempts;
  for (size_t k = 0; k < entries.size(); ++k) {
    const BotTotals totals = totalsOf(rows, kRecordedBots[k]);
    // A bot without a single result leaves no attempt. With results for grid and dca but none for
    // carry, two of the three entries are recorded.
    if (totals.bot.empty()) continue;
    const Outcome outcome{spot.back().t, tExcess(totals.bot, totals.hold), meanOf(totals.bot), meanHold};
    attempts.push_back(withOutcome(withMembers(entries[k], {{"bars", spot.size()}}), outcome));
  }
  return attempts;
}

/// Empty when the exchange has no such instrument. Any other failure must not pass for a coin without a perpetual.
template <class List>
Task<List> unlessMissing(Task<List> load) {
  try {
    co_return co_await load;
  } catch (const Error& error) {
    // Both sides are upper-cased before the search, so "Invalid symbol" is matched by "invalid".
    const std::string message = toUpperAscii(error.what());
    const auto said = [&](std::string_view words) { return message.find(toUpperAscii(words)) != std::string::npos; };
    // Rethrows the original error when none of the phrases occurs: a plain "HTTP 400" gives an
    // empty list, a plain "HTTP 500" reaches the caller. Swallowing the latter would report a
    // failed load as a missing instrument.
    if (std::none_of(std::begin(kNoInstrument), std::end(kNoInstrument), said)) throw;
  }
  co_return List();
}

double plankOf(size_t attempts) { return plank(static_cast<double>(attempts)); }

}  // namespace

Task<Json> runCompare(Context context, Json body) {
  const std::string exchange = exchangeOrDefault(body);
  const std::string symbol = usdtSymbol(member(body, "symbol"), "Сравнение — для пар к USDT, например BTCUSDT");
  const Costs costs = plainCosts(body, "1D");
  const Candles bars = co_await loadCandles(context.host, symbol, "1D", {.exchange = exchange, .maxBars = MAX_BARS});
  co_return withMembers({{"symbol", symbol}, {"exchange", exchange}}, toJson(compareVariants(bars, costs), bars));
}

Task<Json> runBotsCompare(Context context, Json body) {
  Host& host = context.host;
  const BotsRequest request = botsRequest(body);
  const LoadOptions options{.exchange = request.exchange, .maxBars = MAX_BARS};
  const Candles spot = co_await loadCandles(host, request.symbol, BOTS_TF, options);
  // An empty history counts as 0 years, which keeps `front()` and `back()` from being called on it
  // and leads to the refusal below. Candle times are in seconds.
  const double years = spot.empty() ? 0 : (spot.back().t - spot.front().t) / kYearSec;
  if (years < MIN_REGIME_YEARS)
    fail("У {0} меньше {1} лет истории на 4-часовых свечах", request.symbol, MIN_REGIME_YEARS);

  // A missing perpetual or missing funding becomes an empty list, so the comparison still runs for
  // the bots that need neither.
  Task<Candles> perpLoad = unlessMissing(loadTraded(host, request.symbol, BOTS_TF, options, true));
  const Funding funding = co_await unlessMissing(loadFunding(host, request.symbol, {.exchange = request.exchange}));
  const Candles perp = co_await perpLoad;

  const std::vector<RegimeWindow> rows = botsByRegime(spot, perp, funding, request.costs);
  const std::vector<Json> attempts = botsAttempts(request, spot, rows);
  // Counted before `addAttempts`; afterwards the new attempts would already be part of
  // `count.before` and both planks would agree.
  const AttemptCount count = countAttempts(context.journal, attempts);
  Json answer = withMembers({{"symbol", request.symbol},
                             {"exchange", request.exchange},
                             {"from", spot.front().t},
                             {"to", spot.back().t},
                             {"years", years},
                             {"windowDays", WINDOW_DAYS},
                             {"up", UP},
                             {"down", DOWN}},
                            toJson(rows));
  // Null when both perpetual candles and funding were found, otherwise the reason to show for
  // carry.
  answer["carryNote"] = perp.empty() || funding.empty() ? Json("у монеты нет бессрочного фьючерса") : Json();
  answer["recorded"] = attempts.size();
  answer["plankBefore"] = plankOf(count.before);
  answer["plankAfter"] = plankOf(count.attempts);
  if (!attempts.empty()) context.journal.addAttempts(attempts);
  co_return answer;
}

Task<Json> runBotsPlan(Context context, Json body) {
  // Counts the entries of all recorded bots, since without data it is unknown which will have
  // results. The comparison may thus record fewer attempts than are counted here.
  const AttemptCount count = countAttempts(context.journal, botsEntries(botsRequest(body)));
  co_return Json{{"newAttempts", count.attempts - count.before},
                 {"plankNow", plankOf(count.before)},
                 {"plankAfter", plankOf(count.attempts)}};
}

}  // namespace mv
