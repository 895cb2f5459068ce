#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::shell {

/// A semantic version. Build metadata plays no part in the order and is dropped.
class Version {
 public:
  /// Accepts a leading "v", as release tags have it. Throws for a text that is no semantic version.
  explicit Version(std::string_view text);

  bool operator<(const Version& other) const;

 private:
  std::vector<std::string> core_;
  std::vector<std::string> preRelease_;
};

/// The bytes by which an executable of this program says that it is `version`: a mark, the version and a NUL.
/// The running program carries its own.
std::string versionStamp(std::string_view version);

/// The version that a program's bytes say they are; none when they say none, or several.
std::optional<std::string> stampedVersion(std::string_view program);

}  // namespace mv::shell
