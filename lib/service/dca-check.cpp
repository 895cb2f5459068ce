/*
 * Backtests the DCA bot and answers in the same shape as other checks. The run is recast as a
 * general backtest result so that the shared judging and answer code can take it, and a half
 * benchmark is added before judging.
 */
#include "bots/bots-json.h"
#include "service/bot-checks.h"
#include "support/error.h"

namespace mv {

// The fixed members are laid over the body, so a leverage or position size sent by the caller does
// not count.
Json dcaRequest(const Json& body) {
  return withMembers(body, {{"strategy", "dca"}, {"leverage", 1}, {"positionPct", 100}, {"fundingHistory", false}});
}

void settleDca(PreparedCheck& check, const Json& body) {
  if (check.info.synthetic()) fail("DCA считается на обычной паре, например BTCUSDT");
  // Has to happen before `normalizeDca` and `botEntryOf`, which work from the check and its
  // params.
  check.params["budget"] = budgetOf(body);
}

Task<Json> runDca(Context context, Json body) {
  PreparedCheck check = co_await prepare(context.host, dcaRequest(body), truthy(member(body, "refresh")));
  settleDca(check, body);
  const double budget = budgetOf(body);
  const DcaParams params = normalizeDca(check.params, budget);

  const DcaResult run = dcaBacktest(check.bars, params, budget, check.costs);
  const BacktestResult result = convertBt(dcaAsBt(check.bars, run), check.bench.fx);
  const Series half = addHalfBenchmark(check, "50/50 без бота");
  const Judged judged = judge(context.journal, check, result, botEntryOf(check));

  Json series = equityPoints(check.bars, {{"s", result.stratCurve}, {"h", result.holdCurve}, {"d", half}});
  Json answer = commonAnswer(check, judged, notesOf(check, judged.stats), std::move(series));
  // The curve counts the starting capital as 1, so an end value of 1.25 gives a total of 0.25.
  answer["half"] = {{"total", half.back() - 1}};
  answer["dca"] = {{"params", toJson(params)}, {"budget", budget}, {"buys", run.buys.size()},
                   {"spent", run.spent},       {"done", run.done}, {"avgPrice", orNull(run.avgPrice)}};
  // Recorded once the answer is built, so a failure on the way adds no attempt.
  context.journal.addAttempt(judged.entry);
  co_return answer;
}

}  // namespace mv
