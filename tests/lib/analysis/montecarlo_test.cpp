#include <gmock/gmock.h>

#include "tests/lib/analysis/case.h"

namespace mv::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(Rng, GivesThePublishedSequences) {
  Mulberry32 rnd(0);
  EXPECT_THAT((Series{rnd(), rnd(), rnd()}),
              ElementsAre(0.26642920868471265, 0.0003297457005828619, 0.2232720274478197));
  EXPECT_EQ(hashSeed("abc"), 0x1A47E90Bu);
  EXPECT_EQ(hashSeed("я"), (0x811C9DC5u ^ 0x044F) * 0x01000193) << "one UTF-16 unit, not two bytes";
}

TEST(RandomPlacement, DrawsTheOrderFirstAndThenTheGaps) {
  // The three draws above: 0.27 swaps the two trades; of 10 free candles 0.0003 and 0.22 put 0 and 2 before them.
  Mulberry32 rnd(0);
  const std::vector<size_t> durations = {3, 5};
  const auto placed = randomPlacement(durations, 4, 24, rnd).value();
  EXPECT_THAT(placed, ElementsAre(testing::FieldsAre(4, 9), testing::FieldsAre(12, 15)));
  EXPECT_EQ(randomPlacement(durations, 4, 14, rnd)->back().exit, 13u);
  EXPECT_FALSE(randomPlacement(durations, 4, 13, rnd));
}

TEST(Histogram, SpreadsAHeavyTailOverEqualStepsOfTheFinalCapital) {
  // Final capitals of 0.5, 1, 1.5, 2, 4, 8 and 16 times the stake: a linear axis puts five of the seven in its first
  // bin; steps of 2^1.25 from 0.5 to 16 spread them.
  const TotalsHistogram skewed = histogram(Series{-0.5, 0, 0.5, 1, 3, 7, 15}, 0, 4);
  EXPECT_THAT(skewed.counts, ElementsAre(2, 2, 1, 2));
  EXPECT_EQ(skewed.markBin, 0u);
  EXPECT_THAT(skewed.edges,
              ElementsAre(-0.5, DoubleNear(0.5 * std::pow(2, 1.25) - 1, 1e-12), DoubleNear(2 * std::sqrt(2) - 1, 1e-12),
                          DoubleNear(0.5 * std::pow(2, 3.75) - 1, 1e-12), 15));
}

TEST(Histogram, SpansTheValuesTheMarkAndRuin) {
  struct Row {
    Series values;
    double mark;
    int bins;
    std::vector<int> counts;
    size_t markBin;
    Series edges;
  };
  const Row rows[] = {
      {{0, 1, 1.5, 2},
       4,
       4,
       {1, 1, 2, 0},
       3,
       {0, std::sqrt(std::sqrt(5)) - 1, std::sqrt(5) - 1, std::pow(5, 0.75) - 1, 4}},
      {{-1, 0, 3}, 0, 2, {2, 1}, 0, {-1, 1, 3}},  // a ruined run has no logarithm: it joins the lowest bin
      {{-1, -1}, -1, 2, {2, 0}, 0, {-1, -1, -1}},
      {{7, 7}, 7, 2, {2, 0}, 0, {7, 7, 7}},
  };
  for (const Row& row : rows) {
    const TotalsHistogram found = histogram(row.values, row.mark, row.bins);
    EXPECT_EQ(found.counts, row.counts) << row.values[0];
    EXPECT_EQ(found.markBin, row.markBin) << row.values[0];
    ASSERT_EQ(found.edges.size(), row.edges.size());
    for (size_t edge = 0; edge < row.edges.size(); ++edge) EXPECT_NEAR(found.edges[edge], row.edges[edge], 1e-12);
    EXPECT_EQ(found.lo, row.edges.front());
    EXPECT_EQ(found.hi, row.edges.back());
  }
}

TEST(MonteCarlo, ResamplesTradesAsTheOddsSay) {
  Mulberry32 rnd(1);
  const Permutation orders = permutedDrawdowns({0.5, -0.5, 1, -0.5}, rnd);
  EXPECT_EQ(orders.actual, -0.5);
  EXPECT_EQ(orders.p5, -0.75);
  // Two draws of doubling or halving, then tripled: 12, 3, 3 or 0.75.
  const Bootstrap totals = bootstrapTotals(Series{1, -0.5}, rnd, 3, 2);
  EXPECT_THAT((Series{totals.p5, totals.p50, totals.p95}), ElementsAre(-0.25, 2, 11));
  EXPECT_NEAR(totals.lossProb, 0.25, 0.05);
  EXPECT_NEAR(totals.notBeatBenchProb, 0.75, 0.05);

  Mulberry32 same(1);
  permutedDrawdowns({0.5, -0.5, 1, -0.5}, same);
  EXPECT_EQ(bootstrapTotals(Series{1, -0.5}, same, kNaN, 2).p95, 3) << "an undefined scale counts as 1";
}

TEST(MonteCarlo, SaysWhenThereAreTooFewTradesOrNoRoomToMoveThem) {
  Case idea(randomWalk({.count = 100}), smaTrend());
  const auto everyTenth = [&](size_t held) {
    Flags pos(100);
    for (size_t i = 0; i < held; ++i) pos[i] = i % 10 != 9;
    idea.plan = planFromPos(pos);
    idea.plan.warmup = 5;
    return toJson(monteCarlo(idea.subject(), 1, 20));
  };
  EXPECT_EQ(everyTenth(90)["message"], "Слишком мало сделок для выводов: 9, нужно хотя бы 10.");
  const Json crowded = everyTenth(100);
  EXPECT_EQ(crowded["random"], nullptr);
  EXPECT_EQ(crowded["verdict"], "luck");
  EXPECT_EQ(crowded["bootstrap"]["runs"], 20);
}

/// In how many of 40 seeded markets a trend rule clears the bar, and in how many it is judged skilful.
std::pair<int, int> convictions(Candles (*market)(const Walk&)) {
  int significant = 0;
  int skilful = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const Case idea(market({.count = 800, .seed = seed}), smaTrend(10), kNoCosts);
    significant += analyse(idea.subject().run(idea.plan), 365, 1, &idea.bench).significant;
    skilful += std::get<MonteCarlo>(monteCarlo(idea.subject(), seed, 99)).verdict == MonteCarlo::Verdict::Skill;
  }
  return {significant, skilful};
}

TEST(Calibration, NoiseRarelyPassesTheChecksAndAPlantedEdgeDoes) {
  // By chance alone one market in 40 clears the bar and two look skilful.
  EXPECT_THAT(convictions(randomWalk), testing::Pair(testing::Le(3), testing::Le(5)));
  EXPECT_THAT(convictions(trendingWalk), testing::Pair(testing::Ge(38), testing::Ge(38)));
}

}  // namespace
}  // namespace mv::test
