// What the user could have done instead of an idea, as returns on the pair's own candles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/currency.h"
#include "engine/constant-share.h"

namespace mv {

/// The benchmarks that a check can be judged against.
enum class Benchmark { coin, btc, cash };

struct BenchmarkDef {
  Benchmark benchmark;
  std::string_view key;
  std::string_view label;
};

inline constexpr std::array<BenchmarkDef, 3> BENCHMARKS = {{
    {Benchmark::coin, "coin", "удержание той же монеты"},
    {Benchmark::btc, "btc", "удержание BTC"},
    {Benchmark::cash, "cash", "кэш в USDT"},
}};

constexpr const BenchmarkDef& benchmarkDef(Benchmark benchmark) { return BENCHMARKS[static_cast<size_t>(benchmark)]; }

/// Half of the money in the coin and half kept: a further row beside the bots' results.
struct HalfBenchmark {
  std::string label;
  Series returns;
};

/// The benchmarks of one check. Every series has one return per candle, in the report currency.
struct BenchSet {
  Series coin;
  Series btc;
  Series cash;
  std::optional<HalfBenchmark> half;
  AlignedBars btcAligned;
  Currency quote = Currency::usdt;
  Series fx;  ///< see `FxFactor`
  std::vector<std::string> notes;
  Benchmark chosen = Benchmark::coin;
  double cashYieldPct = 0;

  const Series& series(Benchmark benchmark) const;

  /// The returns for the candles [from, to) alone: what `analyse` needs to judge a part of a result.
  BenchSet slice(size_t from, size_t to) const;
};

/// The candles of `ref` at the times of `bars`. A gap is filled with a flat candle at the last known close.
AlignedBars alignBars(CandleSpan bars, CandleSpan ref);

/// Holding from the first open that exists, bought with the fee and slippage of `costs`; 0 before it.
Series holdReturns(const AlignedBars& bars, const Costs& costs);

Series cashReturns(size_t n, double yieldPct, double ppy);

/// The share `w` of the capital in the coin from the first open, restored when it strays by more than a fifth of
/// itself. The rest earns the cash yield whatever `cashFlat` says.
ConstantShareRun constantShare(CandleSpan bars, double w, const Costs& costs);

struct DilutedMatch {
  double w = 0;
  Series curve;  ///< in the report currency
  double mdd = 0;
  size_t trades = 0;
  bool capped = false;  ///< even the whole capital in the coin falls less than the target
};

/// The constant share whose maximum drawdown is nearest to `targetMdd`: a comparison at equal risk.
DilutedMatch dilutedMatch(CandleSpan bars, double targetMdd, const Costs& costs, std::span<const double> fx = {});

/// `btcAligned` is BTCUSDT aligned to `bars`; when it is empty, the pair is taken to be BTCUSDT itself.
BenchSet buildBenchmarks(CandleSpan bars, AlignedBars btcAligned, const Costs& costs, Currency quote = Currency::usdt,
                         Series fx = {});

/// The whole way from BTCUSDT candles to a check's benchmarks: aligns them, finds the report-currency factor (whose
/// notes come first) and builds the set. For BTCUSDT itself `btcBars` are its own candles.
BenchSet benchmarksFor(CandleSpan bars, CandleSpan btcBars, const Costs& costs, Currency quote, Currency report,
                       Benchmark chosen);

}  // namespace mv
