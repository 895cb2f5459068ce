// The hidden application folder of the user's Google Drive, through the Drive API v3.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/host.h"

namespace mv {

/// Every failure is a `CloudError`. It must outlive the tasks it returns.
class Drive {
 public:
  /// Gives an access token; `fresh` says that the last one was refused.
  using TokenSource = std::function<Task<std::string>(bool fresh)>;

  Drive(Host& host, TokenSource accessToken) : host_(host), accessToken_(std::move(accessToken)) {}

  /// The id of the oldest file of that name: where two devices made one each, all go on with the same.
  Task<std::optional<std::string>> find(std::string name);
  /// Nothing when the file does not exist.
  Task<std::optional<std::string>> read(const std::string& id);
  /// Returns the new file's id.
  Task<std::string> create(std::string name, std::string text);
  /// False when the file does not exist.
  Task<bool> update(std::string id, std::string text);

 private:
  /// The answer's body, or nothing for 404.
  Task<std::optional<std::string>> send(HttpRequest request);

  Host& host_;
  TokenSource accessToken_;
};

}  // namespace mv
