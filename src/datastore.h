#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace mv::shell {

/// A key is a relative path of one or two plain names that cannot lead out of the data folder.
bool validStoreKey(std::string_view key);

/// The data folder: the user's records at its top, download caches in "cache". It is created by the first write.
/// Not thread-safe: its commands run one after the other on the main thread.
class StoreFolder {
 public:
  explicit StoreFolder(platform::Path folder) : folder_(std::move(folder)) {}

  const platform::Path& path() const { return folder_; }

  /// The texts of the records and of the small caches, by key. What cannot be read is left out.
  std::map<std::string, std::string> snapshot();

  std::optional<std::string> load(const std::string& key) const;

  /// Replaces the file in one step. A record that was damaged or unreadable counted as absent, so the new text
  /// knows nothing of it: that file is first kept as "<key>.damaged", "<key>.damaged-2" and so on.
  void write(const std::string& key, std::string_view text);

  void append(const std::string& key, const std::string& line) const;

  void clearCandles() const;

 private:
  /// Tells a file that is still as this process wrote it from one that something else has touched.
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const Stamp&) const = default;
  };

  static Stamp stampOf(const platform::Path& file);
  platform::Path fileOf(const std::string& key) const;
  bool isDamaged(const std::string& key, const platform::Path& file) const;

  platform::Path folder_;
  /// Spares parsing a journal of megabytes before each write.
  std::map<std::string, Stamp> written_;
  /// Records left out of the last snapshot. One may be readable again by now and still be unknown to the writer.
  std::set<std::string> missed_;
};

}  // namespace mv::shell
