/*
 * Checks what the robustness analysis says of an idea, from the neighbouring settings it tries to
 * the sentences shown to the user. Most tests build a Case on a seeded random walk, pass its
 * subject to diagnose, startDates or otherVenue, and compare the figures with separate backtests
 * or closed formulas. The Findings tests carry the result on to strengthsOf and weaknessesOf,
 * while the ProsAndCons tests give judge hand-written figures. Many expected texts are matched by
 * their beginnings or fragments, so rewording a message can break a test although no figure has
 * changed.
 */
#include <gmock/gmock.h>

#include "analysis/proscons.h"
#include "analysis/stats.h"
#include "support/dates.h"
#include "tests/lib/analysis/case.h"

namespace mv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The labels, an edge marked with "|" and the base with "*".
std::string labelsOf(const Strategy& strategy) {
  std::vector<std::string> labels;
  for (const Variant& each : variants(strategy))
    labels.push_back(each.label + (each.edge ? "|" : "") + (each.isBase ? "*" : ""));
  return join(labels, " ");
}

TEST(Variants, SurroundTheUsersSettings) {
  // The neighbours are 0.5, 0.75, 1.5 and 2 times the user's value, and the outermost ones are the
  // edges.
  EXPECT_EQ(labelsOf(smaTrend(20)), "10| 15 20* 30 40|");
  // Nothing above 1000 is offered, so the user's own value becomes the upper edge and carries both
  // marks.
  EXPECT_EQ(labelsOf(smaTrend(1000)), "500| 750 1000|*");
  EXPECT_THAT(labelsOf({"sma_cross"}), AllOf(StartsWith("10/25| 10/38| "), HasSubstr(" 20/38 20/50* 20/75 ")));
  EXPECT_THAT(labelsOf({"mrbb"}), StartsWith("исходные* k=1.25| k=1.88 k=3.75 k=5| rsi_level=13| "));
  const StrategySpec spec{.indicators = {{"r", "rsi"}}, .entry = {Match::All, {{"r", ">", 50}}}, .stopAtr = 1.5};
  // The unset RSI period counts as 14 and 0.75 * 14 = 10.5 becomes 11. The threshold 50 in the
  // entry rule is not varied.
  EXPECT_EQ(
      labelsOf({"custom", {}, spec}),
      "исходные* r.period=7| r.period=11 r.period=21 r.period=28| stopAtr=0.75| stopAtr=1.13 stopAtr=2.25 stopAtr=3|");
  // Five fast by five slow periods give 25 pairs, less the three whose fast period is not below
  // the slow one.
  EXPECT_EQ(Case(randomWalk({}), {"sma_cross"}).candidates().size(), 22u) << "30/25, 40/25 and 40/38 cannot be built";
}

/// Daily candles from 10 March 2020 to the end of 2024.
Candles fiveYears(unsigned seed = 1) {
  // The count is 297 days of 2020, three years of 365 and the 366 of 2024; tests below rely on
  // these numbers.
  return randomWalk({.count = 1758, .lastOpen = unixTime(2024, 12, 31), .seed = seed});
}

TEST(StartDates, AreTheHalfYearsThatLeaveHalfAYearToRun) {
  Case held(fiveYears(), {"const_share", {{"share", 100}}}, {.cashYieldPct = 10});
  // 1400 daily candles ending on the same day begin in March 2021, after the first two of the nine
  // starts.
  const Candles btc = randomWalk({.count = 1400, .lastOpen = unixTime(2024, 12, 31), .seed = 2});
  // Replaces the benchmarks that Case built without BTC candles; it must come before startDates
  // reads the subject.
  held.bench = benchmarksFor(held.bars, btc, held.costs, Currency::usdt, Currency::btc, Benchmark::btc);
  const StartDates starts = startDates(held.subject());
  ASSERT_EQ(starts.rows.size(), 9u);
  EXPECT_EQ(isoDate(starts.rows.front().t), "2020-07-01");
  EXPECT_EQ(starts.count, 7u) << "two starts precede the BTC candles";
  EXPECT_FALSE(starts.rows[1].btc || starts.rows[1].beat);

  const StartRow& last = starts.rows.back();
  EXPECT_EQ(isoDate(last.t), "2024-07-01");
  EXPECT_NEAR(last.strategy, last.coin, 1e-12) << "the whole capital in the coin is holding it";
  // The default costs take a fee of 0.1 % and raise the purchase price by 0.05 %.
  EXPECT_NEAR(*last.btc, 0.999 / 1.0005 - 1, 1e-12) << "BTC counted in BTC only pays its costs";
  // From 1 July to 31 December there are 184 daily candles, so btc[1400 - 184] is the first one of
  // this start. The cash earns its yield in USDT and is then counted in BTC, which multiplies it
  // by the opening price over the final one.
  EXPECT_NEAR(*last.cash, std::pow(1.1, 184.0 / 365) * btc[1400 - 184].o / btc.back().c - 1, 1e-12);

  held.bench = benchmarksFor(held.bars, btc, held.costs, Currency::btc, Currency::usdt, Benchmark::cash);
  EXPECT_NEAR(*startDates(held.subject()).rows.back().cash, std::pow(1.1, 184.0 / 365) * 0.999 * 0.9995 - 1, 1e-12)
      << "a capital in BTC is sold for cash first";
}

