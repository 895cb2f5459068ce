#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace mv::platform {

struct ServedFile {
  Path path;
  std::string_view contentType;
};

/// Lets the page load files from the disk, whole or by byte ranges.
class FileServer {
 public:
  /// Maps the decoded path of a request to a file, or refuses it.
  using Resolver = std::function<std::optional<ServedFile>(const std::string& path)>;

  FileServer(std::string pageOrigin, Resolver resolve);
  FileServer(const FileServer&) = delete;
  FileServer& operator=(const FileServer&) = delete;
  ~FileServer();

  /// A file's address is this text followed by its percent-encoded path.
  const std::string& baseUrl() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mv::platform
