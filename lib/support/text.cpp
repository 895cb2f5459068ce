/*
 * Handles UTF-8 text by characters and by bytes. One decoder reads a character at a time, and a
 * walk hands each to a callback until that declines; trimming, checking, repairing and the UTF-16
 * forms rest on it. Splitting, filling, replacing and escaping work on bytes without decoding.
 * Ill-formed input decodes as U+FFFD and takes at least one byte, so the walk moves on.
 */
#include "support/text.h"

#include <algorithm>

namespace mv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Character {
  char32_t code;
  size_t size;
  bool valid = true;
};

/// The first character of a non-empty text. An ill-formed one is as long as its well-formed beginning.
Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xC2 || lead > 0xF4) return {kReplacement, 1, false};

  const size_t size = lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
  // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
  unsigned lo = lead == 0xE0 ? 0xA0 : (lead == 0xF0 ? 0x90 : 0x80);
  unsigned hi = lead == 0xED ? 0x9F : (lead == 0xF4 ? 0x8F : 0xBF);
  // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  char32_t code = lead & (0x7FU >> size);
  for (size_t i = 1; i < size; ++i) {
    // Past the end the byte reads as 0, which is below any `lo`, so a cut-off character is
    // ill-formed.
    const unsigned byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    // The offending byte is left for the next character: E2 82 41 gives one replacement of size 2,
    // then "A".
    if (byte < lo || byte > hi) return {kReplacement, i, false};
    code = code << 6 | (byte & 0x3F);
    lo = 0x80;
    hi = 0xBF;
  }
  return {code, size};
}

/// Calls `visit(character, offset)` for each character, for as long as it answers true.
template <class Visit>
bool everyCharacter(std::string_view text, Visit visit) {
  for (size_t at = 0; at < text.size();) {
    const Character character = firstCharacter(text.substr(at));
    if (!visit(character, at)) return false;
    at += character.size;
  }
  return true;
}

size_t unitsOf(Character character) { return character.code > 0xFFFF ? 2 : 1; }

bool isWhiteSpace(char32_t c) {
  constexpr std::u32string_view kSingles = U" \u00A0\u1680\u2028\u2029\u202F\u205F\u3000\uFEFF";
  return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || kSingles.find(c) != std::u32string_view::npos;
}

}  // namespace

// Replaces `{0}`, `{1}` and so on, one digit each. A group whose index has no value is copied as
// it stands, and inserted text is not searched for further placeholders.
std::string fillWith(std::string_view pattern, std::initializer_list<TextValue> values) {
  std::string out;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
    const size_t index = placeholder ? static_cast<size_t>(pattern[at + 1] - '0') : values.size();
    if (index < values.size()) {
      out += values.begin()[index].text;
      at += 2;
    } else {
      out += pattern[at];
    }
  }
  return out;
}

// The pieces are views into `text`, whose characters must outlive them. Empty pieces are kept:
// "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view trim(std::string_view text) {
  // With nothing but blanks, `begin` stays at the size and `end` at 0, which the last line turns
  // into an empty view.
  size_t begin = text.size();
  size_t end = 0;
  everyCharacter(text, [&](Character character, size_t at) {
    if (!isWhiteSpace(character.code)) {
      begin = std::min(begin, at);
      end = at + character.size;
    }
    return true;
  });
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  // An empty `from` would be found at 0 forever, hence the guard. The search resumes behind each
  // match, so "aaa" with "aa" replaced by "b" becomes "ba".
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    out.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return out.append(text);
}

std::string toUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Escapes byte by byte, so a character beyond ASCII becomes several groups: U+00E9 gives "%C3%A9".
std::string encodeURIComponent(std::string_view text) {
  constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kKept.find(c) != std::string_view::npos) {
      out += c;
    } else {
      out += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
    }
  }
  return out;
}

bool isValidUtf8(std::string_view bytes) {
  return everyCharacter(bytes, [](Character character, size_t) { return character.valid; });
}

std::string toValidUtf8(std::string_view bytes) {
  std::string out;
  size_t copied = 0;
  everyCharacter(bytes, [&](Character character, size_t at) {
    if (!character.valid) {
      // Copies the well-formed run since the last replacement in one go; the final append adds
      // what follows the last one.
      out.append(bytes.substr(copied, at - copied)).append("\uFFFD");
      copied = at + character.size;
    }
    return true;
  });
  return out.append(bytes.substr(copied));
}

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  everyCharacter(text, [&](Character character, size_t) {
    if (unitsOf(character) == 1) {
      units += static_cast<char16_t>(character.code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, giving D83D here and DE00 below. The low ten bits are
      // unaffected by the subtraction.
      units += static_cast<char16_t>(0xD800 + ((character.code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character.code & 0x3FF));
    }
    return true;
  });
  return units;
}

size_t utf16Length(std::string_view text) { return toUtf16(text).size(); }

std::string_view utf16Prefix(std::string_view text, size_t units) {
  size_t end = 0;
  size_t used = 0;
  everyCharacter(text, [&](Character character, size_t at) {
    used += unitsOf(character);
    // A surrogate pair that fits only by half is left out whole: one unit of a text starting with
    // U+1F600 is the empty prefix.
    if (used <= units) end = at + character.size;
    return used < units;
  });
  return text.substr(0, end);
}

bool lessByCodeUnits(std::string_view a, std::string_view b) {
  const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  // Also covers equal texts, which a strict ordering must not call less.
  if (right == b.end()) return false;
  if (left == a.end()) return true;
  // Byte order differs only in that U+E000 to U+FFFF come after the surrogate pairs, not before them.
  const auto rank = [](char c) {
    // Lifts these lead bytes above F0 to F4: U+FF01 starts with EF, ranked 0x1EF, and so sorts
    // after U+1F600, as FF01 does after D83D.
    const int byte = static_cast<unsigned char>(c);
    return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
  };
  return rank(*left) < rank(*right);
}

}  // namespace mv