TEST(Diagnose, AgreesWithSeparateChecksOfWhatItVaries) {
  Case idea(fiveYears(), smaTrend(), {.leverage = 2, .fundingBars = Series(1758, 0.0002)});
  const Elsewhere elsewhere{"bybit", {{"ETHUSDT", fiveYears(2)}, {"NEWUSDT", randomWalk({.count = 20})}}};
  const FullAnalysis found = diagnose(idea.subject(), idea.strategy, idea.candidates(), elsewhere);
  // An independent run of the backtest with nothing shared but the inputs, so equality with
  // diagnose can be exact.
  const auto totalOf = [](const Case& each) { return backtest(each.bars, each.plan, each.costs).total(); };

  EXPECT_EQ(found.total, totalOf(idea));
  // A Case with default costs has neither leverage nor funding, so the unleveraged run is expected
  // to drop both.
  EXPECT_EQ(found.unleveraged->total, totalOf({idea.bars, smaTrend()}));
  // The best neighbour keeps the leverage and the funding of the idea itself; only its settings
  // differ.
  EXPECT_EQ(found.neighbours.best->total, totalOf({idea.bars, found.neighbours.best->strategy, idea.costs}));
  EXPECT_LT(found.neighbours.worst->total, found.neighbours.median);
  ASSERT_EQ(found.coins.size(), 1u) << "a coin with too few candles is left out";
  EXPECT_EQ(found.coins[0].strategy, totalOf({fiveYears(2), smaTrend(), {.leverage = 2}}))
      << "without the main coin's funding";

  // The yearly returns must compound to the whole result, which fails if a candle at a turn of the
  // year is counted twice or left out.
  double growth = 1;
  for (const YearRow& year : found.years) growth *= 1 + year.strategy;
  EXPECT_NEAR(growth - 1, found.total, 1e-9);
  EXPECT_EQ(found.years.at(0).bars, 297u);
  EXPECT_EQ(found.years.at(4).bars, 366u);
  EXPECT_EQ(found.tradeList.at(0).ret, found.trades.best);
}

/// One trade over a price that steps once from 100 to `price`.
FullAnalysis oneTrade(double price, const Costs& costs) {
  Candles bars = randomWalk({.count = 60, .volatility = 0});
  // Open, high, low and close are all the new price, so the whole move is a gap between two
  // candles and nothing happens inside one.
  for (Candle& bar : std::span(bars).subspan(10)) bar = {bar.t, price, price, price, price};
  Case idea(bars, smaTrend(), costs);
  // Overrides the plan of the strategy by a position held on all 60 candles, which makes exactly
  // one trade across the step.
  idea.plan = planFromPos(Flags(60, 1));
  return diagnose(idea.subject(), idea.strategy, {});
}

TEST(Diagnose, TakesTheOnlyTradeOutEvenWhenItRuinedTheAccount) {
  EXPECT_THAT(weaknessesOf(oneTrade(150, kNoCosts)),
              Contains("Результат держится на одной сделке (+50 %): без неё итог 0 %, без двух лучших 0 %."));
  // A fall of 90 % at leverage 2 would cost 180 % of the capital, so the account ends at -1.
  // Dividing the trade out of the total would then be 0/0, and the figure without it must still be
  // 0.
  const FullAnalysis ruined = oneTrade(10, {.leverage = 2});
  EXPECT_EQ(ruined.total, -1);
  EXPECT_EQ(ruined.trades.withoutBest, 0);
}

