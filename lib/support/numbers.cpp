#include "support/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "support/text.h"

namespace mv {
namespace {

/// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// Digits printed beyond the wanted ones: more than any double needs to tell a tie from a near miss.
constexpr int kGuardDigits = 60;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string printed(const char* format, int precision, double x) {
  std::string text(static_cast<size_t>(precision) + 32, '\0');
  text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), format, precision, x)));
  return text;
}

/// Keeps the first `count` digits, rounding half up. A carry out of the first digit leaves one digit more.
void roundDigits(std::string& digits, size_t count) {
  bool carry = digits[count] >= '5';
  digits.resize(count);
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) digits.insert(0, "1");
}

/// Appends 0.`digits` × 10^`point` without an exponent.
void appendPlain(std::string& out, std::string_view digits, int point) {
  const int count = static_cast<int>(digits.size());
  const int leadingZeros = std::max(1 - point, 0);
  const int whole = std::max(point, 1);
  const size_t start = out.size();
  // One growth of the text for the whole number: an answer holds a hundred thousand of them.
  out.append(static_cast<size_t>(point >= count ? point : leadingZeros + count + 1), '0');
  char* const text = out.data() + start;
  if (point < count) text[whole] = '.';
  for (int place = leadingZeros; const char digit : digits) {
    text[place < whole ? place : place + 1] = digit;
    ++place;
  }
}

/// Appends 0.`digits` × 10^`point`, with an exponent when it is tiny or has more than `widest` whole digits.
void appendDecimal(std::string& out, std::string_view digits, int point, int widest) {
  if (point > -6 && point <= widest) return appendPlain(out, digits, point);
  appendPlain(out, digits, 1);
  out.append(point > 0 ? "e+" : "e").append(fmt::format_int(point - 1).c_str());
}

/// floor(log10(magnitude)), the decade of a positive number.
int decadeOf(double magnitude) { return static_cast<int>(std::floor(std::log10(magnitude))); }

/// `decadeOf` for a run of numbers, most of them of one decade, as a chart's prices are. Well inside a decade the
/// logarithm's last bit cannot move its floor, so the logarithm is only taken for a number outside the inner part
/// of the decade found last.
class Decades {
 public:
  int operator()(double magnitude) {
    if (!(magnitude >= innerLo_ && magnitude <= innerHi_)) {
      decade_ = decadeOf(magnitude);
      const double foot = std::pow(10.0, decade_);
      innerLo_ = foot * (1 + kMargin);
      innerHi_ = foot * 10 * (1 - kMargin);
    }
    return decade_;
  }

 private:
  /// log10 of 1 ± this is some 4e-10 from 0, far beyond the error of log10 and pow at any decade.
  static constexpr double kMargin = 1e-9;
  int decade_ = 0;
  double innerLo_ = kNaN;
  double innerHi_ = kNaN;
};

/// Rounds to `digits` by one exact scaling; nothing when no exact power of ten does it.
std::optional<double> roundByScaling(double magnitude, int digits, int decade) {
  if (digits > 15) return std::nullopt;
  const int shift = digits - 1 - decade;
  if (std::abs(shift) >= static_cast<int>(kPowersOfTen.size())) return std::nullopt;

  const double power = kPowersOfTen[static_cast<size_t>(std::abs(shift))];
  const double scaled = shift >= 0 ? magnitude * power : magnitude / power;
  const auto width = static_cast<size_t>(digits);
  if (scaled <= kPowersOfTen[width - 1] || scaled >= kPowersOfTen[width]) return std::nullopt;

  const double below = std::floor(scaled);
  bool up = scaled - below > 0.5;
  // The scaling may itself have rounded onto the tie: its exact remainder tells from which side.
  if (scaled - below == 0.5) {
    up = (shift >= 0 ? std::fma(magnitude, power, -scaled) : std::fma(-scaled, power, magnitude)) >= 0;
  }
  const double rounded = up ? below + 1 : below;
  return shift >= 0 ? rounded / power : rounded * power;
}

double parseInteger(std::string_view digits, int radix) {
  double value = 0;
  for (const char c : digits) {
    const int lower = c | 0x20;
    const int digit = isDigit(c) ? c - '0' : (lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : radix);
    if (digit >= radix) return kNaN;
    value = value * radix + digit;
  }
  return value;
}

int radixOf(std::string_view text) {
  if (text.size() < 3 || text[0] != '0') return 10;
  switch (text[1] | 0x20) {
    case 'x': return 16;
    case 'o': return 8;
    case 'b': return 2;
    default: return 10;
  }
}

/// Up to 15 digits with at most a point, as prices are written: exact without the slow general reader.
std::optional<double> parseShortDecimal(std::string_view text) {
  double significand = 0;
  size_t digits = 0;
  std::optional<size_t> point;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = digits;
    } else if (isDigit(c) && ++digits <= 15) {
      significand = significand * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  return significand / kPowersOfTen[digits - point.value_or(digits)];
}

