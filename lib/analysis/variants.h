// The neighbourhood of an idea's settings: what a slightly different choice of numbers would have been.
#pragma once

#include <string>
#include <vector>

#include "engine/strategies.h"

namespace mv {

/// The multipliers of a parameter that make its neighbourhood.
inline constexpr double FACTORS[] = {0.5, 0.75, 1, 1.5, 2};

struct Variant {
  std::string label;
  Strategy strategy;
  bool edge = false;       ///< a changed value is the lowest or the highest one tried
  bool isBase = false;     ///< the user's own settings
  bool baseLabel = false;  ///< the label names the user's own settings instead of listing values
};

/// For an idea of up to three parameters, every combination of their values; otherwise, and for a custom rule set,
/// the base and then one value changed at a time.
std::vector<Variant> variants(const Strategy& strategy);

struct Candidate : Variant {
  Plan plan;
};

/// The variants with their plans. One whose settings contradict each other or are out of bounds is left out.
std::vector<Candidate> candidatesOf(const Strategy& strategy, IndicatorCache& cache);

}  // namespace mv
