// The maker's sync service, which holds the Google sign-in and hands out short-lived access to the Drive.
#pragma once

#include <string>

#include "support/host.h"

namespace mv {

/// Sends a request with a bearer token. Getting no answer is the `CloudError` "offline".
Task<HttpResponse> sendAuthorized(Host& host, HttpRequest request, std::string token);

/// Too many requests, or a server's fault: worth another try later.
inline bool isBusy(const HttpResponse& response) { return response.status == 429 || response.status >= 500; }

/// Calls the service with the device token; without one it makes no call. Every failure is a `CloudError`.
Task<Json> callSyncService(Host& host, std::string method, std::string path, Json body = absent());

}  // namespace mv
