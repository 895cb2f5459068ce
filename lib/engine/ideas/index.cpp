#include "engine/strategies.h"

// The order of the program's lists. A new idea is a file in this folder and a line at the end.
// clang-format off
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): one list, expanded into the declarations and the table
#define EACH_IDEA(IDEA) \
  IDEA(smaTrend) \
  IDEA(smaCross) \
  IDEA(rsiRevert) \
  IDEA(donchian) \
  IDEA(donchianAdx) \
  IDEA(bullRider) \
  IDEA(emaPullback) \
  IDEA(trendVotes) \
  IDEA(erRegime) \
  IDEA(mrbb) \
  IDEA(rangeFader) \
  IDEA(downStreak) \
  IDEA(candlePatterns) \
  IDEA(macdCross) \
  IDEA(altBtcSma) \
  IDEA(altBtcVotes) \
  IDEA(constShare) \
  IDEA(donchianShort) \
  IDEA(smaShort) \
  IDEA(rsiShort) \
  IDEA(ichimoku) \
  IDEA(stochRevert) \
  IDEA(bbBreakout) \
  IDEA(macdTrend) \
  IDEA(adxDi) \
  IDEA(rocMomentum) \
  IDEA(emaCrossFast) \
  IDEA(rsiTrend) \
  IDEA(vpTrend) \
  IDEA(vpTrendShort) \
  IDEA(vpValRevert) \
  IDEA(vpVahRevertShort) \
  IDEA(vpVahBreakout) \
  IDEA(vpValBreakdownShort) \
  IDEA(divRsiBull) \
  IDEA(divRsiBearShort) \
  IDEA(divRsiHidden) \
  IDEA(divRsiHiddenShort) \
  IDEA(divObvBull) \
  IDEA(divObvBearShort)
// clang-format on

namespace mv {

namespace ideas {
#define DECLARE(name) Idea name();  // NOLINT(cppcoreguidelines-macro-usage): see EACH_IDEA
EACH_IDEA(DECLARE)
}  // namespace ideas

std::span<const Idea> allIdeas() {
#define MAKE(name) ideas::name(),  // NOLINT(cppcoreguidelines-macro-usage): see EACH_IDEA
  static const Idea IDEAS[] = {EACH_IDEA(MAKE)};
  return IDEAS;
}

}  // namespace mv
