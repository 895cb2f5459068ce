#include "records/journal.h"

#include <cmath>
#include <unordered_map>
#include <vector>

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
  if (entries.empty()) return uniqueAttempts();
  // Every device knows an entry by its time and key (see `mergeJournals`), so two with the same time and key would be
  // taken for copies of one: a repeat in the same millisecond is written a millisecond later, and so on.
  const double nowMs = std::trunc(host_.nowMs());
  const std::string earliest = isoTime(nowMs);
  std::unordered_map<std::string, std::unordered_set<std::string>> taken;  // keys by time, from now on
  for (const Json& entry : readJournal(host_.store())) {
    if (const Json& time = member(entry, "time"); time.is_string() && time.get_ref<const std::string&>() >= earliest) {
      taken[time.get_ref<const std::string&>()].insert(attemptKey(entry));
    }
  }
  const auto isTaken = [&](const std::string& time, const std::string& key) {
    const auto keys = taken.find(time);
    return keys != taken.end() && keys->second.contains(key);
  };
  // Of as many times as there are taken times and new entries, one is free.
  const double lastMs = nowMs + static_cast<double>(taken.size() + entries.size());
  const auto freeTime = [&](double fromMs, const auto& isFree) {
    for (double ms = fromMs; ms < lastMs; ++ms) {
      if (std::string time = isoTime(ms); isFree(time)) return time;
    }
    return isoTime(lastMs);
  };

  std::vector<std::string> keys;
  for (const Json& entry : entries) keys.push_back(attemptKey(entry));
  // The batch keeps one time: the first at which none of its keys is taken.
  const std::string time = freeTime(nowMs, [&](const std::string& candidate) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].contains("time") && isTaken(candidate, keys[i])) return false;
    }
    return true;
  });
  std::vector<Json> stored;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& entry = entries[i];
    std::string own = entry.contains("time") ? timeOf(entry) : time;
    // Only a batch that names one setting twice gets here with its time taken.
    if (!entry.contains("time") && isTaken(own, keys[i])) {
      own = freeTime(nowMs, [&](const std::string& later) { return !isTaken(later, keys[i]); });
    }
    taken[own].insert(keys[i]);
    stored.push_back(stamped(entry, own));
  }
  host_.store().extend(kJournalKey, std::move(stored), Layout::pretty);
  return uniqueAttempts();
}

Json mergeJournals(const Json& a, const Json& b) {
  // Of each identity the union keeps as many entries as the journal that holds more, so that neither loses one:
  // older versions could write two entries of one identity. Those of a stay; b adds the rest, first those of its
  // entries that are no copy of one of a's.
  const auto isEntry = [](const Json& entry) { return truthy(member(entry, "symbol")); };
  const auto identityOf = [](const Json& entry) { return timeOf(entry) + "|" + attemptKey(entry); };
  struct Held {
    std::vector<const Json*> inA, inB;
  };
  std::unordered_map<std::string, Held> known;
  std::vector<Json> merged;
  for (const Json& entry : elements(a)) {
    if (!isEntry(entry)) continue;
    known[identityOf(entry)].inA.push_back(&entry);
    merged.push_back(entry);
  }

  std::unordered_set<const Json*> added;
  for (const Json& entry : elements(b)) {
    if (!isEntry(entry)) continue;
    if (const auto held = known.find(identityOf(entry)); held != known.end()) {
      held->second.inB.push_back(&entry);
    } else {
      added.insert(&entry);  // of an identity that a lacks: all of them are new
    }
  }
  for (const auto& [identity, held] : known) {
    if (held.inB.size() <= held.inA.size()) continue;
    std::unordered_multiset<std::string> texts;
    for (const Json* entry : held.inA) texts.insert(stable(*entry));
    std::vector<const Json*> others;
    std::vector<const Json*> copies;
    for (const Json* entry : held.inB) {
      if (const auto copy = texts.find(stable(*entry)); copy != texts.end()) {
        texts.erase(copy);
        copies.push_back(entry);
      } else {
        others.push_back(entry);
      }
    }
    others.insert(others.end(), copies.begin(), copies.end());
    added.insert(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(held.inB.size() - held.inA.size()));
  }
  for (const Json& entry : elements(b)) {
    if (added.contains(&entry)) merged.push_back(entry);
  }
  return sortedByTime(std::move(merged));
}

}  // namespace mv
