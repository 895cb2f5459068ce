#include "analysis/stats.h"

#include <algorithm>
#include <cmath>

#include "support/sample.h"
#include "support/text.h"

namespace mv {
namespace {

constexpr double kSingleTestBar = 1.96;

/// Stands for the growth factor of a liquidation, whose logarithm would be infinite.
constexpr double kLeastGrowth = 1e-12;

/// The sample covariance; NaN for a single value.
double covariance(std::span<const double> a, std::span<const double> b) {
  const double meanA = meanOf(a);
  const double meanB = meanOf(b);
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - meanA) * (b[i] - meanB);
  return sum / (static_cast<double>(a.size()) - 1);
}

double betaOf(const BacktestResult& result) {
  const double variance = covariance(result.hold, result.hold);
  return variance > 0 ? covariance(result.strat, result.hold) / variance : 0;
}

std::vector<BenchmarkRow> benchmarkRows(const BacktestResult& result, const BenchSet* bench, double years) {
  std::vector<BenchmarkRow> rows;
  const auto add = [&](std::string_view key, std::string_view label, const Series& returns) {
    rows.push_back({performanceOf(curveOf(returns), years), key, std::string(label), tExcess(result.strat, returns)});
  };
  for (const auto& [benchmark, key, label] : BENCHMARKS) {
    if (benchmark == Benchmark::coin) {
      add(key, label, result.hold);
    } else if (bench) {
      add(key, label, bench->series(benchmark));
    }
  }
  if (bench && bench->half) add("half", bench->half->label, bench->half->returns);
  return rows;
}

std::string verdictOf(const TestStats& stats) {
  if (stats.noTrades) {
    return "За этот период идея не совершила ни одной сделки, поэтому оценить её нельзя: её итог — это деньги, пролежавшие без дела, а не заслуга идеи.";
  }
  const BenchmarkRow& reference = stats.chosenRow();
  if (!(stats.strategy.total > reference.total)) {
    return fill("Идея не обогнала эталон «{0}» за этот период.", reference.label);
  }
  return fill(
      stats.significant
          ? "Идея обогнала эталон «{0}», и разница превышает планку значимости. Это ещё не доказательство: проверьте на другом периоде и на других монетах."
          : "Идея обогнала эталон «{0}», но разницу нельзя отличить от удачи при вашем числе попыток.",
      reference.label);
}

std::vector<std::string> notesOf(const TestStats& stats) {
  std::vector<std::string> notes;
  if (stats.liquidations > 0) {
    notes.push_back(fill(
        "ЛИКВИДАЦИЯ: при плече {0}x цена дошла до уровня принудительного закрытия, залог потерян, счёт обнулён, дальнейшие сделки не считаются. Итог ниже показан с учётом этого.",
        stats.leverage));
  }
  if (stats.leverage > 1) {
    notes.push_back(fill(
        "Плечо {0}x: прибыль и убытки умножаются на {1}, а уровень ликвидации расположен всего в {2} % от цены входа (минус поддерживающая маржа).",
        stats.leverage, stats.leverage, toFixed(100 / stats.leverage, 1)));
  }
  if (stats.side == Side::Short) {
    notes.emplace_back(
        "Шорт: убыток при росте цены теоретически не ограничен, а за удержание позиции нужно платить (параметр «плата за удержание» задаёте вы, реальные ставки меняются).");
  }
  if (stats.beta > 0.5 && stats.strategy.exposure > 0.5) {
    notes.push_back(fill(
        "Скрытая ставка на рост цены: чувствительность к цене актива (бета) {0}. Идея заметно зависит от направления рынка.",
        toFixed(stats.beta, 2)));
  }
  if (stats.beta < -0.5 && stats.strategy.exposure > 0.3) {
    notes.push_back(fill(
        "Скрытая ставка на падение цены: чувствительность к цене актива (бета) {0}. Идея выигрывает, только когда рынок падает.",
        toFixed(stats.beta, 2)));
  }
  notes.emplace_back(
      "Тест идёт на выжившей вселенной: монеты, исчезнувшие с биржи, в данных отсутствуют, поэтому результат завышен.");
  return notes;
}

}  // namespace

const char* const NO_TRADES_NOTE =
    "Ни одной сделки за этот период: условия входа ни разу не выполнились. Доходность, просадка и сравнение с эталоном здесь описывают деньги, не вложенные в рынок, а не идею.";

double plank(double attempts) { return std::max(kSingleTestBar, std::sqrt(2 * std::log(std::max(1.0, attempts)))); }

Series logExcess(std::span<const double> a, std::span<const double> b) {
  const auto logGrowth = [](double ret) { return ret == 0 ? 0 : std::log(std::max(1 + ret, kLeastGrowth)); };
  Series excess(a.size());
  for (size_t i = 0; i < a.size(); ++i) excess[i] = a[i] == b[i] ? 0 : logGrowth(a[i]) - logGrowth(b[i]);
  return excess;
}

double tExcess(std::span<const double> a, std::span<const double> b) {
  const Series excess = logExcess(a, b);
  // Rounding gives a constant series a tiny deviation, and with it a t in the trillions.
  if (std::adjacent_find(excess.begin(), excess.end(), std::not_equal_to()) == excess.end()) return 0;
  const double deviation = std::sqrt(covariance(excess, excess));
  return deviation > 0 ? meanOf(excess) / deviation * std::sqrt(static_cast<double>(excess.size())) : 0;
}

Performance performanceOf(std::span<const double> curve, double years) {
  const double last = curve.back();
  return {.total = last - 1,
          .cagr = last > 0 ? std::pow(last, 1 / std::max(years, 1.0 / 365)) - 1 : -1,
          .maxDrawdown = maxDrawdown(curve)};
}

TestStats analyse(const BacktestResult& result, double ppy, size_t attempts, const BenchSet* bench) {
  const double years = static_cast<double>(result.strat.size()) / ppy;
  TestStats stats{.bars = result.strat.size(),
                  .years = years,
                  .strategy = {performanceOf(result.stratCurve, years), result.trades, result.exposure},
                  .hold = performanceOf(result.holdCurve, years),
                  .benchmark = bench ? bench->chosen : Benchmark::coin,
                  .benchmarks = benchmarkRows(result, bench, years),
                  .plank = plank(static_cast<double>(attempts)),
                  .attempts = attempts,
                  .beta = betaOf(result),
                  .side = result.side,
                  .leverage = result.leverage,
                  .liquidations = result.liquidations};
  stats.benchmarks[static_cast<size_t>(stats.benchmark)].chosen = true;
  stats.tExcess = stats.chosenRow().tExcess;
  stats.noTrades = result.trades == 0 && result.exposure == 0;
  stats.significant = !stats.noTrades && stats.tExcess > stats.plank;
  // t grows with the square root of time.
  if (stats.tExcess > 0 && !stats.noTrades)
    stats.yearsToSignificance = years * std::pow(stats.plank / stats.tExcess, 2);
  stats.verdict = verdictOf(stats);
  stats.notes = notesOf(stats);
  return stats;
}

}  // namespace mv
