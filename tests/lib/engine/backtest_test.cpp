/*
 * Runs the engine on short hand-made candle paths whose results can be worked out on paper, and
 * checks the helpers for plans, costs and drawdown beside it. `path` puts a flat candle in front
 * of the given ones and pads the rest, and `signals` pads its flags to the same length, so a '1'
 * in the first place buys at the open of the first given candle, index 1. `spans` then reduces a
 * result to the entry and exit candles of its trades. The fill rules are stated once for a long
 * and repeated for a short by mirroring prices around 100 with `seenBy`.
 */
#include "engine/backtest.h"

#include <gmock/gmock.h>

#include "engine/engine-json.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/fake-host.h"

namespace mv::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

// The fewest candles the engine accepts; one less is refused, as a test below checks.
constexpr size_t kBars = 30;
// Without maintenance margin a position at leverage 2 is liquidated at exactly half the entry
// price, or at one and a half times for a short.
const Costs kFree{.feePct = 0, .slipPct = 0, .maintPct = 0};

struct Bar {
  double o, h, l, c;
  // Giving bounds makes the candle synthetic: levels are then judged on its close and liquidation
  // on the bounds.
  double hb = kNaN, lb = kNaN;
};

/// A flat candle at 100, the given ones, then flat candles at the last close.
Candles path(const std::vector<Bar>& given) {
  // Takes at most 29 given candles, because the resize below would cut off the rest.
  Candles bars = {{0, 100, 100, 100, 100}};
  for (const Bar& bar : given) bars.push_back({0, bar.o, bar.h, bar.l, bar.c, 1, bar.hb, bar.lb});
  const double last = bars.back().c;
  bars.resize(kBars, {0, last, last, last, last});
  return bars;
}

/// A short meets on the path mirrored around 100 what a long meets on the path itself.
double seenBy(Side side, double price) { return side == Side::Long ? price : 200 - price; }

Candles seenBy(Side side, Candles bars) {
  if (side == Side::Long) return bars;
  // Mirroring swaps the extremes: a low of 95 becomes a high of 105, so high and low change
  // places, and so do the bounds. Unknown bounds stay NaN.
  for (Candle& bar : bars) bar = {0, 200 - bar.o, 200 - bar.l, 200 - bar.h, 200 - bar.c, 1, 200 - bar.lb, 200 - bar.hb};
  return bars;
}

/// One character for each close from the first: '1' is a signal.
Flags signals(std::string_view pattern) {
  Flags flags(kBars);
  // The pattern may not be longer than `kBars`; closes beyond its end give no signal.
  for (size_t i = 0; i < pattern.size(); ++i) flags[i] = pattern[i] == '1';
  return flags;
}

SharedSeries constant(double value) { return std::make_shared<const Series>(kBars, value); }

/// The ATR is 1, so distances in ATR are distances in price.
Plan withSignals(Plan plan, std::string_view entries, std::string_view exits = "") {
  plan.entryOk = signals(entries);
  plan.exitOk = signals(exits);
  // A plan that brings its own ATR keeps it, which lets a case test an unknown one.
  if (!plan.atr) plan.atr = constant(1);
  return plan;
}

// A trade still open at the end appears with the last candle, 29, as its exit.
std::vector<std::pair<size_t, size_t>> spans(const BacktestResult& result) {
  std::vector<std::pair<size_t, size_t>> found;
  for (const Trade& trade : result.tradeList) found.emplace_back(trade.entry, trade.exit);
  return found;
}

