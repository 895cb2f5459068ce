/*
 * Logs views as pairs of time and key in one stored array and counts how often a key occurs there.
 * `addView` appends a view and answers the count from before it, and `mergeViews` unites two logs.
 * Both rest on time and key together telling one view from another.
 */
#include "records/oosviews.h"

#include <algorithm>
#include <unordered_set>

#include "records/stable.h"
#include "support/dates.h"
#include "support/text.h"

namespace mv {

std::string viewKey(const Json& entry) {
  return fill("{0}|{1}|{2}|{3}", textOr(member(entry, "exchange"), "bybit"), textOr(member(entry, "symbol"), ""),
              textOr(member(entry, "tf"), ""), textOr(member(entry, "strategy"), ""));
}

std::span<const Json> readViews(const Store& store) { return elements(store.get(kViewsKey)); }

size_t countViews(const Store& store, const Json& entry) {
  const std::string key = viewKey(entry);
  const auto views = readViews(store);
  return static_cast<size_t>(
      std::count_if(views.begin(), views.end(), [&](const Json& view) { return isText(member(view, "k"), key); }));
}

size_t addView(Host& host, const Json& entry) {
  const size_t before = countViews(host.store(), entry);
  // Times grow strictly, or a merge would take two views of one millisecond for one.
  double time = host.nowMs();
  if (const auto views = readViews(host.store()); !views.empty()) {
    // With the last view at 1000 ms and the clock at 990, the new one gets 1001; if the last time
    // can't be parsed, the clock's time stands.
    if (const auto last = parseIsoTime(timeOf(views.back()))) time = std::max(time, *last + 1);
  }
  const Json view = {{"time", isoTime(time)}, {"k", viewKey(entry)}};
  host.store().extend(kViewsKey, std::vector<Json>(1, view));
  return before;
}

Json mergeViews(const Json& a, const Json& b) {
  std::unordered_set<std::string> seen;
  std::vector<Json> merged;
  for (const Json* views : {&a, &b}) {
    for (const Json& view : elements(*views)) {
      const Json& time = member(view, "time");
      const Json& key = member(view, "k");
      if (!time.is_string() || !key.is_string()) continue;
      // `seen` spans both arrays, so a view they share is kept once, while one key at two times
      // stays two views.
      if (seen.insert(toText(time) + "|" + toText(key)).second) merged.push_back({{"time", time}, {"k", key}});
    }
  }
  return sortedByTime(std::move(merged));
}

}  // namespace mv
