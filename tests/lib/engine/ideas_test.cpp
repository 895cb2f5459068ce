// What must hold for every ready-made idea, whatever its rules.
#include <gmock/gmock.h>

#include <set>

#include "engine/engine-json.h"
#include "market/pairs.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

struct Setting {
  Candles bars;
  Costs costs;
};

/// A quiet market, a wild one with a leveraged part of the capital, and a synthetic pair.
const std::vector<Setting>& settings() {
  // Built on the first call and kept until the program ends, so tests may hold references into it.
  // One test cuts the bars at three quarters and another replays candles 300 to 399, so a shorter
  // series would break them.
  static const std::vector<Setting> all = {
      {randomWalk({.count = 1200, .seed = 3, .volatility = 0.005}), {.cashYieldPct = 5, .cashFlat = true}},
      {randomWalk({.count = 700, .seed = 2, .volatility = 0.06}), {.leverage = 5, .carryPct = 30, .positionPct = 40}},
      {synthesize(randomWalk({.count = 700, .seed = 3}), randomWalk({.count = 700, .seed = 4})), {}},
  };
  return all;
}

/// The defaults of the one idea that trades only at a rare coincidence are loosened, so that it is tested too.
Strategy strategyOf(const Idea& idea) {
  return {std::string(idea.id), idea.id == "mrbb" ? Params{{"k", 1.5}, {"rsi_level", 40}} : Params{}};
}

// An idea with weights runs without leverage and keeps its other costs. The costs come in by
// value, so the shared settings stay unaltered.
Costs costsFor(const Idea& idea, Costs costs) {
  if (idea.weights) costs.leverage = 1;
  return costs;
}

TEST(Ideas, NeverLookAhead) {
  for (const Idea& idea : allIdeas()) {
    SCOPED_TRACE(idea.id);
    size_t trades = 0;
    for (const auto& [bars, given] : settings()) {
      const Costs costs = costsFor(idea, given);
      const Plan plan = planFor(strategyOf(idea), bars);
      const BacktestResult whole = backtest(bars, plan, costs);
      trades += whole.trades;

      // Of 700 candles the first 525 stay as they are. One copy ends there, the other goes on with
      // the remaining 175 in reverse order, so the length or the contents of the future change
      // while the past does not.
      const size_t cut = bars.size() * 3 / 4;
      const auto cutAt = static_cast<std::ptrdiff_t>(cut);
      const Candles shortened(bars.begin(), bars.begin() + cutAt);
      Candles altered = bars;
      std::reverse(altered.begin() + cutAt, altered.end());
      for (const Candles& other : {shortened, altered}) {
        const Plan otherPlan = planFor(strategyOf(idea), other);
        const BacktestResult result = backtest(other, otherPlan, costs);
        EXPECT_TRUE(std::equal(plan.entryOk.begin(), plan.entryOk.begin() + cutAt, otherPlan.entryOk.begin()));
        EXPECT_TRUE(std::equal(plan.exitOk.begin(), plan.exitOk.begin() + cutAt, otherPlan.exitOk.begin()));
        EXPECT_TRUE(std::equal(whole.strat.begin(), whole.strat.begin() + cutAt, result.strat.begin()));
        // Trades that exit at the cut or later may differ, and the loop stops at the first of
        // them. If the other run has fewer trades, at() throws instead of reading past the end.
        for (size_t k = 0; k < whole.tradeList.size() && whole.tradeList[k].exit < cut; ++k) {
          EXPECT_TRUE(result.tradeList.at(k) == whole.tradeList[k]) << "trade " << k;
        }
      }
    }
    // An idea may stay idle in one setting, but not in all three: without a trade the comparisons
    // above would prove little.
    EXPECT_GT(trades, 0u);
  }
}

/// What was done at the open of the last candle of `after`.
Action doneAtLastOpen(const BacktestResult& before, const BacktestResult& after) {
  // The two runs differ by one candle, so the action is read from what that candle changed: a new
  // entry, or one more candle in the market.
  const bool held = before.endState.held;
  // An entry that is skipped for its levels was attempted; only the open itself can show that it must be skipped.
  if (after.trades + after.skippedEntries > before.trades + before.skippedEntries) {
    return held ? Action::Rebalance : Action::Buy;
  }
  if (!held) return Action::Wait;
  // Exposure is a share of the candles, so multiplying by their number gives a count: 0.25 of 300
  // is 75. lround removes the error left by the division.
  const auto barsInMarket = [](const BacktestResult& run) {
    return std::lround(run.exposure * static_cast<double>(run.strat.size()));
  };
  // The || binds tighter than the ?:, so a weighted run that held and made no new trade counts as
  // Hold. Otherwise one more candle in the market means Hold, and an unchanged count means the
  // position was left at this open.
  return after.weights || barsInMarket(after) > barsInMarket(before) ? Action::Hold : Action::Sell;
}

