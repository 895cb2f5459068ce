// The statistics of a finished run: how far it beat its benchmark, and whether that could be luck.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/benchmarks.h"
#include "support/json-fwd.h"

namespace mv {

/// The name of the way t is computed; the journal keeps it beside each t.
inline constexpr char T_METHOD[] = "log";

/// The significance bar after so many distinct attempts: the expected best t among them on pure noise, √(2 ln N), and
/// never below the 1.96 of a single test.
double plank(double attempts);

/// ln(1 + a) − ln(1 + b) for each candle. Its sum has the sign of the difference of the totals, which a sum of plain
/// differences would not.
Series logExcess(std::span<const double> a, std::span<const double> b);

/// The t statistic of the mean of `logExcess`; 0 when it does not vary.
double tExcess(std::span<const double> a, std::span<const double> b);

struct Performance {
  double total = 0;
  double cagr = 0;  ///< −1 for a ruined account
  double maxDrawdown = 0;
};

/// Of an equity curve that is not empty.
Performance performanceOf(std::span<const double> curve, double years);

struct BenchmarkRow : Performance {
  std::string_view key;
  std::string label;
  double tExcess = 0;  ///< of the idea over this benchmark
  bool chosen = false;
};

/// What a note of the statistics speaks of, so that an answer can leave out one that does not fit what it judges.
enum class NoteTopic { liquidation, leverage, shortSide, beta, survivors };

struct StatsNote {
  NoteTopic topic;
  std::string text;
};

struct TestStats {
  struct Idea : Performance {
    size_t trades = 0;
    double exposure = 0;
  };

  size_t bars = 0;
  double years = 0;
  Idea strategy;
  Performance hold;
  double tExcess = 0;  ///< over the chosen benchmark
  Benchmark benchmark = Benchmark::coin;
  std::vector<BenchmarkRow> benchmarks;
  double plank = 0;
  size_t attempts = 0;
  bool beat = false;  ///< the chosen benchmark's total; never without a trade
  bool significant = false;
  bool noTrades = false;  ///< nothing was ever bought: the figures describe idle money, not the idea
  std::optional<double> yearsToSignificance;  ///< absent when the measured edge is not positive
  double beta = 0;                            ///< to the coin, whatever benchmark is chosen
  std::string verdict;
  Side side = Side::Long;
  double leverage = 1;
  size_t liquidations = 0;
  std::vector<StatsNote> notes;

  const BenchmarkRow& chosenRow() const { return benchmarks[static_cast<size_t>(benchmark)]; }
};

/// Judges a result that is already in the report currency. `attempts` counts the distinct attempts, this one included.
/// The coin's row is always the result's own `hold`; without `bench` it is the only one.
TestStats analyse(const BacktestResult& result, double ppy, size_t attempts, const BenchSet* bench = nullptr);

/// What `analyse` finds of the coin and the benchmarks alone, which every idea on the same candles and costs shares:
/// worked out once, it serves each of them. It keeps the coin's returns and curve of the result it was made from, and
/// refers to the benchmarks it is given.
class BenchStats {
 public:
  BenchStats(const BacktestResult& result, double ppy, const BenchSet* bench);
  BenchStats(const BenchStats&) = delete;
  BenchStats& operator=(const BenchStats&) = delete;
  ~BenchStats() = default;

 private:
  struct Row {
    BenchmarkRow figures;  ///< all but the idea's t
    const Series* returns;
    Series logGrowths;
  };

  friend TestStats analyse(const BacktestResult& result, size_t attempts, const BenchStats& bench);

  double ppy_;
  Benchmark chosen_;
  Series hold_;
  Series holdCurve_;
  Performance holdFigures_;
  double holdMean_;
  double holdVariance_;
  std::vector<Row> rows_;
};

/// The texts of `notes`, in their order.
std::vector<std::string> noteTexts(std::span<const StatsNote> notes);

/// The same as `analyse` with the benchmarks of `bench`, for a result on the candles and costs that `bench` was made
/// from: its own holding of the coin is not read.
TestStats analyse(const BacktestResult& result, size_t attempts, const BenchStats& bench);

Json toJson(const BenchmarkRow& row);
Json toJson(const TestStats& stats);

/// The note that leads the notes of a result without a single trade.
extern const char* const NO_TRADES_NOTE;

}  // namespace mv
