// JSON as the page and other devices write it, and readers for values that may be of any type.
//
// Use `stringify` and `parseJson`, never `Json::dump` or `Json::parse`. Read outside values with `member` and the
// conversions below, never with `operator[]` or `get<T>()`: they accept anything and cannot throw.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/json-fwd.h"

namespace mv {

/// The objects of `nlohmann::ordered_json`, except that they move their values when they grow. The library copies
/// them, however deep they are, which would make every member added to a large answer cost as much as the answer.
template <class Key, class Value, class... Options>
struct OrderedMembers : nlohmann::ordered_map<Key, Value, Options...> {
  using Base = nlohmann::ordered_map<Key, Value, Options...>;
  using Base::Base;

  template <class Name>
  std::pair<typename Base::iterator, bool> emplace(Name&& name, Value&& value) {
    if (const auto found = this->find(name); found != this->end()) return {found, false};
    if (this->size() == this->capacity()) grow();
    this->emplace_back(std::forward<Name>(name), std::move(value));
    return {std::prev(this->end()), true};
  }

  template <class Name>
  Value& operator[](Name&& name) {
    return emplace(std::forward<Name>(name), Value()).first->second;
  }

 private:
  void grow() {
    typename Base::Container roomier;
    roomier.reserve(this->size() * 2 + 4);
    for (auto& [name, value] : *this) roomier.emplace_back(name, std::move(value));
    this->swap(roomier);
  }
};

enum class Layout {
  compact,
  pretty,  ///< one space per level
};

/// `JSON.stringify`: absent members are left out, a number that is not finite is null, index-like keys come first.
/// `depth` is the indentation of a pretty value that stands inside another.
std::string stringify(const Json& value, Layout layout = Layout::compact, int depth = 0);

/// No record comes near this depth, and everything that walks a value may recurse within it.
inline constexpr int kMaxJsonDepth = 100;

/// `JSON.parse`; nothing for a text that is not JSON or is nested absurdly deep. A lone surrogate reads as U+FFFD.
std::optional<Json> parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// `undefined`: what a missing member reads as. A member set to it is not written. It equals nothing, not even itself.
const Json& absent();
inline bool isAbsent(const Json& value) { return value.is_discarded(); }
inline bool isNullish(const Json& value) { return value.is_null() || isAbsent(value); }

/// `value?.[key]` and `value?.[index]`: absent when there is none or `value` is of another type.
const Json& member(const Json& value, std::string_view key);
const Json& element(const Json& value, size_t index);
/// The elements of an array; none for any other value.
std::span<const Json> elements(const Json& value);
/// The key and value pairs of an object; none for any other value.
const Json::object_t& members(const Json& value);

/// `Boolean(value)`, `Number(value)` and `String(value)`.
bool truthy(const Json& value);
double toNumber(const Json& value);
std::string toText(const Json& value);

/// `Number(value ?? fallback)`.
double numberOr(const Json& value, double fallback);
/// `String(value || fallback)`.
std::string textOr(const Json& value, std::string_view fallback);
/// `value === text`.
bool isText(const Json& value, std::string_view text);
/// Missing, null or the empty text: a setting that was left to its default.
inline bool isBlank(const Json& value) { return isNullish(value) || isText(value, ""); }

template <class T>
Json orNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

template <class T>
Json orAbsent(const std::optional<T>& value) {
  return value ? Json(*value) : absent();
}

/// `items.map(write)`.
template <class Range, class Write>
Json listOf(const Range& items, Write write) {
  Json list = Json::array();
  for (const auto& item : items) list.push_back(write(item));
  return list;
}

/// An array of numbers held packed, for the long columns of an answer, which would otherwise take a value of their own
/// for every number to build, write and free. It is written out as the array it stands for, but reads as no array:
/// keep it to what is only sent.
Json packedNumbers(std::span<const double> numbers);

/// A value written for the page, with its packed arrays apart: in `text` each stands as null, `paths` is the JSON list
/// of their places (each a list of member names and indices from the top), and `columns` holds their doubles, in the
/// same order, as bytes of the value, which must outlive them. The page puts each back as a `Float64Array`.
struct ColumnsApart {
  std::string text;
  std::string paths;
  std::vector<std::span<const uint8_t>> columns;
};
ColumnsApart stringifyApart(const Json& value);

/// `{...base, ...changes}`; what is no object counts as an empty one.
Json withMembers(Json base, const Json& changes);

}  // namespace mv
