// The steps that every recorded answer shares: describe the attempt, judge it against the bar, answer, record.
//
// Judging and recording must have no wait between them, or another request's attempt could go uncounted. Record last,
// so that a failure leaves the journal as it was.
#pragma once

#include <initializer_list>
#include <optional>

#include "analysis/stats.h"
#include "records/journal.h"
#include "service/prepare.h"

namespace mv {

enum class Recording { off, on };

/// The settings of an idea's check, as the journal holds them.
Json entryOf(const PreparedCheck& check, Side side);

/// The same for a bot, which has a leverage of its own and no holding charge.
Json botEntryOf(const PreparedCheck& check, Side side = Side::Long, double leverage = 1);

/// The entry that a request of a check or of a bot would add to the journal, from the same settings as the check's
/// own, before anything is loaded: without the number of its candles, and with `fundingHistory` as asked for where it
/// applies (a check that cannot have the history records it false). Throws the message that the check would.
Json attemptOf(const Json& request);

struct Outcome {
  std::optional<double> toT;  ///< the last candle's time
  double tExcess = 0;
  double strategyTotal = 0;
  double holdTotal = 0;
};

/// The entry with its results, rounded as the journal holds them.
Json withOutcome(Json entry, const Outcome& outcome);

struct AttemptCount {
  size_t before;    ///< distinct attempts in the journal
  size_t attempts;  ///< with the new entries: the count that sets the bar

  bool repeat() const { return attempts == before; }
};

AttemptCount countAttempts(Journal& journal, std::span<const Json> entries);

struct Judged {
  TestStats stats;
  bool repeat;
  Json entry;  ///< with its outcome: ready for `addAttempt`
};

/// Judges a result in the report currency against the bar that the journal will have once it holds this entry.
Judged judge(Journal& journal, const PreparedCheck& check, const BacktestResult& result, Json entry);

/// The preparation's notes, then those of the statistics.
std::vector<std::string> notesOf(const PreparedCheck& check, const TestStats& stats);

struct NamedCurve {
  const char* name;
  std::span<const double> values;
};

/// About 600 points {t, name: value, ...} for a chart, the last candle always among them.
Json equityPoints(CandleSpan bars, std::initializer_list<NamedCurve> curves);

/// What all the answers have: the statistics, `repeat`, `notes`, `series`, and what was checked on which candles.
Json commonAnswer(const PreparedCheck& check, const Judged& judged, const std::vector<std::string>& notes, Json series);

}  // namespace mv
