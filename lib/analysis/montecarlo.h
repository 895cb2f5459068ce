// Skill or luck? Three random experiments on the trades of one check. The order of the draws is part of the result.
#pragma once

#include <optional>
#include <vector>

#include "analysis/rng.h"
#include "analysis/subject.h"

namespace mv {

inline constexpr std::size_t MC_RUNS = 1000;
inline constexpr std::size_t MC_MIN_TRADES = 10;

struct Placement {
  std::size_t entry;
  std::size_t exit;
};

/// Trades of the given durations at random places among candles [first, n), in ascending order and with a free candle
/// between them. Nothing when they do not fit.
std::optional<std::vector<Placement>> randomPlacement(std::span<const std::size_t> durations, std::size_t first,
                                                      std::size_t n, Mulberry32& rnd);

/// Counts of totals in bins of equal width on the logarithm of the final capital, 1 + total.
struct TotalsHistogram {
  double lo;
  double hi;
  std::vector<int> counts;
  std::size_t markBin;
  std::vector<double> edges;  ///< the totals between the bins, from `lo` to `hi`: one more than the bins
};

TotalsHistogram histogram(std::span<const double> values, double mark, int bins = 20);

/// The same trades, by number and duration, entered at random moments.
struct RandomEntries {
  double actual;
  double pValue;  ///< how often chance did at least as well; never 0
  TotalsHistogram histogram;
};

/// The drawdown of the same trades in other orders.
struct Permutation {
  double actual;
  double median;
  double p5;  ///< one order in twenty does worse
  double worst;
};

Permutation permutedDrawdowns(Series returns, Mulberry32& rnd, std::size_t runs = MC_RUNS);

/// The total of as many trades, drawn from the real ones with replacement.
struct Bootstrap {
  double p5;
  double p50;
  double p95;
  double lossProb;
  double notBeatBenchProb;
};

/// `scale` turns the growth of the trades into the report currency, which is that of `benchTotal`.
Bootstrap bootstrapTotals(std::span<const double> returns, Mulberry32& rnd, double scale, double benchTotal,
                          std::size_t runs = MC_RUNS);

struct MonteCarlo {
  enum class Verdict { Skill, Weak, Luck };

  std::size_t trades = 0;
  std::size_t runs = 0;
  Verdict verdict{};
  std::optional<RandomEntries> random;  ///< absent when the idea leaves no room to move its trades
  Permutation permutation{};
  Bootstrap bootstrap{};
};

struct TooFewTrades {
  std::size_t trades;
};

using MonteCarloAnswer = std::variant<MonteCarlo, TooFewTrades, Unavailable>;

MonteCarloAnswer monteCarlo(const Subject& subject, std::uint32_t seed, std::size_t runs = MC_RUNS);

}  // namespace mv
