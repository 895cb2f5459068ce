#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/http.h"

namespace mv::shell {

/// A plain ".mp4", ".jpg" or ".vtt" name, in the media folder itself or under "en/".
bool validMediaName(std::string_view name);

/// The SHA-256 of each saved copy, in lower-case hexadecimal digits, by its name.
using MediaIndex = std::map<std::string, std::string>;

/// The saved copies of the media site's lesson files. Any thread may use it.
class Media {
 public:
  /// Deletes what interrupted saves have left in the folder.
  Media(platform::Path folder, platform::HttpGet get);

  const platform::Path& path() const { return folder_; }

  /// Lists only copies that are on the disk. A damaged index reads as an empty one.
  MediaIndex index() const;

  std::string manifest() const;

  /// Downloads a file and saves it, provided that it has the given fingerprint.
  void fetch(const std::string& name, const std::string& sha256);

  std::string subtitles(const std::string& name) const;

  void remove(const std::string& name);

  /// The real file behind `path` when, with every ".." and link resolved, it lies below the media folder.
  std::optional<platform::Path> fileInScope(const platform::Path& path) const;

 private:
  std::string download(const std::string& name, std::chrono::seconds connectTimeout,
                       std::chrono::seconds timeout) const;
  void writeIndex(const MediaIndex& index) const;

  platform::Path folder_;
  platform::HttpGet get_;
  /// Held while the folder changes. Readers need none: every file is replaced in one step.
  std::mutex changing_;
};

}  // namespace mv::shell