TEST(Ideas, DoAtTheNextOpenWhatTheyAnnounced) {
  std::set<Action> announced;
  for (const Idea& idea : allIdeas()) {
    for (const auto& [bars, given] : settings()) {
      const Plan whole = planFor(strategyOf(idea), bars);
      const Costs costs = costsFor(idea, given);
      // The signals are planned once over all the bars and then cut to n. That is valid only while
      // they do not depend on later candles, which NeverLookAhead demands.
      const auto upTo = [&, all = CandleSpan(bars)](size_t n) {
        Plan plan = whole;
        plan.entryOk.resize(n);
        plan.exitOk.resize(n);
        return backtest(all.first(n), plan, costs);
      };
      BacktestResult before = upTo(300);
      for (size_t n = 301; n < 400; ++n) {
        BacktestResult after = upTo(n);
        ASSERT_EQ(doneAtLastOpen(before, after), before.endState.action) << idea.id << " at " << n;
        announced.insert(before.endState.action);
        before = std::move(after);
      }
    }
  }
  // doneAtLastOpen can return five different actions, and each must have come up at least once.
  EXPECT_EQ(announced.size(), 5u);
}

TEST(Ideas, KeepTheCapitalANumberThatIsNeverNegative) {
  Candles gapping = randomWalk({.count = 600, .seed = 9, .volatility = 0.3});
  std::erase_if(gapping, [n = 0](const Candle&) mutable { return ++n % 5 == 0; });
  // The funding series takes its length after every fifth candle is erased: 480 values for 480
  // candles. Built before the erasure it would hold 600.
  const Costs harsh[] = {{},
                         {.leverage = 3},
                         {.slipPct = 5, .leverage = 8, .positionPct = 30},
                         {.feePct = 5, .leverage = 50, .positionPct = 99},
                         {.leverage = 1.5, .fundingBars = Series(gapping.size(), 0.8)}};
  for (const Idea& idea : allIdeas()) {
    const Plan plan = planFor(strategyOf(idea), gapping);
    for (const Costs& costs : harsh) {
      const BacktestResult result = backtest(gapping, plan, costsFor(idea, costs));
      const auto sound = [](double capital) { return capital >= 0 && std::isfinite(capital); };
      EXPECT_TRUE(std::all_of(result.stratCurve.begin(), result.stratCurve.end(), sound)) << idea.id;
      for (const Trade& trade : result.tradeList) EXPECT_TRUE(sound(1 + trade.ret)) << idea.id;
      EXPECT_EQ(finalEquity(gapping, plan, costsFor(idea, costs)), result.stratCurve.back()) << idea.id;
    }
  }
}

TEST(Ideas, CatalogueRulesOpenInTheBuilderAsTheSameIdea) {
  const Candles& bars = settings()[0].bars;
  std::set<std::string> keys;
  for (const Json& entry : strategyCatalog()) {
    const std::string key = toText(member(entry, "key"));
    keys.insert(key);
    const Plan plan = planFor({key}, bars);
    EXPECT_EQ(member(entry, "side"), sideName(plan.side)) << key;
    EXPECT_EQ(member(entry, "weights"), plan.weights.has_value()) << key;
    // Weighted ideas are checked for side and weights only; the others must also give the same
    // returns once rebuilt from the catalogue's spec.
    if (plan.weights) continue;
    const Strategy custom = strategyFromJson("custom", Json(), member(entry, "spec"));
    EXPECT_EQ(strategyReturns(bars, planFor(custom, bars)), strategyReturns(bars, plan)) << key;
  }
  EXPECT_EQ(keys.size(), allIdeas().size()) << "every idea once";
}

TEST(Ideas, UseEveryParameterUpToItsBounds) {
  for (const Idea& idea : allIdeas()) {
    if (idea.weights) continue;
    for (const ParamDef& def : idea.params) {
      std::set<std::string> distinct;
      for (const double value : {def.min, def.def, def.max}) {
        const Params params = resolveStrategyParams(idea.id, {{std::string(def.key), value}});
        // Only the idea's own check may refuse a value within the bounds; the rule language must not.
        if (const auto rules = unlessRefused([&] { return idea.build(params); })) {
          distinct.insert(stringify(toJson(validateSpec(std::get<StrategySpec>(*rules)))));
        }
      }
      // One refused value is tolerated, but two of the three must give different rules. A
      // parameter that the rules ignore would leave a single text in the set.
      EXPECT_GT(distinct.size(), 1u) << idea.id << " " << def.key;
    }
  }
}

TEST(Ideas, RefuseParametersThatMakeNoSense) {
  // The first ema_pullback case breaks two rules and expects the message about the averages, which
  // fixes the order of the checks. The case after it shows that an rsi_lo of 50 is refused by
  // itself.
  const std::pair<Strategy, const char*> cases[] = {
      {{"magic"}, "Неизвестная стратегия"},
      {{"custom"}, "Не задана стратегия"},
      {{"sma_trend", {{"period", 1}}}, "Период средней, свечей: допустимо от 2 до 1000"},
      {{"sma_cross", {{"fast", 50.4}}}, "Быстрая средняя должна быть короче медленной"},
      {{"ema_pullback", {{"fast", 200}, {"rsi_lo", 50}}}, "Быстрая EMA должна быть короче медленной"},
      {{"ema_pullback", {{"rsi_lo", 50}}}, "Нижняя граница RSI должна быть меньше верхней"},
  };
  for (const auto& each : cases) EXPECT_EQ(errorOf([&] { planFor(each.first, settings()[0].bars); }), each.second);
}

}  // namespace
}  // namespace mv::test
