/*
 * Keeps the named rule sets as one JSON array in the store. Each edit reads the whole array,
 * alters or appends one record and writes the array back. Changes to an existing set, deletion
 * included, go through `changeRule`, which stamps a new `updated`. `mergeRules` joins two such
 * arrays by comparing these stamps, so an edit that left the stamp as it was could lose to another
 * copy.
 */
#include "records/my-rules.h"

#include <algorithm>
#include <map>

#include "engine/engine-json.h"
#include "support/dates.h"
#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kMaxNameLength = 60;

std::string idOf(const Json& record) { return toText(member(record, "id")); }
std::string updatedOf(const Json& record) { return toText(member(record, "updated")); }

// `id` is the key and `updated` the rank in `mergeRules`, so a record lacking either takes no part
// in listing, changing or merging.
bool isValid(const Json& record) {
  return member(record, "id").is_string() && !idOf(record).empty() && member(record, "updated").is_string();
}

bool isBroken(const Json& record) {
  try {
    specFromJson(member(record, "spec"));
    return false;
  } catch (const Error&) {
    return true;
  }
}

std::string checkedName(const Json& given) {
  std::string name(trim(isNullish(given) ? "" : toText(given)));
  if (name.empty() || utf16Length(name) > kMaxNameLength) fail("Название: от 1 до 60 символов");
  return name;
}

std::string newId(Host& host) {
  constexpr double kEightDigits = 2821109907456;  // 36^8
  return base36(host.random() * kEightDigits) + base36(host.nowMs());
}

/// Replaces the live record with that id by what `change` makes of it, stamped with the time.
template <class Change>
Json changeRule(Host& host, const Json& id, Change change) {
  Json records = allRules(host.store());
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Json& record) { return isLiveRule(record) && isText(id, idOf(record)); });
  if (found == records.end()) fail("Набор правил не найден");
  // `change` gets the old record and returns the full new one; the time is added last, so it
  // replaces an `updated` carried over from the old record.
  Json changed = withMembers(change(*found), {{"updated", isoTime(host.nowMs())}});
  *found = changed;
  writeRules(host.store(), std::move(records));
  return changed;
}

/// Equal times are settled by the text, so that every device picks the same record.
bool supersedes(const Json& record, const Json& other) {
  if (updatedOf(record) != updatedOf(other)) return lessByCodeUnits(updatedOf(other), updatedOf(record));
  // The greater text wins; for identical records this is false both ways, and the one already kept
  // stays.
  return lessByCodeUnits(stringify(other), stringify(record));
}

}  // namespace

Json allRules(const Store& store) {
  Json records = Json::array();
  for (const Json& record : elements(store.get(kRulesKey))) {
    if (isValid(record)) records.push_back(record);
  }
  return records;
}

void writeRules(Store& store, Json records) { store.set(kRulesKey, std::move(records), Layout::pretty); }

bool isLiveRule(const Json& record) { return !truthy(member(record, "deleted")); }

Json listRules(const Store& store) {
  Json::array_t live;
  for (const Json& record : allRules(store)) {
    if (isLiveRule(record)) live.push_back(withMembers(record, {{"broken", isBroken(record)}}));
  }
  std::sort(live.begin(), live.end(), [](const Json& a, const Json& b) {
    // The arguments are swapped to put the newest first: a set changed in 2024 precedes one
    // changed in 2023. Equal times fall back to ascending id.
    if (updatedOf(a) != updatedOf(b)) return lessByCodeUnits(updatedOf(b), updatedOf(a));
    return lessByCodeUnits(idOf(a), idOf(b));
  });
  return live;
}

Json saveRule(Host& host, const Json& given) {
  const std::string name = checkedName(member(given, "name"));
  const Json& spec = member(given, "spec");
  specFromJson(spec);

  // An id that matches no live record fails in `changeRule` instead of creating a set, so saving
  // can't revive a deleted one.
  if (const Json& id = member(given, "id"); truthy(id)) {
    return changeRule(host, id, [&](const Json& record) {
      return withMembers(record, {{"name", name}, {"spec", spec}});
    });
  }
  const std::string now = isoTime(host.nowMs());
  Json record = {{"id", newId(host)}, {"name", name}, {"spec", spec}, {"created", now}, {"updated", now}};
  Json records = allRules(host.store());
  records.push_back(record);
  writeRules(host.store(), std::move(records));
  return record;
}

Json renameRule(Host& host, const Json& id, const Json& name) {
  const Json change = {{"name", checkedName(name)}};
  return changeRule(host, id, [&](const Json& record) { return withMembers(record, change); });
}

void deleteRule(Host& host, const Json& id) {
  // The mark drops name and spec but keeps the id, and `changeRule` adds the time, so it passes
  // `isValid` and outranks earlier copies in `mergeRules`.
  changeRule(host, id, [&](const Json&) { return Json{{"id", id}, {"deleted", true}}; });
}

Json mergeRules(const Json& a, const Json& b) {
  // Points into `a` and `b`; records are copied only at the end. The UTF-16 keys give the result
  // its order by id.
  std::map<std::u16string, const Json*> latest;
  for (const Json* records : {&a, &b}) {
    for (const Json& record : elements(*records)) {
      if (!isValid(record)) continue;
      const Json*& kept = latest[toUtf16(idOf(record))];
      if (!kept || supersedes(record, *kept)) kept = &record;
    }
  }
  Json merged = Json::array();
  for (const auto& entry : latest) merged.push_back(*entry.second);
  return merged;
}

}  // namespace mv
