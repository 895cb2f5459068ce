/*
 * Backtests one idea on prepared candles, judges the outcome and builds the JSON answer.
 * `checkIdea` prepares the candles, turns the strategy into a plan, runs it, converts the result
 * by the benchmark's fx and hands it to `judge`; `answerOf` then adds notes, curves, chart and the
 * diluted match to the common answer. The journal is written last, and only if the recording
 * argument asks for it; `runTest` takes the same path with recording switched on.
 */
#include "service/check.h"

#include "market/candles.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

std::string skippedNote(size_t skipped) {
  return fill(
      "Пропущено входов: {0} — на открытии цена уже была за уровнем стопа или цели либо уровня ещё не было, сделка не открывалась.",
      skipped);
}

std::string ambiguousNote(size_t ambiguous, size_t closed) {
  return fill(
      "Свечей, где задеты и стоп, и цель: {0} из {1} сделок. Какой уровень был первым, по этим свечам не видно, поэтому считали, что стоп (пессимистично); на меньших свечах результат может быть немного лучше.",
      ambiguous, closed);
}

constexpr const char* TOO_SHORT_NOTE =
    "История слишком коротка для этих параметров: за {0} свечей индикаторы идеи не успевают разогреться и дать хотя бы один сигнал. Возьмите больше свечей или период индикатора короче.";

/// A result without trades, on candles too few for its indicators to warm up.
bool tooShort(const Plan& plan, const TestStats& stats) { return stats.noTrades && plan.historyTooShort(); }

std::vector<std::string> checkNotes(const PreparedCheck& check, const Plan& plan, const BacktestResult& result,
                                    const TestStats& stats) {
  std::vector<std::string> notes = notesOf(check, stats);
  // Goes second, right behind the first note of `notesOf`, which therefore has to return at least
  // one.
  if (tooShort(plan, stats)) notes.insert(notes.begin() + 1, fill(TOO_SHORT_NOTE, check.bars.size()));
  if (result.skippedEntries > 0) notes.push_back(skippedNote(result.skippedEntries));
  if (result.ambiguousExits > 0) {
    // An ambiguous exit implies a trade, so `back()` has an element here. A last trade that is
    // still open has had no exit and is left out of the total: 8 trades with the last one open are
    // reported as 7.
    notes.push_back(ambiguousNote(result.ambiguousExits, result.trades - (result.tradeList.back().open ? 1 : 0)));
  }
  // Inserted after all other notes are in place, so that the liquidation date stands above them.
  if (const auto time = liquidationTime(result, check.bars)) {
    notes.insert(notes.begin(), fill("Дата ликвидации: {0}.", isoDate(*time)));
  }
  return notes;
}

DilutedMatch dilutedFor(const PreparedCheck& check, double maxDrawdown) {
  Costs costs = check.costs;
  if (check.info.toBtc()) costs.cashYieldPct = 0;  // the rest lies in BTC, which earns nothing
  return dilutedMatch(check.bars, maxDrawdown, costs, check.bench.fx);
}

Json dilutedJson(const DilutedMatch& diluted, double years, const PairInfo& info) {
  // Total and yearly growth are measured anew on the diluted curve, while share and drawdown are
  // taken from the match itself.
  const Performance figures = performanceOf(diluted.curve, years);
  return {{"share", diluted.w},       {"total", figures.total},   {"cagr", figures.cagr}, {"maxDrawdown", diluted.mdd},
          {"trades", diluted.trades}, {"capped", diluted.capped}, {"restIn", info.quote}};
}

Json answerOf(const PreparedCheck& check, const Plan& plan, const BacktestResult& result, const Judged& judged) {
  // The match starts from the strategy's own max drawdown, so it needs the judged figures and
  // cannot be made earlier.
  const DilutedMatch diluted = dilutedFor(check, judged.stats.strategy.maxDrawdown);
  const Series reference = curveOf(check.bench.series(check.bench.chosen));
  Json series = equityPoints(
      check.bars, {{"s", result.stratCurve}, {"h", result.holdCurve}, {"r", reference}, {"d", diluted.curve}});

  Json answer = commonAnswer(check, judged, checkNotes(check, plan, result, judged.stats), std::move(series));
  answer["diluted"] = dilutedJson(diluted, judged.stats.years, check.info);
  answer["chart"] =
      chartData(check.bars, tradeMarkers(timedTrades(result.tradeList, check.bars), result.side == Side::Short));
  answer["liquidationAt"] = orNull(liquidationTime(result, check.bars));
  answer["endAction"] = actionName(result.endState.action);
  answer["endLiqPx"] = orNull(result.endState.liqPx);
  answer["positionPct"] = check.costs.positionPct;
  answer["weights"] = result.weights;
  answer["endShare"] = orNull(result.endState.share);
  // Present only when true; a reader has to take its absence as false.
  if (tooShort(plan, judged.stats)) answer["historyTooShort"] = true;
  return answer;
}

}  // namespace

Task<Json> checkIdea(Context context, Json request, Recording recording) {
  // Refused before `prepare`, so that no candles are loaded for it.
  if (isText(member(request, "strategy"), "dca")) fail("DCA проверяется в сценарии «Проверить торгового бота»");
  const PreparedCheck check = co_await prepare(context.host, request, truthy(member(request, "refresh")));

  const Plan plan = planFor(check.strategy, check.bars);
  const BacktestResult result = convertBt(backtest(check.bars, plan, check.costs), check.bench.fx);
  const Judged judged = judge(context.journal, check, result, entryOf(check, result.side));
  Json answer = answerOf(check, plan, result, judged);
  // `judge` already counts this entry, so it is added afterwards. If building the answer throws,
  // the journal stays as it was.
  if (recording == Recording::on) context.journal.addAttempt(judged.entry);
  co_return answer;
}

Task<Json> runTest(Context context, Json body) { return checkIdea(std::move(context), std::move(body), Recording::on); }

}  // namespace mv
