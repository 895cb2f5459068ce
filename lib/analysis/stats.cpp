#include "analysis/stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/costs.h"
#include "support/sample.h"
#include "support/text.h"

namespace mv {
namespace {

constexpr double kSingleTestBar = 1.96;

/// Stands for the growth factor of a liquidation, whose logarithm would be infinite.
constexpr double kLeastGrowth = 1e-12;

/// The sample covariance, around means already known; NaN for a single value.
double covariance(std::span<const double> a, double meanA, std::span<const double> b, double meanB) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - meanA) * (b[i] - meanB);
  return sum / (static_cast<double>(a.size()) - 1);
}

/// ln(1 + r) of each return, floored for a liquidation.
Series logGrowths(std::span<const double> returns) {
  Series growths(returns.size());
  for (size_t i = 0; i < returns.size(); ++i) {
    const double ret = returns[i];
    growths[i] = ret == 0 ? 0 : std::log(std::max(1 + ret, kLeastGrowth));
  }
  return growths;
}

template <size_t K>
struct JointFigures {
  std::array<double, K> t{};
  double coinProducts = 0;
};

/// The t statistic of the mean of `excessOf(a, logA, b[k], logB[k])` for each of K benchmarks (0 when the excess does
/// not vary), and the sum of the products of a's and `coin`'s deviations from their means that beta needs. Each of the
/// sums runs in the order of `meanOf` and `covariance`, so every figure is the same to the bit as theirs; the sums are
/// independent of each other, so a candle adds to all of them at once rather than waiting on one.
template <size_t K>
JointFigures<K> jointFigures(std::span<const double> a, std::span<const double> logA,
                             const std::array<std::span<const double>, K>& b,
                             const std::array<std::span<const double>, K>& logB, std::span<const double> coin,
                             double coinMean) {
  const size_t n = a.size();
  JointFigures<K> figures;
  // Both sides of the choice are found, so that it is a selection and no branch on the data.
  const auto excessAt = [&](size_t k, size_t i) {
    const double difference = logA[i] - logB[k][i];
    return a[i] == b[k][i] ? 0 : difference;
  };
  // The excesses are kept, K to a candle, for the second sums; the buffer is written before it is read.
  // Rounding gives a constant series a tiny deviation, and with it a t in the trillions. A series whose values all
  // equal the first is the one with no two neighbours that differ.
  const std::unique_ptr<double[]> kept(new double[n * K]);
  std::array<double, K> first{};
  std::array<double, K> sums{};
  std::array<bool, K> varies{};
  double sumOfA = 0;
  if (n > 0) {
    for (size_t k = 0; k < K; ++k) sums[k] += kept[k] = first[k] = excessAt(k, 0);
    sumOfA += a[0];
  }
  for (size_t i = 1; i < n; ++i) {
    for (size_t k = 0; k < K; ++k) {
      const double excess = kept[i * K + k] = excessAt(k, i);
      varies[k] |= excess != first[k];
      sums[k] += excess;
    }
    sumOfA += a[i];
  }
  const double meanOfA = n > 0 ? sumOfA / static_cast<double>(n) : kNaN;
  std::array<double, K> means{};
  for (size_t k = 0; k < K; ++k) means[k] = sums[k] / static_cast<double>(n);
  std::array<double, K> squares{};
  double products = 0;
  for (size_t i = 0; i < n; ++i) {
    for (size_t k = 0; k < K; ++k) {
      const double deviation = kept[i * K + k] - means[k];
      squares[k] += deviation * deviation;
    }
    products += (a[i] - meanOfA) * (coin[i] - coinMean);
  }
  for (size_t k = 0; k < K; ++k) {
    const double deviation = std::sqrt(squares[k] / (static_cast<double>(n) - 1));
    figures.t[k] = varies[k] && deviation > 0 ? means[k] / deviation * std::sqrt(static_cast<double>(n)) : 0;
  }
  figures.coinProducts = products;
  return figures;
}

/// `logExcess` of a over b from their `logGrowths`.
Series excessOf(std::span<const double> a, std::span<const double> logA, std::span<const double> b,
                std::span<const double> logB) {
  Series excess(a.size());
  for (size_t i = 0; i < a.size(); ++i) excess[i] = a[i] == b[i] ? 0 : logA[i] - logB[i];
  return excess;
}

