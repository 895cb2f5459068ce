/*
 * Runs the carry check from request to journal. `carrySettings` reads the request without loading
 * anything, `runCarry` loads both legs and the funding, and `runFromFirstSignal` runs the rule and
 * shortens the history in place. The rest works on that shortened history: the benchmarks, the
 * conversion to the report currency, the verdict and the tables. The attempt is recorded last,
 * once the answer is complete.
 */
#include <algorithm>

#include "bots/bots-json.h"
#include "service/bot-checks.h"
#include "service/bot-inputs.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {
namespace {

constexpr size_t kLastTrades = 10;

/// The period starts where the rule can first decide, so that the wait for an average is not counted against it.
CarryResult runFromFirstSignal(CarryHistory& history, const CarryParams& params, const Costs& costs) {
  // References into the caller's history: the cut below is meant to be seen by `runCarry`, whose
  // candles must have the same length as the curves of the returned run.
  auto& [spot, perp] = history.legs;
  CarryResult whole = carryBacktest(spot, perp, history.funding, params, costs);
  // Without any signal the value is 0 and the whole period stands.
  const auto waited = static_cast<std::ptrdiff_t>(whole.firstSignalBar.value_or(0));
  if (waited == 0) return whole;
  // With a first signal at bar 120, bars 0 to 119 leave both legs and old bar 120 becomes bar 0.
  // The funding stays whole, so the second run still receives the payments from before its start.
  spot.erase(spot.begin(), spot.begin() + waited);
  perp.erase(perp.begin(), perp.begin() + waited);
  return carryBacktest(spot, perp, history.funding, params, costs);
}

Json yearlyTable(CandleSpan bars, const BacktestResult& result) {
  Flags inPosition(bars.size());
  // Both ends count: a trade from bar 3 to bar 5 marks three bars.
  for (const Trade& trade : result.tradeList) std::fill_n(&inPosition[trade.entry], trade.exit - trade.entry + 1, 1);

  Json years = Json::array();
  for (size_t i = 0; i < bars.size();) {
    const int year = civilTime(bars[i].t).year;
    const double nextYear = unixTime(year + 1, 1, 1);
    double growth = 1;
    double held = 0;
    double count = 0;
    // The body runs before the test, so each year has at least one bar: `count` is never 0 in the
    // division below, and `i` moves on in each round.
    do {
      // Returns compound: bars of 0.01 and 0.02 give 1.01 * 1.02 - 1 = 0.0302.
      growth *= 1 + result.strat[i];
      held += inPosition[i];
      ++count;
    } while (++i < bars.size() && bars[i].t < nextYear);
    years.push_back({{"year", year}, {"ret", growth - 1}, {"inPos", held / count}});
  }
  return years;
}

/// Newest first.
Json lastTrades(CandleSpan bars, std::span<const Trade> trades) {
  Json rows = Json::array();
  for (auto trade = trades.rbegin(); trade != trades.rend() && rows.size() < kLastTrades; ++trade) {
    // `why` is null unless the trade ended in a liquidation.
    rows.push_back({{"from", bars[trade->entry].t},
                    {"to", bars[trade->exit].t},
                    {"ret", trade->ret},
                    {"open", trade->open},
                    {"why", trade->liquidated ? Json("ликвидация") : Json()}});
  }
  return rows;
}

std::vector<std::string> carryNotes(const PreparedCheck& check, const CarryParams& params, FundingSpan funding,
                                    const TestStats& stats) {
  const std::string exchange = exchangeName(check.exchange);
  std::vector<std::string> notes;
  if (check.exchange == "okx") {
    notes.emplace_back(
        "OKX отдаёт фандинг только за последние ~3 месяца, поэтому проверка carry здесь короткая и от удачи почти не отличима. Длинная история — на Bybit (с 2020) и Binance (с 2019).");
  }
  if (stats.liquidations > 0) notes.push_back(fill("Ликвидаций фьючерса: {0}.", stats.liquidations));
  notes.push_back(fill(
      "Модель: единый счёт {0} — вся сумма покупает монету на споте, фьючерс продаётся на то же количество монет, спот служит залогом фьючерса с коэффициентом {1}. Без единого счёта (отдельная маржа) доходность на весь капитал примерно вдвое ниже.",
      exchange, params.haircut));
  // Reads the first payment, so the funding must not be empty here.
  notes.push_back(fill("Фандинг {0} по {1} начинается {2}; проверка начинается, когда накопилось {3} выплат.", exchange,
                       check.info.symbol, isoDate(funding.front().T), params.payments));
  notes.insert(notes.end(), check.bench.notes.begin(), check.bench.notes.end());
  // The legs cancel each other, so any beta is the report currency's and not a hidden bet of the rule.
  for (const StatsNote& note : stats.notes) {
    if (note.topic != NoteTopic::beta) notes.push_back(note.text);
  }
  return notes;
}

}  // namespace

