/*
 * Checks two ways of judging a strategy on candles it was not fitted to: a single cut into a
 * learning and a checking stretch, and a row of windows that choose a candidate on past candles
 * and score it on the next ones. Synthetic walks go through holdout or walkForward, and the
 * results are compared with figures worked out from the raw opens and closes. Both answers are
 * variants, so std::get throws and fails the test when the history was too short.
 */
#include <gmock/gmock.h>

#include "tests/lib/analysis/case.h"

namespace mv::test {
namespace {

using testing::HasSubstr;

WalkForward walked(const Case& idea) {
  return std::get<WalkForward>(walkForward(idea.subject(), idea.candidates(), {.ownParams = idea.strategy.params}));
}

/// Holds throughout, and needs no warm-up.
Case alwaysLong(int count) {
  return {randomWalk({.count = count}), {"custom", {}, StrategySpec{.entry = {Match::All, {{1, ">", 0}}}}}, kNoCosts};
}

TEST(Holdout, SplitsSeventyThirtyAndTradesEachStretchByItself) {
  // The signal of candle 0 fills at the open of candle 1, so the learning trade runs from there to
  // the open of 699, the last candle before the cut. The checking stretch holds from its very
  // first open, hence an exposure of exactly 1.
  const Case idea = alwaysLong(1000);
  const Holdout found = std::get<Holdout>(holdout(idea.subject(), 1, 22));
  EXPECT_EQ(found.cut, idea.bars[700].t);
  EXPECT_EQ(found.learn.bars, 699u);
  EXPECT_NEAR(found.learn.strategy.total, idea.bars[699].o / idea.bars[1].o - 1, 1e-12) << "closed inside its stretch";
  EXPECT_NEAR(found.check.strategy.total, idea.bars[999].c / idea.bars[700].o - 1, 1e-12);
  EXPECT_NEAR(found.check.chosenRow().total, found.check.strategy.total, 1e-12);
  EXPECT_EQ(found.check.strategy.exposure, 1);
  EXPECT_THAT(*found.seenText, HasSubstr("видели 22 раза —"));
  // Russian plurals: 22 takes the same form as 2, but 12 does not.
  EXPECT_THAT(*std::get<Holdout>(holdout(idea.subject(), 1, 12)).seenText, HasSubstr("видели 12 раз —"));
  EXPECT_TRUE(std::holds_alternative<TooShort>(holdout(alwaysLong(61).subject(), 1)));
}

TEST(WalkForward, NeedsThreeCheckingWindowsAndGivesTheRestToTheLast) {
  const Case brief = alwaysLong(1279);
  EXPECT_EQ(
      std::get<TooShort>(walkForward(brief.subject(), brief.candidates())).message,
      "Недостаточно истории для walk-forward: нужно хотя бы 4 года при окне изучения 2 года и окне проверки 6 мес.");
  EXPECT_EQ(walked(alwaysLong(1280)).windows.size(), 3u);

  // Learning takes 730 candles and checking 183, which is 1280 - 1097. A fourth window would have
  // to check 1280 to 1463, one candle more than there are, so the third runs on to 1462.
  const WalkForward found = walked(alwaysLong(1462));
  ASSERT_EQ(found.windows.size(), 3u);
  const WfWindow& last = found.windows.back();
  EXPECT_EQ(std::tuple(last.isStart, last.oosStart, last.oosEnd), std::tuple(367u, 1097u, 1462u));
  EXPECT_EQ(found.result.strategy.trades, 3u);
  double growth = 1;
  for (const WfWindow& window : found.windows) growth *= 1 + window.oosTotal;
  EXPECT_NEAR(found.result.strategy.total, growth - 1, 1e-12);
}

TEST(WalkForward, CannotSeeAhead) {
  const Case idea(randomWalk({.count = 2000}), {"sma_cross"});
  const WalkForward whole = walked(idea);
  EXPECT_GT(whole.changes, 1u) << "the choice must depend on the candles for this test to mean anything";
  for (size_t k = 0; k < whole.windows.size(); ++k) {
    Candles altered = trendingWalk({.count = 2000, .seed = 7});
    // Candles before the checking stretch stay, later ones come from another walk. An equal choice
    // and learning excess then show that nothing later was used, and the differing total shows
    // that the swap took effect.
    std::copy_n(idea.bars.begin(), whole.windows[k].oosStart, altered.begin());
    const WfWindow window = walked({altered, idea.strategy}).windows.at(k);
    EXPECT_EQ(window.chosen.label, whole.windows[k].chosen.label) << k;
    EXPECT_EQ(window.isExcess, whole.windows[k].isExcess) << k;
    EXPECT_NE(window.oosTotal, whole.windows[k].oosTotal) << k;
  }
}

TEST(WalkForward, OfEqualCandidatesKeepsTheNearestToTheUsersOwn) {
  const Case idea(randomWalk({.count = 1400}), smaTrend(20));
  std::vector<Candidate> same = idea.candidates();
  std::erase_if(same, [](const Candidate& each) { return each.isBase; });
  // One shared plan makes the candidates tie, so only their distance from the user's 20 can
  // decide.
  for (Candidate& each : same) each.plan = idea.plan;
  const auto answer = walkForward(idea.subject(), same, {.ownParams = idea.strategy.params});
  EXPECT_EQ(std::get<WalkForward>(answer).windows.at(0).chosen.label, "15");
}

TEST(WalkForward, CarriesOverAPlantedEdgeButNotOneThatEndsOrNeverWas) {
  Candles bars = trendingWalk({.count = 2000});
  const WalkForward lasting = walked({bars, smaTrend()});
  EXPECT_EQ(lasting.verdict, WalkForward::Verdict::Yes);
  EXPECT_NEAR(*lasting.efficiency, 1, 0.4);

  const Candles rising = randomWalk({.count = 2000, .drift = 0.004});
  const WalkForward never = walked({rising, smaTrend()});
  EXPECT_EQ(never.verdict, WalkForward::Verdict::No);
  EXPECT_FALSE(never.efficiency);

  // Starting at the close of candle 799 avoids a jump at the join, and 800 + 550 candles are still
  // enough for three windows.
  const Candles later = randomWalk({.count = 550, .firstPrice = bars[799].c, .drift = 0.002});
  bars.resize(1350);
  std::copy(later.begin(), later.end(), bars.begin() + 800);
  const WalkForward ended = walked({bars, smaTrend()});
  EXPECT_EQ(ended.verdict, WalkForward::Verdict::No);
  EXPECT_LT(ended.efficiency.value(), 0);
}

}  // namespace
}  // namespace mv::test
