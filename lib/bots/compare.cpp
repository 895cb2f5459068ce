/*
 * Runs holding and the calmer variants over the same candles from a capital of 1 and measures each
 * equity curve alike. Plans are computed on the whole history and cut to the start of each run,
 * while buying in parts and the ladder are simulated afresh. The first pass covers everything; the
 * peak it finds in the holding curve sets the start of a second pass, provided enough candles
 * remain.
 */
#include "bots/compare.h"

#include <algorithm>
#include <cmath>

#include "bots/dca.h"
#include "engine/strategies.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kChartPoints = 600;

// A fall that comes before any close above the starting capital has no peak index. For the curve
// 0.9, 1.2, 0.6 the result is first -0.1 without a peak, then -0.5 from index 1 to index 2.
void scanDrawdown(std::span<const double> curve, VariantMetrics& found) {
  double peak = 1;
  std::optional<size_t> peakI;
  for (size_t i = 0; i < curve.size(); ++i) {
    if (curve[i] > peak) {
      peak = curve[i];
      peakI = i;
    }
    if (curve[i] / peak - 1 < found.maxDrawdown) {
      found.maxDrawdown = curve[i] / peak - 1;
      found.troughI = i;
      found.peakI = peakI;
    }
  }
}

std::optional<double> recoveryDays(std::span<const double> curve, CandleSpan bars, const VariantMetrics& found) {
  // No trough means that the curve never fell, which counts as zero days; an empty result means
  // that it never recovered.
  if (!found.troughI) return 0;
  const double peak = found.peakI ? curve[*found.peakI] : 1;
  for (size_t i = *found.troughI + 1; i < curve.size(); ++i) {
    if (curve[i] >= peak) return roundHalfUp((bars[i].t - bars[*found.troughI].t) / kDaySec);
  }
  return std::nullopt;
}

YearReturn worstYear(std::span<const double> curve, CandleSpan bars) {
  YearReturn worst{0, kInfinity};
  double opening = 1;
  for (size_t i = 0; i < curve.size(); ++i) {
    const int year = civilTime(bars[i].t).year;
    // A year is measured at its last candle, so the first and the last may be partial. Year-end
    // closes of 1.2 and then 0.9 give the second year -25 %.
    if (i + 1 < curve.size() && civilTime(bars[i + 1].t).year == year) continue;
    if (curve[i] / opening - 1 < worst.ret) worst = {year, curve[i] / opening - 1};
    opening = curve[i];
  }
  return worst;
}

/// Made once over the whole history, because an average needs its run-up even when trading starts later.
struct Plans {
  std::vector<Plan> share;
  std::vector<Plan> sma;
};

Plans plansFor(CandleSpan bars) {
  Plans plans;
  for (const double share : PRESETS.share) {
    plans.share.push_back(planFor({"const_share", {{"share", share}, {"band", SHARE_BAND}}, std::nullopt}, bars));
  }
  for (const double period : PRESETS.sma) {
    plans.sma.push_back(planFor({"sma_trend", {{"period", period}}, std::nullopt}, bars));
  }
  return plans;
}

VariantRuns runFrom(size_t start, CandleSpan history, const Plans& plans, const Costs& costs) {
  const CandleSpan bars = history.subspan(start);
  const auto measured = [&](const Series& curve, size_t trades) {
    return VariantRun{curve, metrics(curve, bars, trades)};
  };
  const auto executed = [&](const Plan& plan) {
    const BacktestResult run = backtest(bars, slicePlan(plan, start), costs);
    return measured(run.stratCurve, run.trades);
  };

  VariantRuns runs{.hold = measured(curveOf(holdSeries(bars, costs)), 1), .calmer = {}};
  // The names are bound by position, so their order must match `VARIANTS`.
  auto& [share, sma, dca, ladder] = runs.calmer;
  for (const Plan& plan : plans.share) share.push_back(executed(plan));
  for (const Plan& plan : plans.sma) sma.push_back(executed(plan));
  for (const int months : PRESETS.dca) {
    const DcaResult run = dcaBacktest(bars, {.amount = 1.0 / dcaBuys(months), .every = DCA_EVERY}, 1, costs);
    dca.push_back(measured(run.stratCurve, run.buys.size()));
  }
  for (const LadderParams& params : PRESETS.ladder) {
    const LadderResult run = ladderBacktest(bars, params, costs);
    ladder.push_back(measured(run.stratCurve, 1 + run.sells.size()));
  }
  return runs;
}

}  // namespace

// Rounded up to whole purchases: 6 months are 182.5 days, or 26.07 weeks, which gives 27.
int dcaBuys(int months) { return static_cast<int>(std::ceil(months * 365.0 / 12 / DCA_EVERY)); }

VariantMetrics metrics(std::span<const double> curve, CandleSpan bars, size_t trades) {
  // The floor of one day avoids a division by zero when there is a single candle.
  const double years = std::max((bars.back().t - bars.front().t) / kYearSec, 1.0 / 365);
  VariantMetrics found;
  found.total = curve.back() - 1;
  found.cagr = curve.back() > 0 ? std::pow(curve.back(), 1 / years) - 1 : -1;
  found.trades = trades;
  found.worstYear = worstYear(curve, bars);
  scanDrawdown(curve, found);
  // Must follow `scanDrawdown`, which stores the trough and the peak read here.
  found.recoveryDays = recoveryDays(curve, bars, found);
  return found;
}

Comparison compareVariants(CandleSpan bars, const Costs& costs) {
  if (bars.size() < 2 || bars.back().t - bars.front().t < MIN_COMPARE_YEARS * kYearSec) {
    fail("Нужно не меньше {0} лет истории", MIN_COMPARE_YEARS);
  }
  Costs plain;
  plain.feePct = costs.feePct;
  plain.slipPct = costs.slipPct;
  plain.cashYieldPct = costs.cashYieldPct;
  plain.cashFlat = costs.cashFlat;

  const Plans plans = plansFor(bars);
  Comparison comparison;
  comparison.whole = runFrom(0, bars, plans, plain);
  // Without a close above the starting capital before the deepest fall this is 0, and the second
  // pass repeats the first.
  comparison.peakStart = comparison.whole.hold.metrics.peakI.value_or(0);
  if (bars.size() - comparison.peakStart >= MIN_BACKTEST_BARS) {
    comparison.fromPeak = runFrom(comparison.peakStart, bars, plans, plain);
  }
  return comparison;
}

std::vector<size_t> chartIndexes(size_t count) {
  const size_t step = (count + kChartPoints - 1) / kChartPoints;
  std::vector<size_t> indexes;
  for (size_t i = 0; i < count; i += step) indexes.push_back(i);
  if (count == 0 || indexes.back() == count - 1) return indexes;
  // 1200 candles give a step of 2 and 600 points ending at 1198; that point gives way to 1199, so
  // the limit holds.
  if (indexes.size() == kChartPoints) indexes.pop_back();
  indexes.push_back(count - 1);
  return indexes;
}

}  // namespace mv
