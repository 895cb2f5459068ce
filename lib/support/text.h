// Texts are UTF-8. Where a stored form depends on lengths or order, they are counted in UTF-16 units.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/numbers.h"

namespace mv {

/// A value on its way into a text: a text as it is, a number in its ECMAScript form.
struct TextValue {
  template <class T>
  explicit TextValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      appendNumber(text, static_cast<double>(value));
    } else {
      text = std::string_view(value);
    }
  }
  std::string text;
};

std::string fillWith(std::string_view pattern, std::initializer_list<TextValue> values);

/// Puts the values in place of "{0}", "{1}", ... The pattern is also the key under which the page translates the text.
/// (An object rather than a function, so that a call with standard types never finds `std::fill`.)
inline constexpr auto fill = [](std::string_view pattern, const auto&... values) {
  return fillWith(pattern, {TextValue(values)...});
};

template <class Range>
std::string join(const Range& parts, std::string_view separator) {
  std::string out;
  std::string_view before;
  for (const auto& part : parts) {
    out.append(before).append(part);
    before = separator;
  }
  return out;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Without the white space, of any script, at either end.
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string toUpperAscii(std::string_view text);
std::string encodeURIComponent(std::string_view text);

bool isValidUtf8(std::string_view bytes);
/// The bytes as text, each ill-formed sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view bytes);

std::u16string toUtf16(std::string_view text);
size_t utf16Length(std::string_view text);
/// The longest start of `text` within `units` UTF-16 units; a character is never cut in half.
std::string_view utf16Prefix(std::string_view text, size_t units);
/// The order of ECMAScript's `<` and default `sort()` on texts.
bool lessByCodeUnits(std::string_view a, std::string_view b);

}  // namespace mv