std::string verdictOf(const TestStats& stats) {
  if (stats.noTrades) {
    return "За этот период идея не совершила ни одной сделки, поэтому оценить её нельзя: её итог — это деньги, пролежавшие без дела, а не заслуга идеи.";
  }
  const BenchmarkRow& reference = stats.chosenRow();
  if (!stats.beat) {
    return fill("Идея не обогнала эталон «{0}» за этот период.", reference.label);
  }
  return fill(
      stats.significant
          ? "Идея обогнала эталон «{0}», и разница превышает планку значимости. Это ещё не доказательство: проверьте на другом периоде и на других монетах."
          : "Идея обогнала эталон «{0}», но разницу нельзя отличить от удачи при вашем числе попыток.",
      reference.label);
}

std::vector<StatsNote> notesOf(const TestStats& stats) {
  std::vector<StatsNote> notes;
  if (stats.liquidations > 0) {
    notes.push_back(
        {NoteTopic::liquidation,
         fill(
             "ЛИКВИДАЦИЯ: при плече {0}x цена дошла до уровня принудительного закрытия, залог потерян, счёт обнулён, дальнейшие сделки не считаются. Итог ниже показан с учётом этого.",
             stats.leverage)});
  }
  if (stats.leverage > 1) {
    notes.push_back(
        {NoteTopic::leverage,
         fill(
             "Плечо {0}x: прибыль и убытки умножаются на {1}, а уровень ликвидации расположен всего в {2} % от цены входа (минус поддерживающая маржа).",
             stats.leverage, stats.leverage,
             // the distance before the maintenance margin, which the note names apart
             toFixed(100 * liquidationDistance(stats.leverage, 0), 1))});
  }
  if (stats.side == Side::Short) {
    notes.push_back(
        {NoteTopic::shortSide,
         "Шорт: убыток при росте цены теоретически не ограничен, а за удержание позиции нужно платить (параметр «плата за удержание» задаёте вы, реальные ставки меняются)."});
  }
  if (stats.beta > 0.5 && stats.strategy.exposure > 0.5) {
    notes.push_back(
        {NoteTopic::beta,
         fill(
             "Скрытая ставка на рост цены: чувствительность к цене актива (бета) {0}. Идея заметно зависит от направления рынка.",
             toFixed(stats.beta, 2))});
  }
  if (stats.beta < -0.5 && stats.strategy.exposure > 0.3) {
    notes.push_back(
        {NoteTopic::beta,
         fill(
             "Скрытая ставка на падение цены: чувствительность к цене актива (бета) {0}. Идея выигрывает, только когда рынок падает.",
             toFixed(stats.beta, 2))});
  }
  notes.push_back(
      {NoteTopic::survivors,
       "Тест идёт на выжившей вселенной: монеты, исчезнувшие с биржи, в данных отсутствуют, поэтому результат завышен."});
  return notes;
}

}  // namespace

const char* const NO_TRADES_NOTE =
    "Ни одной сделки за этот период: условия входа ни разу не выполнились. Доходность, просадка и сравнение с эталоном здесь описывают деньги, не вложенные в рынок, а не идею.";

std::vector<std::string> noteTexts(std::span<const StatsNote> notes) {
  std::vector<std::string> texts;
  texts.reserve(notes.size());
  for (const StatsNote& note : notes) texts.push_back(note.text);
  return texts;
}

double plank(double attempts) { return std::max(kSingleTestBar, std::sqrt(2 * std::log(std::max(1.0, attempts)))); }

Series logExcess(std::span<const double> a, std::span<const double> b) {
  return excessOf(a, logGrowths(a), b, logGrowths(b));
}

double tExcess(std::span<const double> a, std::span<const double> b) {
  const Series logA = logGrowths(a);
  const Series logB = logGrowths(b);
  return jointFigures<1>(a, logA, {b}, {logB}, a, 0).t[0];
}

Performance performanceOf(std::span<const double> curve, double years) {
  const double last = curve.back();
  return {.total = last - 1,
          .cagr = last > 0 ? std::pow(last, 1 / std::max(years, 1.0 / 365)) - 1 : -1,
          .maxDrawdown = maxDrawdown(curve)};
}