TEST(Backtest, FillsByItsRulesLongAndShort) {
  enum Mark { plain, ambiguous, liquidated };
  // In the trailing case the first candle's high of 120 sets the stop at 115 for the second, which
  // opens at 118, falls to 114 and fills at 115; its own high of 130 plays no part. In the first
  // synthetic case the close of 94 is beyond the stop at 95, so the sale comes at the next open,
  // 92, and not at the level.
  const struct {
    const char* rule;
    Plan plan;
    std::vector<Bar> bars;  // entered at the open of the first
    // Index in the padded path, so 1 is the entry candle itself.
    size_t exit;
    // Written as the long sees it; the short's expected price is its mirror image.
    double exitPx;
    Mark mark = plain;
  } cases[] = {
      {"a touched stop fills at its level", {.stopAtr = 5}, {{100, 101, 95, 99}}, 1, 95},
      {"a touched target fills at its level", {.takeAtr = 8}, {{100, 108, 97, 99}}, 1, 108},
      {"stop and target in one candle", {.stopAtr = 5, .takeAtr = 8}, {{100, 110, 90, 109}}, 1, 95, ambiguous},
      {"a gap through the stop fills at the open",
       {.stopAtr = 5, .takeAtr = 8},
       {{100, 100, 99, 99}, {90, 110, 88, 109}},
       2,
       90},
      {"a gap through the target fills at the open",
       {.stopAtr = 5, .takeAtr = 8},
       {{100, 100, 99, 99}, {115, 116, 104, 105}},
       2,
       115},
      {"a gap through the target, then the stop",
       {.stopAtr = 5, .takeAtr = 8},
       {{100, 100, 99, 99}, {115, 116, 94, 99}},
       2,
       95},
      {"a target in R", {.stopAtr = 4, .takeR = 3}, {{100, 111, 99, 110}, {110, 113, 109, 110}}, 2, 112},
      {"liquidation comes before the stop", {.stopAtr = 5}, {{100, 101, 50, 99}}, 1, 50, liquidated},
      {"an exit due at an open beyond liquidation",
       {.maxBars = 1},
       {{100, 100, 99, 99}, {20, 99, 20, 99}},
       2,
       50,
       liquidated},
      {"an exit at the open escapes the rest of the candle",
       {.maxBars = 1},
       {{100, 100, 99, 99}, {98, 99, 20, 30}},
       2,
       98},
      {"break-even acts from the next candle",
       {.stopAtr = 5, .breakevenR = 1},
       {{100, 105, 96, 104}, {104, 104, 99, 103}},
       2,
       100},
      {"no break-even short of its move",
       {.stopAtr = 5, .breakevenR = 1},
       {{100, 104, 96, 104}, {104, 104, 94, 103}},
       2,
       95},
      {"trailing follows the previous candle's extreme",
       {.trailAtr = 5},
       {{100, 120, 96, 118}, {118, 130, 114, 129}},
       2,
       115},
      {"trailing never loosens a tighter stop",
       {.stopAtr = 2, .trailAtr = 9},
       {{100, 103, 99, 101}, {101, 101, 90, 92}},
       2,
       98},
      {"a synthetic candle stops on its close, at the next open",
       {.stopAtr = 5},
       {{100, 100, 97, 97, 110, 80}, {97, 97, 94, 94, 99, 90}, {92, 99, 92, 99, 99, 92}},
       3,
       92},
      {"a synthetic candle trails its close",
       {.trailAtr = 5},
       {{100, 112, 100, 110, 140, 99},
        {110, 110, 106, 106, 110, 99},
        {106, 106, 105, 105, 106, 99},
        {103, 103, 103, 103, 103, 103}},
       4,
       103},
      {"a synthetic candle liquidates on its bounds", {}, {{100, 100, 97, 97, 110, 49}}, 1, 50, liquidated},
  };
  Costs costs = kFree;
  // Liquidation then lies at 50 for a long entered at 100 and at 150 for a short, which `seenBy`
  // maps onto each other.
  costs.leverage = 2;
  for (const auto& [rule, levels, bars, exit, exitPx, mark] : cases) {
    for (const Side side : {Side::Long, Side::Short}) {
      SCOPED_TRACE(fill("{0}, {1}", rule, sideName(side)));
      // Only the first close carries a signal, so each case makes exactly one trade.
      Plan plan = withSignals(levels, "1");
      plan.side = side;
      const BacktestResult result = backtest(seenBy(side, path(bars)), plan, costs);
      ASSERT_THAT(spans(result), ElementsAre(Pair(1, exit)));
      const Trade& trade = result.tradeList[0];
      EXPECT_EQ(trade.exitPx, seenBy(side, exitPx));
      // One formula serves both sides because of the mirrored prices. An exit at 95 gives 2 *
      // (0.95 - 1) = -0.1, and a liquidation at 50 gives exactly -1.
      EXPECT_NEAR(trade.ret, 2 * (exitPx / 100 - 1), 1e-12);
      EXPECT_NEAR(result.total(), trade.ret, 1e-12);
      EXPECT_EQ(trade.ambiguous, mark == ambiguous);
      EXPECT_EQ(result.ambiguousExits, mark == ambiguous);
      EXPECT_EQ(trade.liquidated, mark == liquidated);
      // The whole capital is staked here, so a liquidation is also a ruin.
      EXPECT_EQ(result.ruined, mark == liquidated);
    }
  }
}

