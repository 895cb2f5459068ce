/*
 * Walks the candles once, carrying coins, cash and a reference price in the `LadderResult`. A
 * close that reaches the target only sets `pending`; the sale follows at the next open, which
 * becomes the new reference.
 */
#include "bots/ladder.h"

#include "support/error.h"

namespace mv {
namespace {

void sell(LadderResult& run, size_t i, const Candle& bar, double qty, const Costs& costs) {
  const double price = bar.o * (1 - costs.slippage());
  const double amount = qty * price * (1 - costs.fee());
  run.sells.push_back({i, bar.t, price, qty, amount});
  run.qty -= qty;
  run.cash += amount;
  run.ref = bar.o;
}

}  // namespace

void checkLadder(const LadderParams& params) {
  if (!(params.step > 0 && params.step <= 10000)) fail("Рост до продажи: больше 0 и не больше 10000 %");
  if (!(params.part >= 1 && params.part <= 100)) fail("Продавать за раз: от 1 до 100 % позиции");
}

LadderResult ladderBacktest(CandleSpan bars, const LadderParams& params, const Costs& costs) {
  checkLadder(params);
  if (bars.empty()) fail("Нет свечей");
  const double cashGrowth = 1 + costs.cashBar();

  LadderResult run;
  run.qty = 1 / marketCost(bars.front().o, costs);
  run.ref = bars.front().o;
  run.stratCurve.resize(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    // Sells a part of what remains: at 20 %, 1 coin leaves 0.8, then 0.64.
    if (run.pending) sell(run, i, bars[i], run.qty * (params.part / 100), costs);
    run.stratCurve[i] = run.cash + run.qty * bars[i].c;
    run.cash *= cashGrowth;
    run.nextPx = run.ref * (1 + params.step / 100);
    // Decided after the sale, so a candle can sell at its open and call for another sale at its
    // close. After the last candle the flag stays set for the caller.
    run.pending = !run.soldOut() && bars[i].c >= run.nextPx;
  }
  run.strat = returnsOf(run.stratCurve);
  run.holdCurve = lumpSumCurve(bars, costs);
  return run;
}

}  // namespace mv
