// The usual summaries of a list of numbers. An empty list gives NaN, which is written as null.
#pragma once

#include <span>
#include <vector>

namespace mv {

double meanOf(std::span<const double> values);
/// The mean of the two middle values for an even count.
double medianOf(std::vector<double> values);
/// The sum of the squared distances from the mean: the numerator of a variance.
double squaredDeviations(std::span<const double> values);

}  // namespace mv
