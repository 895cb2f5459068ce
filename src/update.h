#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/http.h"

namespace mv::shell {

struct Release {
  std::string version;  ///< As the feed gives it.
  std::optional<std::string> notes;
  std::string url;
  std::string signature;
};

/// Reads the release feed and installs what it offers. It keeps nothing between calls.
struct Updater {
  std::string_view feedUrl;
  std::string_view publicKey;
  std::string_view currentVersion;
  std::string_view platformKey;
  platform::HttpGet get;

  /// The feed's release when it is newer than the running one.
  std::optional<Release> check() const;

  /// Checks again and puts the offered executable in the place of `executable`; false when none is offered.
  /// The package is verified in memory before anything is unpacked or written, and any failure leaves the installed
  /// program as it was.
  bool install(const platform::Path& executable) const;
};

}  // namespace mv::shell