TEST(Backtest, ReentersOnlyWhenItsSignalAllows) {
  // Only candle 1 dips, to 90, so a stop at 95 can be hit there and nowhere later on the flat rest
  // of the path.
  const Candles bars = path({{100, 100, 90, 100}});
  const struct {
    const char* rule;
    Plan plan;
    // In "111101" the signal lapses at close 4 and returns at close 5, so the second entry is at
    // candle 6. The signals at closes 1 to 3 are passed over after the stop.
    std::vector<std::pair<size_t, size_t>> trades;
    // Counts runs of signals rather than candles: "11101" has two runs and skips twice, "111" only
    // once.
    size_t skipped = 0;
  } cases[] = {
      {"a stop waits for a fresh signal", withSignals({.stopAtr = 5}, "111101"), {{1, 1}, {6, 29}}},
      {"so does the time limit", withSignals({.maxBars = 1}, "111101"), {{1, 2}, {6, 7}}},
      {"a longer time limit counts the candles held", withSignals({.maxBars = 3}, "1111111111"), {{1, 4}}},
      {"holding while true as well",
       withSignals({.mode = HoldMode::WhileTrue, .maxBars = 3}, "11111101111111"),
       {{1, 4}, {8, 11}}},
      {"a signal exit does not, but never reopens at the same open", withSignals({}, "1111", "01"), {{1, 2}, {3, 29}}},
      {"holding while true", withSignals({.mode = HoldMode::WhileTrue}, "1101"), {{1, 3}, {4, 5}}},
      {"a stop level at the entry skips it", withSignals({.stopLv = constant(100)}, "11101"), {}, 2},
      {"so does an unknown one", withSignals({.stopLv = constant(UNKNOWN)}, "111"), {}, 1},
      {"and a target behind the entry", withSignals({.takeLv = constant(99)}, "111"), {}, 1},
      {"an unknown ATR only leaves the trade without a stop",
       withSignals({.stopAtr = 5, .trailAtr = 5, .atr = constant(UNKNOWN)}, "1"),
       {{1, 29}}},
  };
  for (const auto& [rule, plan, trades, skipped] : cases) {
    const BacktestResult result = backtest(bars, plan, kFree);
    EXPECT_EQ(spans(result), trades) << rule;
    EXPECT_EQ(result.skippedEntries, skipped) << rule;
  }
}

