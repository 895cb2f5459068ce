// What the kinds of paper session have in common while their state is computed.
#pragma once

#include "records/paper-status.h"

namespace mv {

/// A kind runs its engine and fills in its part of `status`.
class PaperRun {
 public:
  PaperRun(const PaperSession& of, const SessionMarket& on);

  /// The candles after the start.
  CandleSpan newBars() const { return CandleSpan(market.bars).subspan(start + 1); }
  /// The session's costs, with the funding of the candles from `first` on.
  Costs costsFrom(size_t first) const;

  /// For an engine that decides on the start candle's close: `curve` begins with that candle, and so does holding.
  void followFromStart(std::span<const double> curve);
  /// For a bot that is switched on at the first new open: both curves are over `newBars`, from a capital of 1.
  void followFromOpen(std::span<const double> curve, std::span<const double> holdCurve);

  void advise(std::string_view action, std::string_view text);
  /// Takes the rows, oldest first, and shows the newest of them.
  void listTrades(Json rows);

  const PaperSession& session;
  const SessionMarket& market;
  const size_t start;   ///< the last candle before the new ones
  double capitalQuote;  ///< the capital in the pair's quote currency
  SessionStatus status;

 private:
  Series reportFactor(size_t first) const;
  void follow(size_t first, std::span<const double> curve, std::span<const double> holdCurve, const Series& factor);
};

void runSignalSession(PaperRun& run);
void runGridSession(PaperRun& run);
void runCarrySession(PaperRun& run);
void runDcaSession(PaperRun& run);
void runLadderSession(PaperRun& run);

}  // namespace mv
