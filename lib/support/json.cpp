/*
 * Writes JSON text as ECMAScript would, reads it back with a limit on nesting, and looks up and
 * converts values by ECMAScript's loose rules. Writer serves both stringify and stringifyApart;
 * the latter lifts packed number arrays out of the text. A missing value is the shared absent
 * value, which the lookups accept and hand on, so they can be chained without checks. Columns of
 * doubles travel as JSON binary values, made by packedNumbers and written by stringify as ordinary
 * arrays.
 */
#include "support/json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/numbers.h"

namespace mv {
namespace {

using Member = Json::object_t::value_type;

/// Whether ECMAScript takes the key for an array index, which moves it to the front of its object.
bool isIndexKey(const std::string& key) {
  // A leading zero rules a key out, except for 0 itself: 7 and 0 are indices, 07 is not. The
  // largest index is 4294967294.
  if (key.empty() || key[0] < '0' || key[0] > '9' || (key[0] == '0' && key.size() > 1)) return false;
  return key.find_first_not_of("0123456789") == std::string::npos && parseNumber(key) < 4294967295.0;
}

// Index keys come first by value, then the rest in their own order: b, 10, a, 2 is written as 2,
// 10, b, a. The pointers lead into the object, which must stay unchanged while they are used.
std::vector<const Member*> inWritingOrder(const Json::object_t& object) {
  std::vector<const Member*> members;
  members.reserve(object.size());
  for (const Member& entry : object) {
    if (isIndexKey(entry.first)) members.push_back(&entry);
  }
  std::sort(members.begin(), members.end(),
            [](const Member* a, const Member* b) { return parseNumber(a->first) < parseNumber(b->first); });
  for (const Member& entry : object) {
    if (!isIndexKey(entry.first)) members.push_back(&entry);
  }
  return members;
}

class Writer {
 public:
  Writer(std::string& out, Layout layout) : out_(out), pretty_(layout == Layout::pretty) {}
  /// Sets the packed arrays apart instead of writing them out.
  explicit Writer(ColumnsApart& apart) : out_(apart.text), pretty_(false), apart_(&apart) {}

  /// The places of the packed arrays set apart so far, as `ColumnsApart::paths` has them.
  std::string placesText() const { return stringify(Json(places_)); }

  void value(const Json& json, int depth) {
    if (json.is_number()) return number(json.get<double>());
    if (json.is_string()) return text(json.get_ref<const std::string&>());
    if (json.is_array()) return array(json.get_ref<const Json::array_t&>(), depth);
    if (json.is_object()) return object(json.get_ref<const Json::object_t&>(), depth);
    if (json.is_binary()) return packed(json.get_binary(), depth);
    // An absent value ends here as null, which is how it appears inside an array; object leaves
    // such members out.
    out_ += json.is_boolean() ? (json.get<bool>() ? "true" : "false") : "null";
  }

 private:
  void number(double x) {
    if (std::isfinite(x)) {
      appendNumber(out_, x);
    } else {
      out_ += "null";
    }
  }

