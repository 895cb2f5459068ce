#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace mv::platform {

/// The parts of an address as the HTTP client itself reads them, so that a check and a request cannot disagree.
struct Origin {
  std::string scheme;
  std::string host;  ///< In lower case.
  int port = 0;      ///< The scheme's default when the address names none.

  bool operator==(const Origin&) const = default;
};

std::optional<Origin> originOf(const std::string& url);

struct HttpRequest {
  std::string url;
  std::string userAgent;
  std::string accept = "*/*";
  std::chrono::seconds connectTimeout{20};
  std::chrono::seconds timeout{20};  ///< For the whole read, redirects included.
  std::size_t maxBytes = std::size_t{64} << 20;
  int maxRedirects = 0;
  /// Asked before each redirect. One that is not followed is the final response.
  std::function<bool(const std::string& target)> mayFollow = [](const std::string&) { return true; };
};

struct HttpResponse {
  int status = 0;
  std::string body;

  bool ok() const { return status >= 200 && status < 300; }
};

/// No response arrived at all, as opposed to one whose body broke off.
struct NoResponse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One blocking HTTPS GET on a connection of its own, honouring the standard proxy and CA-file variables.
HttpResponse httpGet(const HttpRequest& request);

/// `httpGet` or a test's stand-in for it.
using HttpGet = std::function<HttpResponse(const HttpRequest&)>;

}  // namespace mv::platform
