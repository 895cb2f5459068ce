/*
 * Converts between Unix times and UTC calendar fields, and writes and reads ISO 8601 text. Both
 * directions count days in 400-year eras of years that start on 1 March, which turns the leap
 * rules into plain integer arithmetic. civilOfMs serves civilTime and isoTime, while isoDate and
 * isoMinute cut their text out of isoTime's. parseIsoTime walks an IsoReader over the text, adds
 * the clock to unixTime's midnight and accepts the result only if the whole text was read without
 * a bad field.
 */
#include "support/dates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace mv {
namespace {

constexpr double kLastDateMs = 8.64e15;
constexpr int64_t kDaysPerEra = 146097;  // 400 Gregorian years
constexpr int64_t kEpochDay = 719468;    // 1970-01-01, counted from 0000-03-01

// Rounds down for a positive b, where plain division rounds towards zero, so times before 1970
// fall on the right day: -1 ms gives day -1 and, by floorMod, 86399999 ms into it.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

int64_t wholeMs(double ms) {
  // NaN is caught first because clamp would let it through, and casting it to an integer is
  // undefined.
  return std::isnan(ms) ? 0 : static_cast<int64_t>(std::clamp(ms, -kLastDateMs, kLastDateMs));
}

/// Years are counted from March, so that the leap day is a year's last day.
CivilTime civilOfMs(int64_t ms) {
  const int64_t days = floorDiv(ms, 86'400'000);
  const auto second = static_cast<int>(floorMod(ms, 86'400'000) / 1000);
  const int64_t era = floorDiv(days + kEpochDay, kDaysPerEra);
  const auto dayOfEra = static_cast<int>(floorMod(days + kEpochDay, kDaysPerEra));
  // Takes out the leap days passed so far, so that each year counts 365. For the epoch dayOfEra is
  // 135080, giving (135080 - 92 + 3 - 0) / 365 = 369, then dayOfYear 306 and monthFromMarch 10,
  // which is January of 1600 + 369 + 1 = 1970.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int month = (monthFromMarch + 2) % 12 + 1;
  return {.year = static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0),
          .month = month,
          .day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1,
          .hour = second / 3600,
          .minute = second / 60 % 60,
          .second = second % 60,
          .weekday = static_cast<int>(floorMod(days + 3, 7)) + 1};
}

/// Reads the fields of an ISO 8601 text from left to right; one bad field spoils the whole.
class IsoReader {
 public:
  explicit IsoReader(std::string_view text) : rest_(text) {}

  bool take(char mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Reads on after a bad digit, counting it as 0, and leaves the verdict to readWhole, so callers
  // need not check each field.
  int field(int width, int lo, int hi) {
    int value = 0;
    for (int i = 0; i < width; ++i) {
      const auto digit = takeDigit();
      sound_ = sound_ && digit;
      value = value * 10 + digit.value_or(0);
    }
    sound_ = sound_ && value >= lo && value <= hi;
    return value;
  }

  double clockMs() {
    const int hour = field(2, 0, 24);
    sound_ = sound_ && take(':');
    const int minute = field(2, 0, 59);
    const int second = take(':') ? field(2, 0, 59) : 0;
    return ((hour * 60.0 + minute) * 60 + second) * 1000 + (take('.') ? fractionMs() : 0);
  }

  double zoneMs() {
    if (rest_.empty() || take('Z')) return 0;
    const int sign = take('-') ? -1 : 1;
    sound_ = sound_ && (sign < 0 || take('+'));
    const int hour = field(2, 0, 23);
    take(':');
    return sign * (hour * 60.0 + field(2, 0, 59)) * 60'000;
  }

  bool readWhole() const { return sound_ && rest_.empty(); }

 private:
  std::optional<int> takeDigit() {
    if (rest_.empty() || rest_[0] < '0' || rest_[0] > '9') return std::nullopt;
    const int digit = rest_[0] - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  int fractionMs() {
    int ms = field(1, 0, 9) * 100;
    // Digits past the third are read but weigh 0, so .1239 gives 123 ms: cut, not rounded.
    for (int weight = 10; const auto digit = takeDigit(); weight /= 10) ms += *digit * weight;
    return ms;
  }

  std::string_view rest_;
  bool sound_ = true;
};

}  // namespace

CivilTime civilTime(double unixSec) { return civilOfMs(wholeMs(unixSec * 1000)); }

double unixTime(int year, int month, int day) {
  // Counted from March, month 13 of 2023 becomes month 10 of March year 2023, which is January
  // 2024.
  const int64_t monthsFromMarch = int64_t{year} * 12 + month - 3;
  const int64_t marchYear = floorDiv(monthsFromMarch, 12);
  const int64_t yearOfEra = floorMod(marchYear, 400);
  const int64_t dayOfYear = (153 * floorMod(monthsFromMarch, 12) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<double>(floorDiv(marchYear, 400) * kDaysPerEra + dayOfEra - kEpochDay) * kDaySec;
}

std::string isoTime(double unixMs) {
  const int64_t ms = wholeMs(unixMs);
  const CivilTime t = civilOfMs(ms);
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second, static_cast<int>(floorMod(ms, 1000)));
  return text.data();
}

std::string isoDate(double unixSec) {
  const std::string time = isoTime(unixSec * 1000);
  return time.substr(0, time.find('T'));
}

std::string isoMinute(double unixSec) {
  std::string text = isoTime(unixSec * 1000);
  const size_t separator = text.find('T');
  text[separator] = ' ';
  return text.substr(0, separator + 6);
}

std::optional<double> parseIsoTime(std::string_view text) {
  IsoReader reader(text);
  const int year = reader.field(4, 0, 9999);
  const int month = reader.take('-') ? reader.field(2, 1, 12) : 1;
  const int day = reader.take('-') ? reader.field(2, 1, 31) : 1;
  double ms = unixTime(year, month, day) * 1000;
  if (reader.take('T') || reader.take(' ')) {
    ms += reader.clockMs();
    // The offset is how far local time is ahead of UTC, so it is taken away: 14:05+03:00 is 11:05
    // UTC.
    ms -= reader.zoneMs();
  }
  if (!reader.readWhole()) return std::nullopt;
  return ms;
}

}  // namespace mv