TEST(Backtest, ChargesFeeSlippageAndCarryOnALeveragedLong) {
  const Candles bars = path({{100, 102, 100, 102}, {102, 102, 99, 99}, {98, 98, 98, 98}});
  const BacktestResult result = backtest(bars, withSignals({}, "1", "001"), {.leverage = 2, .carryPct = 10});
  // Candle 1: the worth at 102 is 1 + 2 * (102 / 100.05 - 1) = 1.0390, less a fee of 0.2 % and the
  // carry, or 1.0366. Candle 2: 0.9790 / 1.0390 less the carry. Candle 3 sells at 97.951: 0.9580 /
  // 0.9790 less the fee, with no carry.
  EXPECT_THAT(std::span(result.strat).first(5),
              ElementsAre(0, DoubleNear(0.0366, 5e-5), DoubleNear(-0.0580, 5e-5), DoubleNear(-0.0234, 5e-5), 0));
  const Trade& trade = result.tradeList.at(0);
  EXPECT_DOUBLE_EQ(trade.entryPx, 100.05);
  EXPECT_DOUBLE_EQ(*trade.exitPx, 97.951);
  EXPECT_NEAR(trade.ret, -0.0463, 5e-5);
  // The candle sold at its open does not count as time in the market, which leaves candles 1 and
  // 2.
  EXPECT_DOUBLE_EQ(result.exposure, 2.0 / kBars);
  // Holding pays slippage and a fee on the purchase only and is valued at the last close.
  EXPECT_NEAR(result.holdTotal(), 98 / 100.05 * 0.999 - 1, 1e-12);
}

TEST(Backtest, BreakEvenCoversTheCostsOfBothSides) {
  const Plan plan = withSignals({.stopAtr = 5, .breakevenR = 1}, "1");
  const BacktestResult result = backtest(path({{100, 110, 100, 110}, {110, 110, 96, 96}}), plan);
  // The first candle moves far more than the risk of about 5, so the stop rises to the entry price
  // plus fee and slippage of both sides.
  EXPECT_DOUBLE_EQ(*result.tradeList.at(0).stopPx, 100.05 * 1.003);
  EXPECT_NEAR(result.total(), 0, 1e-3);
  // The costs are added in the stop but multiplied in the result, roughly 1.003 * 0.9995 * 0.999 *
  // 0.999 = 1.0005, so a sliver of profit remains.
  EXPECT_GT(result.total(), 0);
}

TEST(Backtest, SpotSurvivesAnyFallWhileAShortIsLiquidatedNearDouble) {
  // An unlevered long has no liquidation price. It stays held through a fall to 0.01, with all 29
  // candles from the entry on counted.
  const BacktestResult spot = backtest(path({{100, 100, 0.01, 0.01}}), withSignals({}, "1"));
  EXPECT_EQ(toJson(spot.endState),
            json(R"({"held":true,"action":"hold","barsHeld":29,"ruined":false,"entryPx":100.05,"liqPx":null})"));

  const Costs costs{.slipPct = 0};
  // The second signal, at close 2, would open another trade if the ruined run went on; the single
  // trade below shows that it does not.
  const Plan plan = withSignals({.side = Side::Short}, "1010");
  // The short entered at 100 is liquidated at 199.5, so a high of 199.4 leaves it open and 199.6
  // ends it.
  EXPECT_DOUBLE_EQ(*backtest(path({{100, 199.4, 100, 100}}), plan, costs).endState.liqPx, 199.5);
  const BacktestResult ruined = backtest(path({{100, 199.6, 100, 100}}), plan, costs);
  EXPECT_EQ(ruined.trades, 1u);
  EXPECT_EQ(ruined.total(), -1);
  EXPECT_EQ(ruined.strat.back(), 0);
  EXPECT_EQ(ruined.endState.action, Action::Wait);
}

TEST(Backtest, CostsNeverTakeMoreThanTheStake) {
  // The price never moves here; costs do all the damage. A 5 % fee at leverage 50 exceeds the
  // stake at once. With 1.2 % slippage the entry is at 101.2 and the exit at 98.8, so 1 + 50 *
  // (98.8 / 101.2 - 1) falls below zero.
  for (const Costs& costs : {Costs{.feePct = 5, .leverage = 50}, Costs{.slipPct = 1.2, .leverage = 50}}) {
    const BacktestResult result = backtest(path({}), withSignals({.maxBars = 1}, "1"), costs);
    EXPECT_EQ(result.total(), -1);
    EXPECT_TRUE(result.ruined);
  }
}

