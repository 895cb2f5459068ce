// The full analysis of one idea: what its result rests on and where it breaks. None of its runs is an attempt.
// Totals are in the report currency, except where trades are concerned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/start-dates.h"
#include "analysis/variants.h"
#include "analysis/venue.h"

namespace mv {

/// The share of neighbours on the base's side of the benchmark from which that side is taken to hold.
inline constexpr double STABLE_SIGN_SHARE = 0.7;

/// In the pair's currency.
struct TradeFigures {
  std::size_t count = 0;
  std::size_t wins = 0;
  double best = 0;
  double worst = 0;
  double totalNative = 0;
  double withoutBest = 0;
  double withoutTwoBest = 0;
};

struct DatedTrade : Trade {
  double from = 0;
  double to = 0;
};

struct Neighbour : Variant {
  double total;
};

struct Neighbourhood {
  enum class Position { Base, Edge, Inside };

  std::size_t variants = 0;  ///< without any, the figures are NaN or absent
  double median = UNKNOWN;
  double beatHoldShare = UNKNOWN;
  double positiveShare = UNKNOWN;
  std::optional<Neighbour> best;
  std::optional<Neighbour> worst;
  std::optional<double> sameSignShare;  ///< of the excess over the benchmark, among the neighbours but the base
  bool baseBeatsBench = false;
  std::optional<Position> bestPosition;
  std::size_t edgeVariants = 0;

  /// Whether the neighbours mostly keep the base's side of the benchmark; nothing without neighbours.
  std::optional<bool> signStable() const {
    if (!sameSignShare) return std::nullopt;
    return *sameSignShare >= STABLE_SIGN_SHARE;
  }
};

struct YearRow {
  int year;
  double strategy;
  double hold;
  double btc;
  double cash;
  std::size_t bars;
};

struct CoinRow {
  std::string symbol;
  double strategy;
  double hold;
};

struct CoinStats {
  std::size_t count;
  double medianStrategy;
  double medianHold;
  double positiveShare;
  double beatHoldShare;
};

struct Unleveraged {
  double total;
  double maxDrawdown;
};

struct FullAnalysis {
  std::optional<std::size_t> rebalances;  ///< of a constant-share plan, which has no separate trades
  Benchmark benchmark = Benchmark::coin;
  double benchTotal = 0;
  StartDates starts;
  std::optional<OtherVenue> venue;
  std::optional<double> liquidationAt;
  Side side = Side::Long;
  double leverage = 1;
  std::size_t liquidations = 0;
  std::optional<Unleveraged> unleveraged;
  double total = 0;
  double holdTotal = 0;
  TradeFigures trades;
  std::vector<DatedTrade> tradeList;  ///< the five best
  double shiftTotal = 0;              ///< with every signal executed one candle later
  bool calendarRule = false;
  Neighbourhood neighbours;
  std::vector<YearRow> years;
  std::vector<CoinRow> coins;
  std::optional<CoinStats> coinStats;
  double currentDrawdown = 0;
  double maxDrawdown = 0;
  double holdMaxDrawdown = 0;
};

/// Other candles to try the idea on: another coin under its symbol, or the same pair under another exchange's id.
struct OtherSeries {
  std::string name;
  Candles bars;
  Series fx;
};

struct Elsewhere {
  std::string mainExchange;
  std::vector<OtherSeries> coins;
  std::optional<OtherSeries> otherExchange;
};

/// `subject.plan` is that of `strategy`, and `candidates` are its variants. A coin or an exchange on which the idea
/// cannot run is left out.
FullAnalysis diagnose(const Subject& subject, const Strategy& strategy, std::span<const Candidate> candidates,
                      const Elsewhere& elsewhere = {});

/// The analysis in plain words.
std::vector<std::string> strengthsOf(const FullAnalysis&);
std::vector<std::string> weaknessesOf(const FullAnalysis&);

}  // namespace mv
