#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// What the build stores inside the executable; pack-site.js writes the definitions.
namespace mv::shell {

struct StoredFile {
  std::string_view path;  ///< With a leading "/".
  std::string_view brotli;
  std::size_t size;  ///< Unpacked.
};

/// The page's files in the byte order of their paths.
std::span<const StoredFile> storedFiles();

/// The text of page-bridge.js.
std::string_view pageBridgeScript();

}  // namespace mv::shell
