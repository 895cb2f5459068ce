// Numbers in ECMAScript's forms. Stored records, attempt keys and shown texts must read the same on every device,
// and the C and C++ libraries differ from these forms in exponents and in how ties are rounded.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace mv {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// `String(x)`: the shortest text that reads back as `x`.
std::string numberText(double x);
void appendNumber(std::string& out, double x);

/// `Math.floor(x).toString(36)` for `x` from 0 up.
std::string base36(double x);

/// `x.toFixed(decimals)` and `x.toPrecision(digits)`: ties go away from zero.
std::string toFixed(double x, int decimals);
std::string toPrecision(double x, int digits);

/// `Math.round(x)`: ties go upward.
double roundHalfUp(double x);
/// `Number(x.toFixed(decimals))`.
double roundToDecimals(double x, int decimals);
/// `Number(x.toPrecision(digits))`, fast enough for every price of a chart.
double roundToSignificant(double x, int digits);
/// The same for each of `values`, in place: a call from a file built with exceptions would go through JavaScript.
void roundToSignificant(std::span<double> values, int digits);

/// `Number(text)`: blanks around it are ignored, the empty text is 0, anything that is no number is NaN.
double parseNumber(std::string_view text);

/// `x` without its fraction, held within `lo` and `hi` (NaN gives `lo`): the safe cast of a number from outside.
int clampToInt(double x, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max());

}  // namespace mv
