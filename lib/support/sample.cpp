/*
 * Reduces a list to a single figure; the spread is measured from the mean, and its sum over no
 * values is 0.
 */
#include "support/sample.h"

#include <algorithm>
#include <numeric>

#include "support/numbers.h"

namespace mv {

double meanOf(std::span<const double> values) {
  if (values.empty()) return kNaN;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sorts its own copy. Four values give middle 2, so those at 1 and 2 are averaged.
double medianOf(std::vector<double> values) {
  if (values.empty()) return kNaN;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double squaredDeviations(std::span<const double> values) {
  const double mean = meanOf(values);
  double sum = 0;
  for (const double value : values) sum += (value - mean) * (value - mean);
  return sum;
}

}  // namespace mv