TEST(OtherVenue, ComparesOnlyTheCommonPeriodAndTellsOfAnEarlierLiquidation) {
  Candles longer = randomWalk({.count = 800, .lastOpen = unixTime(2024, 12, 31), .drift = 0.002, .volatility = 0.01});
  const Case main(Candles(longer.end() - 300, longer.end()), smaTrend(), {.leverage = 2});
  // The crash hits candles 100 to 129, long before the last 300 that the main venue has. It can
  // therefore ruin only the full history of the other venue, and must be written before `other`
  // copies the candles.
  for (Candle& bar : std::span(longer).subspan(100, 30)) bar.l = 1;
  const Case other(longer, smaTrend(), main.costs);

  const OtherVenue found = otherVenue({main.subject(), "bybit", main.plan}, {}, {other.subject(), "okx", other.plan});
  EXPECT_EQ(found.total, -1);
  ASSERT_TRUE(found.common);
  // The common period starts after the 20 candles of warm-up on the shorter history, leaving 300 -
  // 20 = 280.
  EXPECT_EQ(found.common->from, main.bars[20].t);
  EXPECT_EQ(found.common->other.bars, 280u);
  EXPECT_NEAR(found.common->other.total, found.common->main.total, 1e-12);
  EXPECT_THAT(
      found.explain,
      AllOf(StartsWith("На одном и том же периоде (2024-03-27 — 2024-12-31) идея дала "),
            HasSubstr("биржа почти не влияет. Полная история на OKX длиннее (с 2022-10-24, на Bybit — с 2024-03-07)"),
            EndsWith("— раньше общего периода: залог потерян, дальше торговля не считается.")));

  // Of 50 candles the warm-up takes 20, and the remaining 30 are too few for a comparison.
  const Case brief(Candles(longer.end() - 50, longer.end()), smaTrend());
  EXPECT_THAT(otherVenue({main.subject(), "bybit", main.plan}, {}, {brief.subject(), "okx", brief.plan}).explain,
              StartsWith("Общего периода, достаточного для сравнения, нет. Полная история на OKX короче"));
}

TEST(Diagnose, LeavesOutAnotherExchangeWithTooFewCandles) {
  const Case idea(randomWalk({.count = 300}), smaTrend(5));
  const auto venueWith = [&](size_t count) {
    const Candles tail(idea.bars.end() - static_cast<std::ptrdiff_t>(count), idea.bars.end());
    const Elsewhere elsewhere{.mainExchange = "bybit", .otherExchange = OtherSeries{"okx", tail}};
    return diagnose(idea.subject(), idea.strategy, {}, elsewhere).venue.has_value();
  };
  // The limit lies between 29 and 30 candles; the short period of 5 leaves room for the warm-up in
  // both.
  EXPECT_FALSE(venueWith(29));
  EXPECT_TRUE(venueWith(30));
}

TEST(Findings, PraiseARealEdgeAndFaultALeveragedShortOfARisingMarket) {
  const auto analysed = [](const Case& idea, auto walk, double drift) {
    Elsewhere elsewhere;
    for (unsigned seed = 2; seed < 5; ++seed)
      elsewhere.coins.push_back({"X", walk({.count = 1500, .seed = seed, .drift = drift})});
    return diagnose(idea.subject(), idea.strategy, idea.candidates(), elsewhere);
  };
  // The underlying walk falls while the planted swings favour following the trend, so the idea
  // should beat holding the coin. ElementsAre fixes both the set of strengths and their order.
  const FullAnalysis good = analysed({trendingWalk({.count = 1500, .drift = -0.001}), smaTrend(10)}, trendingWalk, 0);
  EXPECT_THAT(strengthsOf(good),
              ElementsAre(StartsWith("За весь период идея обогнала эталон «удержание той же монеты»"),
                          EndsWith("держится почти при любом старте: 7 из 7."),
                          StartsWith("Просадка (падение от пика) меньше"), StartsWith("В падающие годы"),
                          "Устойчивость к параметрам: 100 % соседних настроек обгоняют удержание, 100 % в плюсе.",
                          StartsWith("Работает и на других монетах"), StartsWith("Достаточно сделок")));
  EXPECT_THAT(weaknessesOf(good),
              AllOf(Not(Contains(HasSubstr("эталон"))), Contains(StartsWith("Чувствительна к дню исполнения"))));

  // A short at 30x is wiped out by a rise of about 3.3 %, which a market with upward drift soon
  // brings.
  const Case shorted(randomWalk({.count = 1500, .drift = 0.002}), {"sma_short", {{"period", 20}}}, {.leverage = 30});
  const FullAnalysis bad = analysed(shorted, randomWalk, 0.002);
  EXPECT_THAT(strengthsOf(bad), ElementsAre("Явных сильных сторон по этим проверкам не найдено."));
  // IsSupersetOf leaves the order and further weaknesses open, unlike the exact list of strengths
  // above.
  EXPECT_THAT(weaknessesOf(bad),
              testing::IsSupersetOf(
                  {StartsWith("Идея не обогнала эталон"), StartsWith("Превосходство над эталоном"),
                   StartsWith("Мало сделок"), StartsWith("В растущие годы"), StartsWith("Только 0 % соседних"),
                   StartsWith("На других монетах не работает: в плюсе только 0 % из 3"),
                   StartsWith("Сейчас идея ниже своего пика на 100 %"),
                   StartsWith("Глубокая максимальная просадка -100 %"), StartsWith("ЛИКВИДАЦИЯ: при плече 30x"),
                   StartsWith("Плечо 30x: итог -100 %"), StartsWith("Шорт против растущего рынка")}));
}

