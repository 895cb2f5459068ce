#pragma once

#include <string>

#include "platform/http.h"

namespace mv::shell {

/// True for an HTTPS address on the default port of one of the five exchange hosts.
bool exchangeUrlAllowed(const std::string& url);

/// Reads from an exchange and answers its body as text. Any status is an answer; so is a redirect that leads off the
/// exchanges, which is not followed.
platform::HttpResponse netGet(const std::string& url, const platform::HttpGet& get);

}  // namespace mv::shell