/// The decimal places tried before the general way: prices and times take a few, and an answer holds a hundred
/// thousand of them.
constexpr int kMostShortPlaces = 8;

/// Writes `magnitude` when a decimal of at most 15 digits and a few places reads back as it. The fewest places give the
/// shortest text, and no other decimal of 15 digits or fewer reads back as the same double, so this is the text that
/// `String` writes. Both factors of the test are exact, and so the division rounds as reading the decimal would.
bool appendShortDecimal(std::string& out, double magnitude) {
  constexpr double kMostUnits = 1e15;
  if (!(magnitude >= 1e-6 && magnitude < 1e15)) return false;
  for (int places = 0; places <= kMostShortPlaces; ++places) {
    const double power = kPowersOfTen[static_cast<size_t>(places)];
    const double units = std::round(magnitude * power);
    if (units >= kMostUnits) return false;
    if (units / power != magnitude) continue;
    const fmt::format_int digits(static_cast<uint64_t>(units));
    appendPlain(out, {digits.data(), digits.size()}, static_cast<int>(digits.size()) - places);
    return true;
  }
  return false;
}

}  // namespace

void appendNumber(std::string& out, double x) {
  if (std::isnan(x)) {
    out += "NaN";
    return;
  }
  if (x < 0) out += '-';
  if (x == 0 || std::isinf(x)) {
    out += x == 0 ? "0" : "Infinity";
    return;
  }
  if (appendShortDecimal(out, std::abs(x))) return;
  const auto shortest = fmt::detail::dragonbox::to_decimal(std::abs(x));
  const fmt::format_int digits(shortest.significand);
  appendDecimal(out, {digits.data(), digits.size()}, static_cast<int>(digits.size()) + shortest.exponent, 21);
}

std::string numberText(double x) {
  std::string out;
  appendNumber(out, x);
  return out;
}

std::string base36(double x) {
  std::string digits;
  for (x = std::floor(x); x >= 1 || digits.empty(); x = std::floor(x / 36)) {
    digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[clampToInt(std::fmod(x, 36), 0, 35)]);
  }
  return digits;
}

std::string toFixed(double x, int decimals) {
  if (!(std::abs(x) < 1e21)) return numberText(x);
  std::string digits = printed("%.*f", decimals + kGuardDigits, std::abs(x));
  const size_t whole = digits.find('.');
  digits.erase(whole, 1);
  roundDigits(digits, whole + static_cast<size_t>(decimals));

  std::string out = x < 0 ? "-" : "";
  appendPlain(out, digits, static_cast<int>(digits.size()) - decimals);
  return out;
}

std::string toPrecision(double x, int digits) {
  if (!std::isfinite(x)) return numberText(x);
  std::string significand = printed("%.*e", digits + kGuardDigits, std::abs(x));
  int point = std::stoi(significand.substr(significand.find('e') + 1)) + 1;
  significand.erase(1, 1);
  const auto count = static_cast<size_t>(digits);
  roundDigits(significand, count);
  if (significand.size() > count) {
    significand.pop_back();
    ++point;
  }
  std::string out = x < 0 ? "-" : "";
  appendDecimal(out, significand, point, digits);
  return out;
}

double roundHalfUp(double x) {
  const double below = std::floor(x);
  return x - below >= 0.5 ? below + 1 : below;
}

double roundToDecimals(double x, int decimals) { return parseNumber(toFixed(x, decimals)); }

namespace {

template <class Decade>
double roundToSignificant(double x, int digits, Decade&& decade) {
  if (x == 0 || !std::isfinite(x)) return x;
  if (const auto rounded = roundByScaling(std::abs(x), digits, decade(std::abs(x)))) return std::copysign(*rounded, x);
  return parseNumber(toPrecision(x, digits));
}

}  // namespace

double roundToSignificant(double x, int digits) { return roundToSignificant(x, digits, decadeOf); }

void roundToSignificant(std::span<double> values, int digits) {
  Decades decades;
  for (double& x : values) x = roundToSignificant(x, digits, decades);
}

double parseNumber(std::string_view text) {
  if (const auto value = parseShortDecimal(text)) return *value;
  text = trim(text);
  if (text.empty()) return 0;
  if (text == "Infinity" || text == "+Infinity") return kInfinity;
  if (text == "-Infinity") return -kInfinity;
  if (const int radix = radixOf(text); radix != 10) return parseInteger(text.substr(2), radix);
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return kNaN;

  const std::string terminated(text);
  char* end = nullptr;
  const double value = std::strtod(terminated.c_str(), &end);
  return *end == '\0' ? value : kNaN;
}

int clampToInt(double x, int lo, int hi) {
  if (!(x > lo)) return lo;
  return x >= hi ? hi : static_cast<int>(x);
}

}  // namespace mv
