/*
 * Compares rounding to six significant digits with known results, then holds the overload that
 * rounds a whole column in place to the results of the one for a single number.
 */
#include "support/numbers.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <vector>

namespace mv::test {
namespace {

TEST(RoundToSignificantTest, RoundsAsToPrecisionAtDecadeEdgesTiesAndOddValues) {
  const struct {
    double x;
    double rounded;
  } cases[] = {
      {123456.5, 123457},
      {-123456.5, -123457},
      {1.2345649999, 1.23456},
      {9.9999995, 10},
      {999.9999999999999, 1000},
      {1000.0000000000001, 1000},
      {0.09999999999999999, 0.1},
      {0.1, 0.1},
      {1e-7, 1e-7},
      {5e-324, 5e-324},
      {0, 0},
      {1.7e308, 1.7e308},
  };
  // 123456.5 is a tie at six digits and goes away from zero under either sign; 9.9999995 carries
  // into the next decade and gives 10.
  for (const auto& [x, rounded] : cases) EXPECT_EQ(roundToSignificant(x, 6), rounded) << x;
}

TEST(RoundToSignificantTest, AColumnGetsBitForBitWhatEachOfItsNumbersGetsAlone) {
  // A walk across decades, as long price histories and the rounding's edge cases make one.
  std::vector<double> column = {5000, 999.9999999999999, 1000,       9999.995, 10000, -0.5, -5000, 0, -0.0,
                                kNaN, kInfinity,         -kInfinity, 5e-324,   1e22,  1e23};
  double price = 0.013;
  for (int i = 0; i < 20'000; ++i) {
    // The factor stays between 0.952 and 1.052, so the walk moves in small steps.
    price *= 1 + 0.05 * std::sin(i * 0.7) + 0.002;
    column.push_back(i % 7 == 0 ? -price : price);
  }
  std::vector<double> rounded = column;
  roundToSignificant(rounded, 6);
  for (size_t i = 0; i < column.size(); ++i) {
    // Bits are compared because == takes -0.0 for 0 and never finds NaN equal to itself.
    EXPECT_EQ(std::bit_cast<uint64_t>(rounded[i]), std::bit_cast<uint64_t>(roundToSignificant(column[i], 6)))
        << column[i];
  }
}

}  // namespace
}  // namespace mv::test
