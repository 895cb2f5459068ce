/*
 * Checks the grid bot on spot and perpetual markets, from its settings to its fills and final
 * result. Settings given as JSON are normalized first, and the backtest then turns candles into a
 * list of fill events, which are compared as text such as "buy 100, sell 110". Small hand-made
 * candles pin down the order of fills within a candle, gaps, stops, trailing, funding and
 * liquidation. At the end random walks go through an independent bookkeeping of the same events,
 * which must reach the same cash, coins, fees and profit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bots/bots-json.h"
#include "tests/support/fake-exchanges.h"
#include "tests/support/plain-bars.h"

namespace mv::test {
namespace {

/// Levels at 60, 70, ..., 140, and nothing bought at the start unless the changes say so.
GridParams tens(std::string_view changes = "{}") {
  const Json base = json(R"({"mode":"price","lower":60,"upper":140,"levels":9,"spacing":"arith","startBuy":false})");
  return normalizeGrid(withMembers(base, json(changes)));
}

std::string fillsOf(const GridResult& run) {
  std::vector<std::string> fills;
  for (const GridEvent& event : run.events) {
    const char* side = event.side == OrderSide::liq ? "liq" : event.side == OrderSide::buy ? "buy" : "sell";
    // A plain limit fill has no reason text, so trim removes the space that the pattern leaves at
    // its end.
    fills.emplace_back(trim(fill("{0} {1} {2}", side, roundToDecimals(event.px, 2), event.why)));
  }
  return join(fills, ", ");
}

TEST(GridSettings, AreRefusedWithTheFirstFault) {
  // Where a case has several faults, the message belongs to the one checked first: the number of
  // levels comes before the lower bound. The count is a whole number, so 2.4 falls below the
  // minimum of 3. Trailing given as the text "true" counts as true and is refused for a neutral
  // grid.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levels":2.4,"lowerPct":0})", "Число уровней сетки: от 3 до 200"},
      {R"({"levels":"many"})", "Число уровней сетки: от 3 до 200"},
      {R"({"mode":"price","lower":5})", "Границы сетки: нижняя больше нуля и меньше верхней"},
      {R"({"mode":"price","lower":5,"upper":"Infinity"})", "Границы сетки: нижняя больше нуля и меньше верхней"},
      {R"({"lowerPct":100})", "Нижняя граница: от 0 до 100 % ниже цены старта"},
      {R"({"upperPct":1001})", "Верхняя граница: от 0 до 1000 % выше цены старта"},
      {R"({"takePx":-1})", "Стоп и тейк: цена не меньше нуля (0 — не используется)"},
      {R"({"market":"perp","leverage":51})", "Плечо фьючерсной сетки: от 1 до 50"},
      {R"({"market":"perp","maintPct":0})", "Поддерживающая маржа: от 0 до 10 %"},
      {R"({"market":"perp","perpFeePct":1})", "Комиссия фьючерса: от 0 до 1 %"},
      {R"({"market":"perp","direction":"neutral","trailing":"true"})",
       "У нейтральной сетки трейлинга нет: сдвиг за ценой добавлял бы позицию против движения"},
      {R"({"leverage":51,"direction":"neutral","trailing":true,"levels":"2.5","stopPx":""})", ""},
  };
  for (auto [given, message] : cases) EXPECT_EQ(errorOf([g = given] { normalizeGrid(json(g)); }), message) << given;
  EXPECT_EQ(errorOf([] { gridBacktest(flatBars(1, 100), {}); }), "Слишком мало свечей для сетки");
}

TEST(GridSettings, AreStoredWithoutTheMembersThatDoNotApply) {
  // In the percentage mode the absolute `lower` is dropped, and on the spot market so is the
  // leverage; the text "false" is stored as a real boolean. Comparing whole strings also fixes the
  // order of the members, with those of the perpetual at the end.
  EXPECT_EQ(
      stringify(gridParamsOf(normalizeGrid(json(R"({"lower":1,"leverage":5,"startBuy":"false"})")))),
      R"({"mode":"pct","lowerPct":15,"upperPct":15,"levels":17,"spacing":"geom","startBuy":false,"trailing":false,"stopPx":0,"takePx":0,"intrabar":"strict"})");
  EXPECT_EQ(
      stringify(gridParamsOf(tens(R"({"market":"perp","direction":"short"})"))),
      R"({"mode":"price","lower":60,"upper":140,"levels":9,"spacing":"arith","startBuy":false,"trailing":false,"stopPx":0,"takePx":0,"intrabar":"strict","market":"perp","direction":"short","leverage":1,"maintPct":0.5,"perpFeePct":0.055})");
}

TEST(Grid, BuysTheCellsAboveTheStartPriceAtTheMarket) {
  const GridResult run = gridBacktest(flatBars(2, 100), {});
  // Sixteen equal ratios lead from 85 to 115, and (115 / 85)^(1/16) is 1.01907.
  EXPECT_NEAR(run.stepPct, 1.907, 5e-4);
  // Level 8 is 98.869 and level 9 lies above 100. The seven cells from level 9 up are bought at
  // once, while the cell around the start price waits with a buy order at its lower level.
  EXPECT_EQ(run.startBought, 7U);
  EXPECT_EQ(fillsOf(run), "buy 100.05 стартовая покупка");
  // Each cell holds 1/16 of the capital, so only 7/16 of it bears slippage and fee.
  EXPECT_NEAR(run.total(), 7.0 / 16 * (1 / (1.0005 * 1.001) - 1), 1e-15);
  ASSERT_EQ(run.orders.size(), 16U);
  EXPECT_EQ(run.orders[8].side, OrderSide::buy);
  EXPECT_NEAR(run.orders[8].px, 98.869, 5e-4);
  EXPECT_EQ(run.orders[9].side, OrderSide::sell);
}

// A candle does not tell whether its high or its low came first, so the one that leaves less is
// taken. After a purchase at 100, a candle with high 110, low 100 and close 105 sells at 110. With
// the high first it would also buy again at 100 and end 5 ahead, so the low goes first. If the low
// is 92 and the close 95, buying again at 100 ends in a loss, so there the high goes first.
TEST(Grid, FillsOrdersAlongTheWorseOfACandlesTwoPaths) {
  // The start price of 105 lies inside the cell from 100 to 110, so no level is touched until a
  // later candle moves.
  const std::array<double, 4> still = {105, 105, 105, 105};
  // By default a cell bought within a candle is not sold in that same candle, even when the close
  // is far above its sale level. With "one", the candle that falls to 78 and closes at 112 buys at
  // 100, 90 and 80 and sells each of them one level higher.
  const struct {
    const char* name;
    const char* settings;
    // A buy order becomes active only after a close above its level. Starting at 105, the level
    // 110 is passed twice without a purchase; the close of 115 arms it, and the fall to 108 then
    // fills it.
    Candles bars;
    // Once a stop has sold everything the grid is finished, so later candles add no fills even if
    // they cross many levels. The short that trails down from 20, 30, 40 moves only once, to 10,
    // 20, 30, because another step would put a level at 0. The neutral grid skips 100 on its way
    // to 90, since the cell around its start price stays idle.
    const char* fills;
  } cases[] = {
      {"no round inside a candle", "{}", barsOf({still, {105, 115, 78, 115}}), "buy 100, buy 90, buy 80"},
      {"one round when allowed", R"({"intrabar":"one"})", barsOf({still, {105, 112, 78, 112}}),
       "buy 100, buy 90, buy 80, sell 90, sell 100, sell 110"},
      {"a gap fills at the limit", "{}", barsOf({still, {95, 95, 95, 95}}), "buy 100"},
      {"low first when it forgoes a cheap buy", "{}", barsOf({{105, 105, 100, 105}, {105, 110, 100, 105}}),
       "buy 100, sell 110"},
      {"high first when it ends holding a loss", "{}", barsOf({{105, 105, 100, 105}, {105, 110, 92, 95}}),
       "buy 100, sell 110, buy 100"},
      {"an order waits for a close above it", "{}",
       barsOf({{105, 125, 105, 105}, {105, 125, 105, 115}, {115, 125, 108, 108}}), "buy 110"},
      {"buys come before a stop", R"({"stopPx":90})", barsOf({still, {105, 105, 70, 100}, {100, 140, 60, 100}}),
       "buy 100, buy 90, sell 90 стоп, sell 90 стоп"},
      {"sales come before a take", R"({"takePx":110})", barsOf({{105, 105, 100, 105}, {105, 120, 105, 120}}),
       "buy 100, sell 110"},
      {"a stop above the start acts at once", R"({"stopPx":200,"startBuy":true,"upper":120,"levels":7})",
       barsOf({still, still}), "buy 105 стартовая покупка, sell 105 стоп"},
      {"trailing follows at the next open", R"({"trailing":true})",
       barsOf({{105, 165, 105, 165}, {166, 166, 166, 166}}),
       "buy 166 трейлинг вверх, buy 166 трейлинг вверх, buy 166 трейлинг вверх"},
      {"a short trails down while its levels stay positive",
       R"({"market":"perp","direction":"short","trailing":true,"lower":20,"upper":40,"levels":3})",
       barsOf({{25, 25, 5, 5}, {5, 5, 5, 5}}), "sell 5 трейлинг вниз"},
      {"a neutral grid leaves its start cell idle", R"({"market":"perp","direction":"neutral","startBuy":true})",
       barsOf({{105, 121, 105, 115}, {115, 115, 88, 88}}), "sell 120, buy 110, buy 90"},
      {"a short's stop lies above", R"({"market":"perp","direction":"short","stopPx":115})",
       barsOf({still, {105, 130, 105, 130}}), "sell 110, buy 115 стоп"},
  };
  for (const auto& each : cases) {
    // Without costs the fills land on the round level prices, which keeps the expected texts
    // exact.
    EXPECT_EQ(fillsOf(gridBacktest(each.bars, tens(each.settings), kFree)), each.fills) << each.name;
  }
}

/// The start fill, then `count` times the same one.
std::string startThen(const char* start, size_t count, const char* each) {
  return join(std::vector<std::string>(count, each), ", ").insert(0, fill("{0}, ", start));
}

// A stop or take that the price jumps over cannot be had at its own price, so it fills at the
// open, for better or worse. Limit orders in the same gap still fill at their level: with the stop
// at 89.5 and an open of 88, the cell at 90 is bought at 90 first and then sold at 88 with the
// other four.
TEST(Grid, FillsAStopOrATakeThatAGapJumpedAtTheOpen) {
  // Four cells of 1/8 opened at 100 at the start, without fees or funding; nothing trades between that close and the
  // next open.
  const Candles down = barsOf({{100, 100, 100, 100}, {88, 89, 87, 88}});
  const Candles up = barsOf({{100, 100, 100, 100}, {112, 113, 111, 112}});
  // Slippage works against the bot on market fills: buying at 100 costs 100.05, and selling at 88
  // brings 87.96 after rounding.
  const Costs slipping{.feePct = 0, .slipPct = 0.05};
  const char* const spotStart = "buy 100 стартовая покупка";
  const char* const longStart = "buy 100 стартовая позиция";
  const char* const shortStart = "sell 100 стартовая позиция";
  const struct {
    const char* name;
    const char* settings;
    // Refers to one of the two candle sets above, which therefore have to outlive the table.
    const Candles& bars;
    Costs costs;
    std::string fills;
    // Half the capital is in the four cells, so a fall from 100 to 88 costs 0.5 * 0.12 = 0.06, and
    // a short loses the same when the price rises to 112.
    double total;
  } cases[] = {
      {"spot stop", R"({"stopPx":95})", down, kFree, startThen(spotStart, 4, "sell 88 стоп"), 0.5 * (0.88 - 1)},
      {"spot stop with slippage", R"({"stopPx":95})", down, slipping,
       startThen("buy 100.05 стартовая покупка", 4, "sell 87.96 стоп"), 0.5 * (88 * 0.9995 / 100.05 - 1)},
      {"spot take", R"({"takePx":105})", up, kFree, startThen(spotStart, 4, "sell 112 тейк"), 0.5 * (1.12 - 1)},
      {"a limit buy in the gap still fills at its level", R"({"stopPx":89.5})", down, kFree,
       startThen(fill("{0}, buy 90", spotStart).c_str(), 5, "sell 88 стоп"),
       0.5 * (0.88 - 1) + 0.125 * (88.0 / 90 - 1)},
      {"perpetual long stop", R"({"market":"perp","stopPx":95})", down, kFree, startThen(longStart, 4, "sell 88 стоп"),
       0.5 * (0.88 - 1)},
      {"perpetual long take", R"({"market":"perp","takePx":105})", up, kFree, startThen(longStart, 4, "sell 112 тейк"),
       0.5 * (1.12 - 1)},
      {"perpetual short stop", R"({"market":"perp","direction":"short","stopPx":105})", up, kFree,
       startThen(shortStart, 4, "buy 112 стоп"), 0.5 * (1 - 1.12)},
      {"perpetual short stop with slippage", R"({"market":"perp","direction":"short","stopPx":105})", up, slipping,
       startThen("sell 99.95 стартовая позиция", 4, "buy 112.06 стоп"), 0.5 * (1 - 112 * 1.0005 / 99.95)},
      {"perpetual short take", R"({"market":"perp","direction":"short","takePx":95})", down, kFree,
       startThen(shortStart, 4, "buy 88 тейк"), 0.5 * (1 - 0.88)},
  };
  const Json opened = json(R"({"startBuy":true,"perpFeePct":0})");
  for (const auto& each : cases) {
    Costs costs = each.costs;
    // Explicit zero rates are needed because an empty list makes a perpetual pay a default rate,
    // which would shift the totals.
    costs.fundingBars = {0, 0};
    // Three layers are merged, the later ones winning: the base grid, the members shared by these
    // cases, and those of the single case.
    const GridResult run = gridBacktest(each.bars, tens(stringify(withMembers(opened, json(each.settings)))), costs);
    EXPECT_EQ(fillsOf(run), each.fills) << each.name;
    EXPECT_NEAR(run.total(), each.total, 1e-12) << each.name;
  }
}

TEST(Grid, StopsASyntheticPairByItsCoarseLow) {
  Candles bars = barsOf({{105, 105, 99, 99}, {99, 99, 98, 98}});
  // The second candle's own low of 98 never reaches the stop of 95; only this lower value can set
  // it off.
  bars[1].lb = 94;
  EXPECT_EQ(fillsOf(gridBacktest(bars, tens(R"({"stopPx":95})"), kFree)), "buy 100, sell 95 стоп");
}

TEST(PerpetualGrid, IsLiquidatedWhereItsProjectionSaid) {
  const GridParams params = tens(R"({"market":"perp","leverage":10,"perpFeePct":0})");
  Costs costs = kFree;
  costs.fundingBars = {0, 0, 0};
  const Candles bars = barsOf({{105, 105, 105, 105}, {105, 105, 40, 100}, {100, 150, 100, 150}});

  // Cells worth 1.25 open at 100, 90, 80 and 70; the margin of 1 runs out before 60.
  const double coins = 1.25 * (1 / 100.0 + 1 / 90.0 + 1 / 80.0 + 1 / 70.0);
  // Liquidation comes when the margin plus the result equals 0.5 % of the position: 1 + coins *
  // price - 5 = 0.005 * coins * price. That gives about 67.1, between the last purchase at 70 and
  // the next at 60, so four cells is the right number.
  const double price = (5 - 1) / (coins * (1 - 0.005));
  const GridResult before = gridBacktest(flatBars(2, 105), params, costs);
  // Nothing is bought yet at 105, so the projection has to include the purchases that a fall would
  // make on its way down.
  EXPECT_NEAR(before.liqDown.value(), price, 1e-9);
  EXPECT_EQ(before.liqUp, std::nullopt);

  const GridResult run = gridBacktest(bars, params, costs);
  EXPECT_NEAR(run.liquidationPx.value(), price, 1e-9);
  EXPECT_EQ(run.liquidatedAt, bars[1].t);
  // The whole margin is lost in the second candle, and the later rise to 150 earns nothing because
  // the grid does not start again.
  EXPECT_EQ(run.strat, (Series{0, -1, 0}));
  EXPECT_TRUE(run.ruined && run.orders.empty() && !run.liqDown);
}

TEST(PerpetualGrid, PaysFundingOnTheWorseOfItsOpeningAndClosingPosition) {
  // The only purchase, one cell worth 8/8 of the capital, happens at 100 during the second candle.
  // That candle opens without a position and closes with one, which is where the choice between
  // the two matters.
  const Candles bars = barsOf({{105, 105, 105, 105}, {105, 105, 100, 100}, {100, 100, 100, 100}}, 3600);
  const auto fundingWith = [&](Series rates) {
    Costs costs = kFree;
    costs.ppy = 8760;
    costs.fundingBars = std::move(rates);
    return gridBacktest(bars, tens(R"({"market":"perp","leverage":8})"), costs).funding;
  };
  // The first rate meets no position. A positive rate costs the long, so the second candle is
  // charged on its closing position: -0.01 - 0.02.
  EXPECT_NEAR(fundingWith({0.5, 0.01, 0.02}), -0.03, 1e-15);
  // Now the long would receive funding, so the second candle counts by its empty opening position
  // and only the third pays, 0.02.
  EXPECT_NEAR(fundingWith({-0.5, -0.01, -0.02}), 0.02, 1e-15);
  // Without given rates 0.0001 per eight hours is assumed, an eighth of it for each hourly candle.
  EXPECT_NEAR(fundingWith({}), -2 * 0.0001 / 8, 1e-15);
}

/// Books the reported fills anew, as an auditor would, and checks each against the prices that its candle saw.
void audit(CandleSpan bars, const GridResult& run, const Costs& costs) {
  // A perpetual grid pays its own fee rate and a spot grid the one from the costs.
  const double feeRate = run.params.perp ? run.params.perpFeePct / 100 : costs.fee();
  // Funding has no events of its own, so its total is booked at the start.
  double cash = 1 + run.funding;
  double coins = 0;
  double fees = 0;
  double profit = 0;
  // The index only moves forward, so the events must be in order of time.
  size_t i = 0;
  for (const GridEvent& event : run.events) {
    while (bars[i].t < event.t) ++i;
    // Fills without a reason text are limit orders and must lie within their candle. Those with
    // one trade at the market and may pass its edge by the slippage.
    const double slack = event.why.empty() ? 0 : costs.slippage() + 1e-12;
    ASSERT_GE(event.px, bars[i].l * (1 - slack));
    ASSERT_LE(event.px, bars[i].h * (1 + slack));
    if (event.side == OrderSide::liq) {
      EXPECT_NEAR(event.qty, std::abs(coins), 1e-9);
      EXPECT_NEAR(cash + coins * event.px, run.params.maintPct / 100 * event.qty * event.px, 0.02);
      // A liquidation takes what is left of the margin too, so both cash and coins end at zero.
      cash = coins = 0;
      continue;
    }
    const double bought = event.side == OrderSide::buy ? event.qty : -event.qty;
    coins += bought;
    fees += event.qty * event.px * feeRate;
    cash -= bought * event.px + event.qty * event.px * feeRate;
    profit += event.profit.value_or(0);
  }
  // The profit of closed cells, the funding and the revaluation of what is still held must
  // together explain the whole change in capital.
  EXPECT_NEAR(cash + coins * bars.back().c, 1 + run.gridProfit + run.funding + run.revaluation(), 1e-9);
  EXPECT_NEAR(curveOf(run.strat).back(), 1 + run.total(), 1e-9);
  EXPECT_NEAR(coins, run.coinQty, 1e-9);
  EXPECT_NEAR(fees, run.fees, 1e-9);
  EXPECT_NEAR(profit, run.gridProfit, 1e-9);
}

TEST(Grid, ItsFillsAddUpToItsResult) {
  const char* settings[] = {
      "{}",
      R"({"intrabar":"one","levels":120,"startBuy":false})",
      R"({"trailing":true,"spacing":"arith","stopPx":70,"takePx":160})",
      R"({"market":"perp","leverage":6,"trailing":true})",
      R"({"market":"perp","leverage":3,"direction":"short","trailing":true,"stopPx":150})",
      R"({"market":"perp","leverage":9,"direction":"neutral","intrabar":"one","levels":40})",
  };
  // These sums guard against an empty success: the 72 runs must include completed rounds,
  // liquidations and trailing shifts, or the audit would not have covered them.
  size_t rounds = 0;
  size_t liquidations = 0;
  size_t shifts = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const Candles bars = randomWalk({.count = 400, .seed = seed});
    for (const char* given : settings) {
      SCOPED_TRACE(fill("{0} on walk {1}", given, seed));
      const GridResult run = gridBacktest(bars, normalizeGrid(json(given)));
      // The empty costs must be the same defaults with which the backtest above ran, or fees and
      // slippage would not match.
      audit(bars, run, {});
      rounds += run.rounds();
      liquidations += run.liquidations;
      shifts += run.trailShifts;
    }
  }
  EXPECT_TRUE(rounds > 0 && liquidations > 0 && shifts > 0);
}

}  // namespace
}  // namespace mv::test