TEST(ProsAndCons, SortEachFigureOntoItsSide) {
  // The figures sit on the borders: -0.04 % prints as 0.0 % without a minus sign, a drawdown equal
  // to that of holding counts against the idea, and costs of 2.96 % are rounded to 3.0.
  const ProsAndCons found = judge({.total = -0.0004,
                                   .benchmarkLabel = "кэш в USDT",
                                   .benchmarkTotal = -0.0006,
                                   .tExcess = -0.5,
                                   .plank = 1.96,
                                   .maxDrawdown = -0.2,
                                   .holdMaxDrawdown = -0.2,
                                   .trades = 29,
                                   .exposure = 0.25},
                                  0.0296);
  EXPECT_THAT(found.pros, ElementsAre("Обогнала эталон «кэш в USDT»: 0.0 % против −0.1 %",
                                      "В рынке 25.0 % времени: меньше времени под риском"));
  EXPECT_THAT(found.cons, ElementsAre(StartsWith("t = −0.50 ниже"), StartsWith("[[Просадка]] больше"),
                                      StartsWith("Сделок 29"), HasSubstr("съели 3.0 [[")));
}

TEST(ProsAndCons, CreditNothingToAnIdeaThatNeverTraded) {
  // Apart from noTrades these figures look good: the benchmark lost 28 %, t exceeds the bar and
  // the drawdown is 0. Each must be ignored, since money that stood idle earned none of it.
  const CheckFigures idle{.total = 0,
                          .benchmarkLabel = "удержание той же монеты",
                          .benchmarkTotal = -0.28,
                          .tExcess = 2.5,
                          .plank = 1.96,
                          .maxDrawdown = 0,
                          .holdMaxDrawdown = -0.4,
                          .trades = 0,
                          .exposure = 0,
                          .noTrades = true};
  const ProsAndCons found = judge(idle);
  EXPECT_THAT(found.pros, IsEmpty());
  EXPECT_THAT(found.cons, ElementsAre("Ни одной сделки за этот период: оценивать нечего"));

  CheckFigures cold = idle;
  cold.historyTooShort = true;
  EXPECT_THAT(judge(cold).cons,
              ElementsAre(StartsWith("Ни одной сделки"), "История слишком коротка для этих параметров"));
}

TEST(Findings, FindNoStrengthInAnIdeaThatNeverTraded) {
  // An average over 200 candles is never ready within 150, so the idea cannot trade, while the
  // falling coin makes its flat result look like a win.
  const Case idle(randomWalk({.count = 150, .drift = -0.003}), smaTrend(200));
  const FullAnalysis found = diagnose(idle.subject(), idle.strategy, idle.candidates(), {});
  ASSERT_EQ(found.trades.count, 0u);
  EXPECT_THAT(strengthsOf(found), ElementsAre(StartsWith("Сильных сторон нет: без единой сделки")));
  EXPECT_THAT(weaknessesOf(found),
              AllOf(ElementsAre(NO_TRADES_NOTE, StartsWith("Тест идёт на выжившей"), StartsWith("Один прогон")),
                    Not(Contains(HasSubstr("эталон «")))));
}

}  // namespace
}  // namespace mv::test
