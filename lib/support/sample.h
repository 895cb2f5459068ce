// The usual summaries of a list of numbers. An empty list gives NaN, which is written as null.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace mv {

double meanOf(std::span<const double> values);
/// The mean of the two middle values for an even count.
double medianOf(std::vector<double> values);
/// The sum of the squared distances from the mean: the numerator of a variance.
double squaredDeviations(std::span<const double> values);

template <class Range, class Predicate>
size_t countOf(const Range& items, Predicate holds) {
  return static_cast<size_t>(std::count_if(items.begin(), items.end(), holds));
}

/// The share of the items for which the predicate holds.
template <class Range, class Predicate>
double shareOf(const Range& items, Predicate holds) {
  return static_cast<double>(countOf(items, holds)) / static_cast<double>(items.size());
}

}  // namespace mv