TEST(Backtest, APartialStakeFloatsWithThePriceAndOutlivesItsLiquidation) {
  Costs costs = kFree;
  costs.leverage = 2;
  costs.positionPct = 50;
  const Candles bars = path(
      {{100, 150, 100, 150}, {150, 150, 40, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}, {100, 110, 100, 110}});
  const BacktestResult result = backtest(bars, withSignals({}, "11101"), costs);
  // The liquidation in candle 2 makes the next entry wait. The signal lapses at close 3 and
  // returns at close 4, hence the entry at 5.
  EXPECT_THAT(spans(result), ElementsAre(Pair(1, 2), Pair(5, 29)));
  // The staked half doubles to 1.0 at a price of 150 and the idle half stays 0.5.
  EXPECT_DOUBLE_EQ(result.stratCurve[1], 1.5);
  // Liquidation takes the position with its gains; only the idle 0.5 is left.
  EXPECT_DOUBLE_EQ(result.stratCurve[2], 0.5);
  // Half of the remaining 0.5 is staked anew, and a rise of 10 % at leverage 2 brings that 0.25 to
  // 0.3.
  EXPECT_DOUBLE_EQ(result.stratCurve[5], 0.25 + 0.25 * 1.2);
  EXPECT_EQ(result.liquidations, 1u);
  EXPECT_FALSE(result.ruined);
}

TEST(Backtest, CashEarnsOnlyWhileItIsIdle) {
  Costs costs = kFree;
  // One candle to the year, so each idle candle earns the full 10 %.
  costs.ppy = 1;
  costs.cashYieldPct = 10;
  const Candles bars = path({{100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 95, 100}});
  const Plan plan = withSignals({.stopAtr = 5}, "101", "01");
  // The yield is set but not switched on by `cashFlat`, so only the stop's loss of 5 % remains.
  EXPECT_NEAR(backtest(bars, plan, costs).total(), -0.05, 1e-12);

  costs.cashFlat = true;
  const BacktestResult result = backtest(bars, plan, costs);
  // Idle; held; sold at the open; stopped inside the candle; idle.
  EXPECT_THAT(std::span(result.strat).first(5), testing::Pointwise(DoubleNear(1e-12), {0.1, 0.0, 0.1, -0.05, 0.1}));
  // The 10 % earned in the candle of the sale belongs to the capital, not to the trade.
  EXPECT_EQ(result.tradeList.at(0).ret, 0);
}

TEST(Backtest, FundingIsPaidOrReceivedBySideButNeverReceivedInAPartlyHeldCandle) {
  const struct {
    Side side;
    double leverage;
    // The rates from the entry candle on are 0.01, 0.01, -0.02 and unknown. A long at 3x pays
    // three times the rate, then receives 0.06, and falls back to the flat carry on the borrowed
    // two thirds: 10 % * 2 = 0.2. The short would receive 0.01 in its entry candle but gets
    // nothing, as that candle is only partly held.
    std::vector<double> returns;  // of the entry candle and the three after it
  } cases[] = {
      {Side::Long, 1, {0, 0, 0, 0}},
      {Side::Long, 3, {-0.03, -0.03, 0.06, -0.2}},
      {Side::Short, 1, {0, 0.01, -0.02, -0.1}},
  };
  for (const auto& [side, leverage, returns] : cases) {
    const Costs costs{.feePct = 0,
                      .slipPct = 0,
                      .leverage = leverage,
                      .carryPct = 10,
                      .ppy = 1,
                      .fundingBars = {0, 0.01, 0.01, -0.02, UNKNOWN}};
    // On a flat path without fees the returns consist of funding and carry alone.
    const Series strat = strategyReturns(path({}), withSignals({.side = side}, "1"), costs);
    EXPECT_THAT(std::span(strat).subspan(1, 4), testing::Pointwise(DoubleNear(1e-12), returns)) << leverage;
  }
}

