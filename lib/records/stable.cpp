/*
 * Writes JSON as text that does not depend on member order, and sorts records by their time text.
 * appendStable and appendMembers call each other down the nesting, adding to one string;
 * {"b":1,"a":[2]} becomes {"a":[2],"b":1}. sortedByTime is separate from them and orders whole
 * records.
 */
#include "records/stable.h"

#include <algorithm>

#include "support/json.h"
#include "support/text.h"

namespace mv {
namespace {

void appendStable(std::string& out, const Json& value);

void appendMembers(std::string& out, const Json::object_t& object) {
  std::vector<const Json::object_t::value_type*> members;
  for (const auto& entry : object) {
    // Left out before the commas are placed, so an absent member gives the same text as no member.
    if (!isAbsent(entry.second)) members.push_back(&entry);
  }
  std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return lessByCodeUnits(a->first, b->first); });
  for (const auto* entry : members) {
    if (entry != members.front()) out += ',';
    out.append(stringify(entry->first)).append(1, ':');
    appendStable(out, entry->second);
  }
}

void appendStable(std::string& out, const Json& value) {
  if (value.is_object()) {
    out += '{';
    appendMembers(out, value.get_ref<const Json::object_t&>());
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (const Json& item : elements(value)) {
      // Tells the first item by its address; equal items would fool a comparison by value.
      if (&item != &value.front()) out += ',';
      appendStable(out, item);
    }
    out += ']';
  } else {
    out += stringify(value);
  }
}

}  // namespace

std::string stable(const Json& value) {
  std::string out;
  appendStable(out, value);
  return out;
}

std::string timeOf(const Json& record) { return textOr(member(record, "time"), ""); }

Json sortedByTime(std::vector<Json> records) {
  std::vector<std::pair<std::string, Json*>> order;
  order.reserve(records.size());
  // Each key is worked out once, and the pointers stay valid because `records` is not resized
  // until the moves are done.
  for (Json& record : records) order.emplace_back(timeOf(record), &record);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return lessByCodeUnits(a.first, b.first); });
  Json sorted = Json::array();
  for (const auto& entry : order) sorted.push_back(std::move(*entry.second));
  return sorted;
}

}  // namespace mv