PreparedCheck carrySettings(const Json& body) {
  PreparedCheck check;
  check.strategy.key = "carry";
  check.tf = textOr(member(body, "tf"), "1h");
  // The limit on candles is clamped by the rule for "1h" whatever timeframe was asked for.
  check.maxBars = clampBars(member(body, "maxBars"), "1h");
  check.report = reportOf(body);
  // Only the choice is set here; the benchmark series need candles and come later, in `runCarry`.
  check.bench.chosen = benchKey(body);
  check.info = parseSymbol(
      usdtSymbol(member(body, "symbol"), "Carry считается только для пар к USDT (у них есть бессрочный фьючерс)"));
  // The entry holds the normalized settings, the same that `runCarry` computes with, and not the
  // raw request.
  check.params = toJson(normalizeCarry(member(body, "carry")));
  check.exchange = exchangeId(exchangeOf(textOr(member(body, "exchange"), "bybit")));
  check.costs = plainCosts(body, check.tf);
  return check;
}

Task<Json> runCarry(Context context, Json body) {
  Host& host = context.host;
  PreparedCheck check = carrySettings(body);
  // Copied out because `check.bench` is replaced as a whole further down.
  const Benchmark chosen = check.bench.chosen;
  const std::string symbol = check.info.symbol;
  const CarryParams params = normalizeCarry(member(body, "carry"));

  const LoadOptions options{
      .exchange = check.exchange, .maxBars = check.maxBars, .refresh = truthy(member(body, "refresh"))};
  CarryHistory history = co_await loadCarryHistory(host, symbol, check.tf, options);
  const CarryResult run = runFromFirstSignal(history, params, check.costs);
  // Only after the run, which reads the spot leg; from here on `history.legs.spot` is moved from.
  check.bars = std::move(history.legs.spot);
  check.btcBars = check.bars;
  // The last wait. From here to `addAttempt` nothing suspends, so no other request can add an
  // attempt between the count and the record.
  if (symbol != BTC) check.btcBars = co_await loadCandles(host, BTC, check.tf, options);
  check.bench = benchmarksFor(check.bars, check.btcBars, check.costs, Currency::usdt, check.report, chosen);

  // The run is in USDT. The statistics, the curves and the yearly table use this converted result,
  // while the breakdown of income and fees below comes from `run` itself.
  const BacktestResult result = convertBt(run, check.bench.fx);
  Judged judged = judge(context.journal, check, result, botEntryOf(check));
  judged.entry.erase("toT");  // a carry attempt cannot be replayed
  const Series reference = curveOf(check.bench.series(chosen));
  // `maSeries` fits these candles because the run and `check.bars` come from the same shortened
  // history.
  Json series = equityPoints(
      check.bars, {{"s", result.stratCurve}, {"h", result.holdCurve}, {"r", reference}, {"m", run.maSeries}});
  Json answer =
      commonAnswer(check, judged, carryNotes(check, params, history.funding, judged.stats), std::move(series));
  answer["carry"] = {{"params", check.params},
                     {"fundingIncome", run.fundingIncome},
                     {"feesPaid", run.feesPaid},
                     {"basisAndOther", run.basisAndOther()},
                     {"total", run.total()},
                     {"exposure", run.exposure},
                     {"trades", run.trades},
                     {"liquidations", run.liquidations},
                     {"lastMa", run.lastMa()},
                     {"apr7", orNull(aprOver(history.funding, 7, host.nowSec()).apr)},
                     {"action", actionName(run.endState.action)},
                     {"held", run.endState.held},
                     {"perpFee", params.perpFeePct},
                     {"years", yearlyTable(check.bars, result)},
                     {"trades10", lastTrades(check.bars, run.tradeList)}};
  context.journal.addAttempt(judged.entry);
  co_return answer;
}

}  // namespace mv