TEST(ConstantShare, IsRestoredAtTheOpenAfterLeavingItsBand) {
  const Candles bars = path({{100, 140, 100, 140}, {140, 200, 140, 200}, {200, 200, 100, 100}});
  // The band is relative to the target: half the capital with a band of 0.2 tolerates shares from
  // 40 % to 60 %.
  const BacktestResult result = backtest(bars, weightsPlan(kBars, 0.5, 0.2), kFree);
  // 58 % stays; 67 % is cut back to half of 1.5, which then halves.
  EXPECT_THAT(std::span(result.stratCurve).first(4), testing::Pointwise(DoubleNear(1e-12), {1.0, 1.2, 1.5, 1.125}));
  // The purchase, the cut at 200, and a purchase after the fall to 100 has left the share at one
  // third. Such adjustments are counted but do not appear in the trade list.
  EXPECT_EQ(result.trades, 3u);
  EXPECT_TRUE(result.tradeList.empty());
  EXPECT_DOUBLE_EQ(*result.endState.share, 0.5);

  // Worth at a price of 100 of what half the capital buys after a 1 % fee and 2 % slippage.
  const double bought = 0.5 * 0.99 / 1.02;
  // Value sold at a price of 200: half the difference between the position, now twice `bought`,
  // and the cash of 0.5 makes the two equal before costs.
  const double sold = (bought * 2 - 0.5) / 2;
  const BacktestResult costly = backtest(bars, weightsPlan(kBars, 0.5, 0.2), {.feePct = 1, .slipPct = 2});
  // What is kept halves with the price; the sale adds its proceeds, less slippage and fee, to the
  // cash.
  EXPECT_NEAR(costly.stratCurve[3], (bought * 2 - sold) / 2 + 0.5 + sold * 0.98 * 0.99, 1e-12);
}

TEST(ConstantShare, EarnsTheCashYieldUntilItsStart) {
  // The start lies past the last candle, so the plan stays in cash throughout and its first
  // purchase is still due at the end.
  const Plan late = startAt(weightsPlan(kBars, 0.5, 0.2), kBars);
  // With `ppy` equal to the number of candles the path lasts one year, and the yields compound to
  // exactly 10 %.
  const BacktestResult result = backtest(path({}), late, {.ppy = kBars, .cashYieldPct = 10, .cashFlat = true});
  EXPECT_NEAR(result.total(), 0.1, 1e-12);
  EXPECT_FALSE(result.endState.held);
  EXPECT_EQ(result.endState.action, Action::Buy);
}

TEST(Backtest, RefusesWhatItCannotRun) {
  const Candles bars = path({});
  EXPECT_EQ(errorOf([&] { backtest(std::span(bars).first(29), planFromPos(Flags(29))); }),
            "Слишком мало свечей для проверки (нужно хотя бы 30)");
  EXPECT_EQ(errorOf([&] { backtest(bars, weightsPlan(kBars, 0.5, 0.2), {.leverage = 2}); }),
            "Плечо к «постоянной доле» не применяется: поставьте плечо 1x");
}

TEST(Costs, AreReadLooselyAndRefusedAtTheFirstFault) {
  // Numbers may arrive as strings, and a null leverage gives 1. For the flag the string "true"
  // counts, but the number 1 does not.
  const Costs costs = normalizeCosts(json(R"({"feePct":"0.2","slipPct":"","leverage":null,"cashFlat":"true"})"));
  EXPECT_THAT((Series{costs.feePct, costs.slipPct, costs.leverage}), ElementsAre(0.2, 0.05, 1));
  EXPECT_TRUE(costs.cashFlat);
  EXPECT_FALSE(normalizeCosts(json(R"({"cashFlat":1})")).cashFlat);

  // The rows also fix the order of the checks: where one holds two faults, the message must name
  // the one checked first. In the row with leverage 50 and 2 % maintenance each value is within
  // its own range, but 1 / 50 - 0.02 leaves no distance to liquidation.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"slipPct":"abc","leverage":0})", "Комиссия и проскальзывание: от 0 до 5 %"},
      {R"({"leverage":51,"carryPct":-1})", "Плечо: от 1 до 50"},
      {R"({"carryPct":501,"maintPct":11})", "Плата за удержание: от 0 до 500 % годовых"},
      {R"({"maintPct":11,"leverage":50})", "Поддерживающая маржа: от 0 до 10 %"},
      {R"({"leverage":50,"maintPct":2})",
       "Плечо слишком велико для такой поддерживающей маржи: позиция ликвидировалась бы сразу после входа"},
      {R"({"cashYieldPct":101,"positionPct":0})", "Доходность кэша: от 0 до 100 % годовых"},
      {R"({"positionPct":0,"ppy":0})", "Доля капитала в позиции: от 1 до 100 %"},
      {R"({"ppy":0})", "Неверное число свечей в году"},
  };
  for (const auto& each : refused) EXPECT_EQ(errorOf([&] { normalizeCosts(json(each.first)); }), each.second);
}

