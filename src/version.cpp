#include "version.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "config.h"
#include "support/error.h"

namespace mv::shell {
namespace {

using Identifiers = std::vector<std::string>;

bool isNumeric(std::string_view id) { return id.find_first_not_of("0123456789") == std::string_view::npos; }

bool isIdentifier(std::string_view id) {
  constexpr std::string_view ALLOWED = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-";
  return !id.empty() && id.find_first_not_of(ALLOWED) == std::string_view::npos;
}

bool isOrderable(std::string_view id) { return isIdentifier(id) && !(isNumeric(id) && id.size() > 1 && id[0] == '0'); }

bool all(const Identifiers& ids, bool (*test)(std::string_view)) { return std::all_of(ids.begin(), ids.end(), test); }

Identifiers dotted(std::string_view text) {
  const auto parts = split(text, '.');
  return {parts.begin(), parts.end()};
}

/// Cuts off and answers what follows the first `mark`.
Identifiers takeSuffix(std::string_view& text, char mark) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return {};
  Identifiers suffix = dotted(text.substr(at + 1));
  text = text.substr(0, at);
  return suffix;
}

/// Numbers come before words. Having no leading zeros, they are ordered by length first, however long they are.
bool precedes(const Identifiers& a, const Identifiers& b) {
  const auto rank = [](std::string_view id) { return std::tuple(!isNumeric(id), isNumeric(id) ? id.size() : 0, id); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](std::string_view x, std::string_view y) { return rank(x) < rank(y); });
}

constexpr std::string_view STAMP_END = " version\x7f";
constexpr std::size_t MARK_SIZE = 1 + config::identity::packageName.size() + STAMP_END.size();

/// This program's version as its executable carries it, so that an update can be told by its own bytes what it is.
/// Made whole at compile time, so that the mark has no other copy in the executable than the one before the version.
constexpr auto makeStamp() {
  std::array<char, MARK_SIZE + config::identity::version.size() + 1> stamp{};
  auto* end = std::copy(config::identity::packageName.begin(), config::identity::packageName.end(), stamp.begin() + 1);
  end = std::copy(STAMP_END.begin(), STAMP_END.end(), end);
  std::copy(config::identity::version.begin(), config::identity::version.end(), end);
  stamp.front() = '\x7f';
  return stamp;
}

[[gnu::used]] constexpr auto VERSION_STAMP = makeStamp();

std::string_view stampMark() { return {VERSION_STAMP.data(), MARK_SIZE}; }

}  // namespace

Version::Version(std::string_view text) {
  std::string_view rest = text.starts_with('v') ? text.substr(1) : text;
  const Identifiers build = takeSuffix(rest, '+');
  preRelease_ = takeSuffix(rest, '-');
  core_ = dotted(rest);
  const bool valid = core_.size() == 3 && all(core_, isNumeric) && all(core_, isOrderable) &&
                     all(preRelease_, isOrderable) && all(build, isIdentifier);
  if (!valid) fail("`{0}` is not a semantic version", text);
}

bool Version::operator<(const Version& other) const {
  if (core_ != other.core_) return precedes(core_, other.core_);
  if (preRelease_.empty() || other.preRelease_.empty()) return !preRelease_.empty();
  return precedes(preRelease_, other.preRelease_);
}

std::string versionStamp(std::string_view version) {
  std::string stamp(stampMark());
  stamp.append(version).push_back('\0');
  return stamp;
}

std::optional<std::string> stampedVersion(std::string_view program) {
  const std::string_view mark = stampMark();
  std::optional<std::string> found;
  for (std::size_t at = program.find(mark); at != std::string_view::npos; at = program.find(mark, at + 1)) {
    const std::size_t start = at + mark.size();
    const std::size_t end = program.find('\0', start);
    if (end == std::string_view::npos || end == start) return std::nullopt;
    const std::string_view version = program.substr(start, end - start);
    if (found && *found != version) return std::nullopt;
    found = std::string(version);
  }
  return found;
}

}  // namespace mv::shell
