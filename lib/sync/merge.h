// The records that travel between devices, and their form on the Drive.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/json.h"

namespace mv {

struct SyncedFile {
  const char* key;  ///< in the store, and the file's name on the Drive
  Json::value_t shape;
  Layout layout;
  /// Gives equal text on every device. Where two copies tie, the first one's stands.
  Json (*merge)(const Json& a, const Json& b, double nowMs);

  Json empty() const;
};

std::span<const SyncedFile> syncedFiles();
bool isSyncedKey(std::string_view key);

/// Equal but for the order of members.
bool same(const Json& a, const Json& b);

/// The text of a Drive file: the data in an envelope.
std::string wrap(const Json& data, std::string_view at);

/// Nothing for a text of any other form; such a file must be neither used nor overwritten.
std::optional<Json> unwrap(const SyncedFile& file, std::string_view text);

}  // namespace mv