TEST(Plan, CanBeDelayedStartedLateConfinedAndSliced) {
  const Candles bars = path({});
  // Positions wanted at closes 1 to 3 and 5 to 15 are bought and sold one open later: 2 to 5 and 6
  // to 17.
  const Plan plan = planFromPos(signals("0111011111111111"));
  EXPECT_THAT(spans(backtest(bars, plan)), ElementsAre(Pair(2, 5), Pair(6, 17)));
  EXPECT_THAT(spans(backtest(bars, shiftPlan(plan))), ElementsAre(Pair(3, 6), Pair(7, 18)));
  // The signal at close 3 still holds, so a late start enters midway through the first run instead
  // of waiting for the next.
  EXPECT_THAT(spans(backtest(bars, startAt(plan, 4))), ElementsAre(Pair(4, 5), Pair(6, 17)));
  // The end is exclusive: a window up to 10 sells at candle 9 at the latest.
  EXPECT_THAT(spans(backtest(bars, windowPlan(plan, 3, 10))), ElementsAre(Pair(3, 5), Pair(6, 9)));
  // The second entry would fall on candle 6, the last of this window, and is not opened.
  EXPECT_THAT(spans(backtest(bars, windowPlan(plan, 3, 7))), ElementsAre(Pair(3, 5)));

  const auto rising = std::make_shared<const Series>(Series{1, 2, 3});
  const Plan levels{.entryOk = {1, 0, 1}, .exitOk = {0, 1, 0}, .warmup = 2, .atr = rising, .stopLv = rising};
  // Levels move along with the signals that use them, which leaves the first one unknown.
  EXPECT_THAT(*shiftPlan(levels).stopLv, ElementsAre(testing::IsNan(), 1, 2));
  // Compares pointers: the ATR series is shared, neither copied nor delayed.
  EXPECT_EQ(shiftPlan(levels).atr, rising);
  const Plan sliced = slicePlan(levels, 1);
  EXPECT_THAT(sliced.entryOk, ElementsAre(0, 1));
  EXPECT_THAT(*sliced.atr, ElementsAre(2, 3));
  // The warmup of 2 becomes 0 after dropping a single candle; it is reset, not reduced.
  EXPECT_EQ(sliced.warmup, 0u);
}

TEST(MaxDrawdown, IsMeasuredFromTheCurvesOwnPeak) {
  // A curve that starts below 1 and only rises has no drawdown, as the starting capital does not
  // count as a peak.
  EXPECT_EQ(maxDrawdown(Series{0.5, 0.6, 3}), 0);
  // The fall from 2 to 1 outweighs the later one from 4 to 3, which is only a quarter.
  EXPECT_EQ(maxDrawdown(Series{1, 2, 1, 4, 3}), -0.5);
  // From returns, to the last bit of the drawn curve's, whose peak also starts at its first value.
  EXPECT_EQ(maxDrawdownOfReturns(Series{-0.5, 1, 0.1}), 0);
  EXPECT_EQ(maxDrawdownOfReturns(Series{-0.5, 1, -0.5}), -0.5);
  const Candles bars = randomWalk({.count = 5000});
  const Series returns = seriesFrom(1, bars.size(), [&](size_t i) { return bars[i].c / bars[i - 1].c - 1; });
  EXPECT_EQ(maxDrawdownOfReturns(returns), maxDrawdown(curveOf(returns)));
}

}  // namespace
}  // namespace mv::test
