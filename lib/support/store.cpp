/*
 * Holds readings in a queue ordered by age, beside their summed weight and a save counter that
 * turns away outdated ones.
 */
#include "support/store.h"

#include <algorithm>

namespace mv {

const std::any* Store::kept(std::string_view key) const {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [key](const Reading& held) { return held.key == key; });
  return found == kept_.end() ? nullptr : &found->value;
}

void Store::keep(std::string key, std::any reading, size_t weight, uint64_t savesBefore) {
  if (savesBefore != saves_ || weight > kMostKeptWeight) return;
  // Dropping first keeps one entry per key and moves a renewed one to the recent end.
  drop(key);
  keptWeight_ += weight;
  kept_.push_back({std::move(key), std::move(reading), weight});
  // The newest entry survives, since its weight alone fits the limit.
  while (keptWeight_ > kMostKeptWeight) {
    keptWeight_ -= kept_.front().weight;
    kept_.pop_front();
  }
}

void Store::forget(std::string_view key) {
  ++saves_;
  drop(key);
}

void Store::forgetAll() {
  ++saves_;
  kept_.clear();
  keptWeight_ = 0;
}

void Store::drop(std::string_view key) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [key](const Reading& held) { return held.key == key; });
  if (found == kept_.end()) return;
  keptWeight_ -= found->weight;
  kept_.erase(found);
}

}  // namespace mv