BenchStats::BenchStats(const BacktestResult& result, double ppy, const BenchSet* bench)
    : ppy_(ppy),
      chosen_(bench ? bench->chosen : Benchmark::coin),
      hold_(result.hold),
      holdCurve_(result.holdCurve),
      holdMean_(meanOf(hold_)),
      holdVariance_(covariance(hold_, holdMean_, hold_, holdMean_)) {
  const double years = static_cast<double>(result.strat.size()) / ppy;
  holdFigures_ = performanceOf(holdCurve_, years);
  const auto add = [&](std::string_view key, std::string_view label, const Series& returns) {
    rows_.push_back({{performanceOf(curveOf(returns), years), key, std::string(label)}, &returns, logGrowths(returns)});
  };
  for (const auto& [benchmark, key, label] : BENCHMARKS) {
    if (benchmark == Benchmark::coin) {
      add(key, label, hold_);
    } else if (bench) {
      add(key, label, bench->series(benchmark));
    }
  }
  if (bench && bench->half) add("half", bench->half->label, bench->half->returns);
}

TestStats analyse(const BacktestResult& result, double ppy, size_t attempts, const BenchSet* bench) {
  return analyse(result, attempts, BenchStats(result, ppy, bench));
}

TestStats analyse(const BacktestResult& result, size_t attempts, const BenchStats& bench) {
  const double years = static_cast<double>(result.strat.size()) / bench.ppy_;
  const Series stratLogs = logGrowths(result.strat);
  std::vector<BenchmarkRow> rows;
  rows.reserve(bench.rows_.size());
  for (const BenchStats::Row& row : bench.rows_) rows.push_back(row.figures);
  double coinProducts = 0;
  const auto find = [&](auto count) {
    constexpr size_t K = decltype(count)::value;
    std::array<std::span<const double>, K> returns;
    std::array<std::span<const double>, K> logs;
    for (size_t k = 0; k < K; ++k) {
      returns[k] = *bench.rows_[k].returns;
      logs[k] = bench.rows_[k].logGrowths;
    }
    const JointFigures<K> figures = jointFigures(result.strat, stratLogs, returns, logs, bench.hold_, bench.holdMean_);
    for (size_t k = 0; k < K; ++k) rows[k].tExcess = figures.t[k];
    coinProducts = figures.coinProducts;
  };
  // The coin's row, and with a set of benchmarks the two others and perhaps the half.
  switch (rows.size()) {
    case 1: find(std::integral_constant<size_t, 1>()); break;
    case 3: find(std::integral_constant<size_t, 3>()); break;
    case 4: find(std::integral_constant<size_t, 4>()); break;
    default: throw std::logic_error("an unexpected number of benchmarks");
  }
  const double beta =
      bench.holdVariance_ > 0 ? coinProducts / (static_cast<double>(result.strat.size()) - 1) / bench.holdVariance_ : 0;
  TestStats stats{.bars = result.strat.size(),
                  .years = years,
                  .strategy = {performanceOf(result.stratCurve, years), result.trades, result.exposure},
                  .hold = bench.holdFigures_,
                  .benchmark = bench.chosen_,
                  .benchmarks = std::move(rows),
                  .plank = plank(static_cast<double>(attempts)),
                  .attempts = attempts,
                  .beta = beta,
                  .side = result.side,
                  .leverage = result.leverage,
                  .liquidations = result.liquidations};
  stats.benchmarks[static_cast<size_t>(stats.benchmark)].chosen = true;
  stats.tExcess = stats.chosenRow().tExcess;
  stats.noTrades = result.trades == 0 && result.exposure == 0;
  stats.beat = !stats.noTrades && stats.strategy.total > stats.chosenRow().total;
  stats.significant = !stats.noTrades && stats.tExcess > stats.plank;
  // t grows with the square root of time.
  if (stats.tExcess > 0 && !stats.noTrades)
    stats.yearsToSignificance = years * std::pow(stats.plank / stats.tExcess, 2);
  stats.verdict = verdictOf(stats);
  stats.notes = notesOf(stats);
  return stats;
}

}  // namespace mv
