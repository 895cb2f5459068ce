#include "engine/indicators.h"

#include <algorithm>

#include "support/dates.h"
#include "support/error.h"

namespace mv {

double calendarValue(std::string_view field, double t) {
  const CivilTime time = civilTime(t);
  if (field == "dow") return time.weekday;
  if (field == "hour") return time.hour;
  if (field == "dom") return time.day;
  if (field == "month") return time.month;
  return UNKNOWN;
}

const Indicator& indicatorById(std::string_view id) {
  for (const Indicator& indicator : indicators()) {
    if (indicator.id == id) return indicator;
  }
  fail("Неизвестный индикатор: {0}", id);
}

Outputs computeIndicator(std::string_view id, CandleSpan bars, const Params& params) {
  const Indicator& indicator = indicatorById(id);
  return indicator.compute(bars, resolveParams(indicator.params, params));
}

std::shared_ptr<const Outputs> IndicatorCache::outputs(const Indicator& indicator, const Params& resolved) {
  // Enough for what neighbouring variants share; all 125 variants of a many-output indicator would take 100 MB.
  constexpr std::size_t CAPACITY = 24;
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.indicator == &indicator && entry.params == resolved;
  });
  if (found != entries_.end()) {
    std::rotate(found, found + 1, entries_.end());
  } else {
    if (entries_.size() == CAPACITY) entries_.erase(entries_.begin());
    entries_.push_back({&indicator, resolved, std::make_shared<const Outputs>(indicator.compute(bars_, resolved))});
  }
  return entries_.back().outputs;
}

}  // namespace mv
