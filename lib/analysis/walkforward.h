// Does the idea carry over to candles it was not fitted on? Indicators are causal, so they are computed over the whole
// history; what is confined to a window is the trading, and the choice of parameters.
#pragma once

#include <functional>

#include "analysis/stats.h"
#include "analysis/subject.h"
#include "analysis/variants.h"

namespace mv {

/// The part of the history after the warm-up that the hold-out check learns on.
inline constexpr double HOLDOUT_SHARE = 0.7;

struct Holdout {
  double from = 0;
  double cut = 0;  ///< the time of the first checking candle
  double to = 0;
  TestStats learn;
  TestStats check;
  std::optional<std::string> seenText;
};

using HoldoutAnswer = std::variant<Holdout, TooShort, Unavailable>;

/// The same parameters on the learning and on the checking stretch, which the user has `seen` so many times before.
HoldoutAnswer holdout(const Subject& subject, std::size_t attempts, std::size_t seen = 0);

struct WfWindows {
  int isYears;    ///< of a learning window
  int oosMonths;  ///< of a checking window
};

inline constexpr WfWindows WF_DEFAULT{2, 6};

/// Throws unless they are whole numbers within the allowed bounds.
WfWindows checkWf(double isYears, double oosMonths);

/// Learning on candles [isStart, oosStart), then trading [oosStart, oosEnd) with what was learnt.
struct WfWindow {
  std::size_t isStart = 0;
  std::size_t oosStart = 0;
  std::size_t oosEnd = 0;
  double isFrom = 0;
  double oosFrom = 0;
  double oosTo = 0;
  Variant chosen;
  double isTotal = 0;
  double isExcess = 0;  ///< over the benchmark, a year
  double oosTotal = 0;
  double oosRefTotal = 0;
};

struct WalkForward {
  enum class Verdict { Yes, Partial, No };

  WfWindows wf;
  std::vector<WfWindow> windows;
  TestStats result;  ///< of the checking windows glued together
  /// The yearly excess on the checking windows over that on the learning ones; absent when there was none to carry
  /// over.
  std::optional<double> efficiency;
  Verdict verdict;
  std::size_t candidates;
  double baseShare;     ///< of the windows that chose the user's own parameters
  std::size_t changes;  ///< of the choice, from one window to the next
};

using WalkForwardAnswer = std::variant<WalkForward, TooShort, Unavailable>;

struct WalkForwardOptions {
  WfWindows wf = WF_DEFAULT;
  std::size_t attempts = 1;  ///< this one included
  Params ownParams;          ///< resolved; of two equally good candidates the one nearer to them is chosen
  std::function<void(int done, int total)> onProgress;
};

/// In each learning window chooses the candidate with the best t over the benchmark, and lets it trade the next one.
WalkForwardAnswer walkForward(const Subject& subject, std::span<const Candidate> candidates,
                              const WalkForwardOptions& options = {});

}  // namespace mv
