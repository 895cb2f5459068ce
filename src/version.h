#pragma once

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

}  // namespace mv::shell
