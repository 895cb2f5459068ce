/*
 * Finds one journal entry, turns it back into a request and computes that request twice from the
 * candles on the device: with its recorded costs and with fee and slippage at zero. The second run
 * supplies just one figure, the cost-free total, which the pros and cons are judged against.
 * Control runs from `findEntry` through `checkReplayable` and `replayReq` to `recompute`, and a
 * refused entry stops it before anything is computed. Both runs go with recording off, so the
 * journal is read and stays as it was.
 */
#include "service/replay.h"

#include "analysis/proscons.h"
#include "engine/engine-json.h"
#include "service/bot-checks.h"
#include "service/check.h"
#include "support/error.h"

namespace mv {
namespace {

bool isStrategy(const Json& entry, std::string_view key) { return isText(member(entry, "strategy"), key); }

/// The journal may have been merged with another device's since it was shown, so a position is only a hint when the
/// entry's time is given. Time alone is not enough either: the combinations of one scan share it.
size_t findEntry(std::span<const Json> journal, const Json& wanted) {
  const Json& time = member(wanted, "time");
  const Json& key = member(wanted, "key");
  const auto matches = [&](const Json& entry) {
    return member(entry, "time") == time && (!truthy(key) || isText(key, attemptKey(entry)));
  };
  // A missing index becomes NaN, which equals nothing, so `inJournal` is false. The comparison
  // with the converted value also rejects fractions: 2.5 cannot equal a whole index.
  const double given = numberOr(member(wanted, "index"), kNaN);
  const auto index = static_cast<size_t>(clampToInt(given, 0));
  const bool inJournal = static_cast<double>(index) == given && index < journal.size();
  if (!truthy(time)) {
    if (!inJournal) fail("Такой записи в журнале нет");
    return index;
  }
  if (inJournal && matches(journal[index])) return index;
  // Without a key in the request the first entry of that time is taken, even when several share
  // it.
  const auto found = std::find_if(journal.begin(), journal.end(), matches);
  if (found == journal.end()) fail("Журнал изменился: такой записи больше нет, откройте журнал заново");
  return static_cast<size_t>(found - journal.begin());
}

void checkReplayable(const Json& entry) {
  if (isStrategy(entry, "carry")) fail("Запись carry пересчитать нельзя: карточка есть у проверок идей и сеток");
  if (truthy(member(entry, "wf")))
    fail("Запись проверки на будущем пересчитать нельзя: откройте полный разбор этой идеи");
  if (truthy(member(member(entry, "params"), "regimes"))) {
    fail(
        "Запись сравнения ботов по отрезкам пересчитать нельзя: сравните заново в сценарии «Проверить торгового бота»");
  }
  if (isStrategy(entry, "dca")) fail("Запись DCA пересчитать нельзя: откройте сценарий «Проверить торгового бота»");
}

Task<Json> recompute(Context context, Json request) {
  request["cacheOnly"] = true;
  // For a grid the recorded `params` are the bot's settings, which `checkGridBot` is given under
  // `grid`. They are copied there before `params` is erased; the other order would lose them.
  if (!isStrategy(request, "grid")) return checkIdea(std::move(context), std::move(request), Recording::off);
  request["grid"] = Json(member(request, "params"));
  request.erase("params");
  return checkGridBot(std::move(context), std::move(request), Recording::off);
}

// An entry without `toT` compares with NaN and so counts as a different history. One without
// `bars` is judged by its last candle alone.
bool sameHistory(const Json& entry, const Json& result) {
  const Json& bars = member(entry, "bars");
  return toNumber(member(result, "to")) == numberOr(member(entry, "toT"), kNaN) &&
         (isNullish(bars) || toNumber(bars) == toNumber(member(result, "bars")));
}

Json ideaCard(const Idea& idea) {
  return {{"title", idea.title},
          {"plain", idea.plain},
          {"source", idea.source},
          {"refs", idea.refs},
          {"verdict", toJson(idea.verdict)},
          {"pros", idea.pros},
          {"cons", idea.cons}};
}

double figure(const Json& result, std::string_view of, std::string_view name) {
  return toNumber(member(member(result, of), name));
}

CheckFigures figuresOf(const Json& result) {
  CheckFigures figures{.total = figure(result, "strategy", "total"),
                       .benchmarkLabel = toText(member(result, "benchmarkLabel")),
                       .tExcess = toNumber(member(result, "tExcess")),
                       .plank = toNumber(member(result, "plank")),
                       .maxDrawdown = figure(result, "strategy", "maxDrawdown"),
                       .holdMaxDrawdown = figure(result, "hold", "maxDrawdown"),
                       .trades = figure(result, "strategy", "trades"),
                       .exposure = figure(result, "strategy", "exposure"),
                       .liquidated = truthy(member(result, "liquidations")),
                       .noTrades = truthy(member(result, "noTrades")),
                       .historyTooShort = truthy(member(result, "historyTooShort"))};
  // The benchmark's total stands in the row marked as chosen; without such a row `benchmarkTotal`
  // keeps its default.
  for (const Json& row : elements(member(result, "benchmarks"))) {
    if (truthy(member(row, "chosen"))) figures.benchmarkTotal = toNumber(member(row, "total"));
  }
  return figures;
}

}  // namespace

Json replayReq(const Json& entry) {
  Json request = Json::object();
  for (const char* name :
       {"exchange", "symbol", "tf", "strategy", "params", "feePct", "slipPct", "leverage", "carryPct", "benchmark",
        "cashYieldPct", "cashFlat", "maxBars", "bars", "reportCcy", "positionPct", "fundingHistory"}) {
    // A member the entry lacks is left out rather than sent as null, so that the preparation
    // applies its own default.
    if (const Json& value = member(entry, name); !isNullish(value)) request[name] = value;
  }
  // The journal keeps a custom rule set inside `params`, while a request carries it as `spec`
  // beside empty `params`. This has to follow the loop above, which has just copied the recorded
  // `params`.
  if (isStrategy(entry, CUSTOM_STRATEGY)) {
    request["params"] = Json::object();
    request["spec"] = member(member(entry, "params"), "spec");
  }
  // A synthetic pair's costs are recorded doubled, and the preparation will double them again.
  if (parseSymbol(textOr(member(entry, "symbol"), "")).synthetic()) {
    // A recorded fee of 0.2 is sent as 0.1 and doubled back to 0.2. The `contains` test keeps a
    // cost that was not recorded absent instead of making a number of it.
    for (const char* name : {"feePct", "slipPct"}) {
      if (request.contains(name)) request[name] = toNumber(member(entry, name)) / 2;
    }
  }
  if (isStrategy(entry, "grid")) request["leverage"] = 1;  // the recorded one is the grid's own
  if (const Json& last = member(entry, "toT"); !isNullish(last)) request["until"] = last;
  return request;
}

Task<Json> runReplay(Context context, Json body) {
  // The journal is read twice, but nothing is awaited in between, and the index found in the first
  // reading is used on the second. `entry` is a copy, so it outlives the awaits below.
  const size_t index = findEntry(readJournal(context.host.store()), body);
  const Json entry = readJournal(context.host.store())[index];
  checkReplayable(entry);

  const Json request = replayReq(entry);
  // Only fee and slippage are zeroed; other costs, such as `carryPct`, stay in both runs.
  const Json withoutCosts = withMembers(request, {{"feePct", 0}, {"slipPct", 0}});
  Json result = co_await recompute(context, request);
  const Json costFree = co_await recompute(context, withoutCosts);

  // The judgement and `same` are taken from `result` here, before it is moved into the answer.
  const ProsAndCons judged = judge(figuresOf(result), figure(costFree, "strategy", "total"));
  const bool same = sameHistory(entry, result);
  // Null for a strategy that is not among the ideas, and the answer's `idea` is then null too.
  const Idea* idea = findIdea(toText(member(entry, "strategy")));
  co_return Json{{"index", index},
                 {"entry", entry},
                 {"result", std::move(result)},
                 {"sameHistory", same},
                 {"idea", idea ? ideaCard(*idea) : Json()},
                 {"judged", {{"pros", judged.pros}, {"cons", judged.cons}}}};
}

}  // namespace mv
