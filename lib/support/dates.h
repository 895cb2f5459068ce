// Calendar arithmetic, always in UTC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

inline constexpr double kDaySec = 86400;
inline constexpr double kYearSec = 365 * kDaySec;

struct CivilTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  ///< 1 is Monday, 7 is Sunday
};

/// A time beyond the range of an ECMAScript date is taken as that range's end, and NaN as the epoch.
CivilTime civilTime(double unixSec);
/// The midnight that starts a day. A month or day out of range rolls over, as in `Date.UTC`.
double unixTime(int year, int month, int day);

/// "2024-03-09"
std::string isoDate(double unixSec);
/// "2024-03-09 14:05"
std::string isoMinute(double unixSec);
/// "2024-03-09T14:05:00.000Z"
std::string isoTime(double unixMs);
/// Milliseconds of an ISO 8601 date or date and time; without a zone it is UTC.
std::optional<double> parseIsoTime(std::string_view text);

}  // namespace mv