  void text(std::string_view chars) {
    out_ += '"';
    size_t copied = 0;
    for (size_t at = 0; at < chars.size(); ++at) {
      const char c = chars[at];
      // The cast keeps UTF-8 bytes, negative where char is signed, from being taken for control
      // characters. Characters that need no escape are appended in runs.
      if (static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(chars.substr(copied, at - copied));
      escape(c);
      copied = at + 1;
    }
    out_.append(chars.substr(copied)).append(1, '"');
  }

  void escape(char c) {
    constexpr std::string_view kShort = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    constexpr std::string_view kHex = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    if (const size_t index = kShort.find(c); index != std::string_view::npos) {
      out_ += {'\\', kLetters[index]};
    } else {
      out_ += {'\\', 'u', '0', '0', kHex[code >> 4], kHex[code & 0xF]};
    }
  }

  void array(const Json::array_t& items, int depth) {
    out_ += '[';
    for (const Json& item : items) {
      if (&item != items.data()) out_ += ',';
      newLine(depth + 1);
      if (apart_) path_.emplace_back(nullptr, static_cast<size_t>(&item - items.data()));
      value(item, depth + 1);
      if (apart_) path_.pop_back();
    }
    if (!items.empty()) newLine(depth);
    out_ += ']';
  }

  void object(const Json::object_t& members, int depth) {
    out_ += '{';
    bool empty = true;
    for (const Member* entry : inWritingOrder(members)) {
      if (isAbsent(entry->second)) continue;
      if (!std::exchange(empty, false)) out_ += ',';
      newLine(depth + 1);
      text(entry->first);
      out_ += pretty_ ? ": " : ":";
      if (apart_) path_.emplace_back(&entry->first, 0);
      value(entry->second, depth + 1);
      if (apart_) path_.pop_back();
    }
    if (!empty) newLine(depth);
    out_ += '}';
  }

  /// The numbers of `packedNumbers`.
  void packed(const Json::binary_t& bytes, int depth) {
    if (apart_) {
      // One place and one column are added together, so they match by position. For
      // {"a":[5,packed]} the text becomes {"a":[5,null]} and the place is ["a",1].
      Json& place = places_.emplace_back(Json::array());
      for (const auto& [name, index] : path_) place.push_back(name ? Json(*name) : Json(index));
      apart_->columns.emplace_back(bytes.data(), bytes.size());
      out_ += "null";
      return;
    }
    out_ += '[';
    // Expects a whole number of doubles in native byte order, as packedNumbers makes them. memcpy
    // is used since the bytes need not be aligned for a double.
    for (size_t at = 0; at < bytes.size(); at += sizeof(double)) {
      double x = 0;
      std::memcpy(&x, bytes.data() + at, sizeof x);
      if (at > 0) out_ += ',';
      newLine(depth + 1);
      number(x);
    }
    if (!bytes.empty()) newLine(depth);
    out_ += ']';
  }

  void newLine(int depth) {
    if (pretty_) out_.append(1, '\n').append(static_cast<size_t>(depth), ' ');
  }

  std::string& out_;
  bool pretty_;
  ColumnsApart* apart_ = nullptr;
  /// Where the value being written stands: member names, or indices where the name is null.
  std::vector<std::pair<const std::string*, size_t>> path_;
  /// Where each packed array set apart stood.
  Json::array_t places_;
};

// Counts brackets outside strings without parsing, and stops once the limit is passed. Writer and
// toText recurse once per level, so this also bounds their recursion over parsed values.
bool nestsTooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool quoted = false;
  for (size_t at = 0; at < text.size() && depth <= maxDepth; ++at) {
    const char c = text[at];
    if (c == '"') quoted = !quoted;
    // Skips the escaped character, so that an escaped quote inside a string does not end it.
    if (c == '\\') ++at;
    if (!quoted && (c == '[' || c == '{')) ++depth;
    if (!quoted && (c == ']' || c == '}')) --depth;
  }
  return depth > maxDepth;
}

/// Whether `text` starts with the escape of a surrogate whose second digit is one of `digits`.
bool startsWithSurrogate(std::string_view text, std::string_view digits) {
  return text.size() >= 6 && text.starts_with("\\u") && (text[2] | 0x20) == 'd' &&
         digits.find(static_cast<char>(text[3] | 0x20)) != std::string_view::npos;
}

/// ECMAScript writes half of a cut pair as an escape. One such name must not make a whole record unreadable.
std::string withoutLoneSurrogates(std::string_view text) {
  std::string out(text);
  // Each step jumps two characters, past the escaped one, so an escaped backslash before ud800 is
  // not misread. After a whole pair the jump of six lands on the second half's backslash, and the
  // two more pass it.
  for (size_t at = text.find('\\'); at < text.size(); at = text.find('\\', at + 2)) {
    const std::string_view rest = text.substr(at);
    if (startsWithSurrogate(rest, "89ab") && startsWithSurrogate(rest.substr(6), "cdef")) {
      at += 6;
    } else if (startsWithSurrogate(rest, "89abcdef")) {
      // The replacement is six characters long like the escape it replaces, so positions in text
      // and out stay equal.
      out.replace(at, 6, "\\ufffd");
    }
  }
  return out;
}

Json parseOrAbsent(std::string_view text) {
  return Json::parse(text.data(), text.data() + text.size(), nullptr, /*allow_exceptions=*/false);
}

}  // namespace

std::string stringify(const Json& value, Layout layout, int depth) {
  std::string out;
  Writer(out, layout).value(value, depth);
  return out;
}

ColumnsApart stringifyApart(const Json& value) {
  ColumnsApart apart;
  Writer writer(apart);
  writer.value(value, 0);
  apart.paths = writer.placesText();
  return apart;
}

std::optional<Json> parseJson(std::string_view text, int maxDepth) {
  if (nestsTooDeep(text, maxDepth)) return std::nullopt;
  Json value = parseOrAbsent(text);
  // The repairing copy is made only when the plain parse has failed.
  if (isAbsent(value)) value = parseOrAbsent(withoutLoneSurrogates(text));
  if (isAbsent(value)) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

const Json& absent() {
  static const Json value(Json::value_t::discarded);
  return value;
}

// Gives a reference into value, or absent when value is no object or lacks the key; the value must
// outlive it.
const Json& member(const Json& value, std::string_view key) {
  if (!value.is_object()) return absent();
  for (const Member& entry : value.get_ref<const Json::object_t&>()) {
    if (entry.first == key) return entry.second;
  }
  return absent();
}

const Json& element(const Json& value, size_t index) {
  const auto items = elements(value);
  return index < items.size() ? items[index] : absent();
}

// A packed column is binary, not an array, so it gives an empty span here.
std::span<const Json> elements(const Json& value) {
  if (!value.is_array()) return {};
  const auto& items = value.get_ref<const Json::array_t&>();
  return {items.data(), items.size()};
}

const Json::object_t& members(const Json& value) {
  static const Json::object_t none;
  return value.is_object() ? value.get_ref<const Json::object_t&>() : none;
}

bool truthy(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // NaN compares false, so it is falsy along with 0 and -0.
  if (value.is_number()) return std::abs(value.get<double>()) > 0;
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !isNullish(value);
}

double toNumber(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return parseNumber(value.get_ref<const std::string&>());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  // [5] goes through the text 5 and gives 5; an object or an absent value gives NaN.
  if (value.is_array()) return parseNumber(toText(value));
  return value.is_null() ? 0 : kNaN;
}

std::string toText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return numberText(value.get<double>());
  if (value.is_object()) return "[object Object]";
  if (!value.is_array()) return isAbsent(value) ? "undefined" : stringify(value);

  std::string text;
  std::string_view separator;
  for (const Json& item : value) {
    // [1,[2,null],3] gives 1,2,,3: inner arrays are flattened and null leaves an empty place.
    text.append(std::exchange(separator, ",")).append(isNullish(item) ? "" : toText(item));
  }
  return text;
}

double numberOr(const Json& value, double fallback) { return isNullish(value) ? fallback : toNumber(value); }

// Unlike numberOr, which falls back only on a nullish value, this also falls back on 0, false and
// empty text.
std::string textOr(const Json& value, std::string_view fallback) {
  return truthy(value) ? toText(value) : std::string(fallback);
}

bool isText(const Json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

Json packedNumbers(std::span<const double> numbers) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(numbers.data());
  return Json::binary(Json::binary_t::container_type(bytes, bytes + numbers.size_bytes()));
}

Json withMembers(Json base, const Json& changes) {
  if (!base.is_object()) base = Json::object();
  if (changes.is_object()) {
    // Only the top level is merged: a nested object in changes replaces the old one whole.
    for (const Member& entry : changes.get_ref<const Json::object_t&>()) base[entry.first] = entry.second;
  }
  return base;
}

}  // namespace mv
