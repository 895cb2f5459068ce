#include "records/journal.h"

#include <unordered_map>

#include "analysis/stats.h"
#include "records/stable.h"
#include "support/dates.h"

namespace mv {
namespace {

Json valueOr(const Json& value, Json fallback) {
  if (truthy(value)) return value;
  return fallback;
}

Json stamped(const Json& entry, const std::string& time) {
  Json stored = withMembers({{"time", time}}, entry);
  if (!isNullish(member(entry, "tExcess")) && !truthy(member(entry, "tMethod"))) stored["tMethod"] = T_METHOD;
  return stored;
}

}  // namespace

std::span<const Json> readJournal(const Store& store) { return elements(store.get(kJournalKey)); }

// The defaults are those of the versions that did not record the member; they do not follow today's.
std::string attemptKey(const Json& entry) {
  const auto field = [&](std::string_view name) -> const Json& { return member(entry, name); };
  const double leverage = numberOr(field("leverage"), 1);
  const bool borrows = isText(field("side"), "short") || leverage > 1;
  const bool cashFlat = truthy(field("cashFlat"));
  const bool earnsOnCash = cashFlat || isText(field("benchmark"), "cash");

  Json key = Json::object();
  key.get_ref<Json::object_t&>().reserve(18);  // a growing object copies its members
  for (const char* name : {"symbol", "tf", "strategy"}) key[name] = isAbsent(field(name)) ? Json() : field(name);
  key["exchange"] = valueOr(field("exchange"), "bybit");
  key["params"] = valueOr(field("params"), Json::object());
  key["side"] = valueOr(field("side"), "long");
  key["leverage"] = leverage;
  key["carryPct"] = borrows ? numberOr(field("carryPct"), 0) : 0;
  key["fundingHistory"] = borrows && truthy(field("fundingHistory"));
  key["feePct"] = numberOr(field("feePct"), 0.1);
  key["slipPct"] = numberOr(field("slipPct"), 0.05);
  key["benchmark"] = valueOr(field("benchmark"), "coin");
  key["cashFlat"] = cashFlat;
  key["cashYieldPct"] = earnsOnCash ? numberOr(field("cashYieldPct"), 0) : 0;
  key["maxBars"] = numberOr(field("maxBars"), 5000);
  key["reportCcy"] = valueOr(field("reportCcy"), "USDT");
  key["positionPct"] = numberOr(field("positionPct"), 100);
  if (const Json& wf = field("wf"); truthy(wf)) {
    key["wf"] = {{"isYears", numberOr(member(wf, "isYears"), 2)}, {"oosMonths", numberOr(member(wf, "oosMonths"), 6)}};
  }
  return stable(key);
}

Json markRepeats(std::span<const Json> entries) {
  std::unordered_map<std::string, size_t> firstAt;
  Json marked = Json::array();
  for (const Json& entry : entries) {
    const auto [first, isNew] = firstAt.emplace(attemptKey(entry), marked.size() + 1);
    marked.push_back(withMembers(entry, {{"key", first->first}, {"repeatOf", isNew ? Json() : Json(first->second)}}));
  }
  return marked;
}

const std::unordered_set<std::string>& Journal::keys() {
  if (const uint64_t revision = host_.store().revision(kJournalKey); revision != revision_) {
    revision_ = revision;
    keys_.clear();
    keyed_ = 0;
  }
  for (const auto entries = readJournal(host_.store()); keyed_ < entries.size(); ++keyed_) {
    keys_.insert(attemptKey(entries[keyed_]));
  }
  return keys_;
}

size_t Journal::attemptsWith(std::span<const Json> entries) {
  const auto& known = keys();
  std::unordered_set<std::string> added;
  for (const Json& entry : entries) {
    if (std::string key = attemptKey(entry); !known.contains(key)) added.insert(std::move(key));
  }
  return known.size() + added.size();
}

size_t Journal::addAttempts(std::span<const Json> entries) {
  const std::string time = isoTime(host_.nowMs());
  std::vector<Json> stored;
  for (const Json& entry : entries) stored.push_back(stamped(entry, time));
  if (!stored.empty()) host_.store().extend(kJournalKey, std::move(stored), Layout::pretty);
  return uniqueAttempts();
}

Json mergeJournals(const Json& a, const Json& b) {
  std::unordered_set<std::string> seen;
  std::vector<Json> merged;
  for (const Json* journal : {&a, &b}) {
    for (const Json& entry : elements(*journal)) {
      if (!truthy(member(entry, "symbol"))) continue;
      if (seen.insert(timeOf(entry) + "|" + attemptKey(entry)).second) merged.push_back(entry);
    }
  }
  return sortedByTime(std::move(merged));
}

}  // namespace mv
