/*
 * Looks up indicators by id, computes them, and reads calendar fields from a time.
 * `computeIndicator` resolves the parameters itself, while the cache expects them already
 * resolved, because it compares them as they are and passes them straight to `compute`.
 */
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
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    // Params compare entry by entry, so the same values in another order count as a different
    // request.
    return entry.indicator == &indicator && entry.params == resolved;
  });
  if (found != entries_.end()) {
    // A hit becomes the most recently used: with A, B, C held, asking for A leaves B, C, A.
    std::rotate(found, found + 1, entries_.end());
    return entries_.back().outputs;
  }
  auto computed = std::make_shared<const Outputs>(indicator.compute(bars_, resolved));
  std::size_t numbers = 0;
  for (const Series& output : *computed) numbers += output.size();
  // The least recently used go first; one that is larger than all it may keep stays until the next comes.
  while (!entries_.empty() && held_ + numbers > kNumbersKept) {
    // Dropping an entry gives up only the cache's share; a caller still holding the pointer keeps
    // the outputs alive.
    held_ -= entries_.front().numbers;
    entries_.erase(entries_.begin());
  }
  held_ += numbers;
  entries_.push_back({&indicator, resolved, std::move(computed), numbers});
  return entries_.back().outputs;
}

}  // namespace mv
