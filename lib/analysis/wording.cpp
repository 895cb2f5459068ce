/*
 * Formats figures for sentences and picks the Russian plural form from a count's last two digits.
 */
#include "analysis/wording.h"

#include <cmath>

#include "support/numbers.h"

namespace mv {

std::string fixedText(double x, int decimals, std::string_view minus) {
  const std::string digits = toFixed(std::abs(x), decimals);
  const bool negative = x < 0 && digits.find_first_not_of("0.") != std::string::npos;
  return negative ? std::string(minus) + digits : digits;
}

std::string percentText(double x) { return fixedText(x * 100, 0) + " %"; }

std::string_view plural(std::size_t count, std::string_view one, std::string_view few, std::string_view many) {
  const std::size_t units = count % 10;
  // A tens digit of 1 overrides the units: 11 and 112 take `many`, while 21 takes `one`.
  if (count % 100 / 10 == 1 || units == 0 || units > 4) return many;
  return units == 1 ? one : few;
}

}  // namespace mv
