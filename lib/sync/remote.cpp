/*
 * Carries requests with a bearer token, and calls the sync service with this device's own.
 * `callSyncService` gets the token, sends through `sendAuthorized` and parses the answer; failures
 * on the way leave as a `CloudError` whose code the page can show.
 */
#include "sync/remote.h"

#include <algorithm>

#include "config.h"
#include "sync/status.h"

namespace mv {
namespace {

CloudCode failureOf(const HttpResponse& response, const Json& answer) {
  // The position of the name is the value of the code, so "quota" at index 3 gives
  // `CloudCode::quota`. An unknown or absent name gives `error`.
  const auto* const named = std::find(kCloudCodes.begin(), kCloudCodes.end(), toText(member(answer, "code")));
  const auto code = named == kCloudCodes.end() ? CloudCode::error : static_cast<CloudCode>(named - kCloudCodes.begin());
  // A 503 becomes `offline`, unless the service says "cloud_off", which must reach the page as it
  // is.
  return code != CloudCode::cloudOff && isBusy(response) ? CloudCode::offline : code;
}

Task<std::string> deviceTokenOf(Host& host) {
  try {
    if (auto token = co_await host.deviceToken(); token && !token->empty()) co_return std::move(*token);
  } catch (const Error&) {
    // A token that cannot be read is as good as none.
  }
  throw CloudError(CloudCode::noToken);
}

}  // namespace

Task<HttpResponse> sendAuthorized(Host& host, HttpRequest request, std::string token) {
  request.headers.emplace_back("Authorization", "Bearer " + token);
  try {
    co_return co_await host.webFetch(std::move(request));
  } catch (const Error&) {
    throw CloudError(CloudCode::offline);
  }
}

Task<Json> callSyncService(Host& host, std::string method, std::string path, Json body) {
  HttpRequest request{.method = std::move(method), .url = std::string(config::addresses::sync) + path};
  if (!isAbsent(body)) {
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = stringify(body);
  }
  std::string token = co_await deviceTokenOf(host);
  const HttpResponse response = co_await sendAuthorized(host, std::move(request), std::move(token));
  // A body that is not JSON counts as an empty object, so a 502 with an HTML page is still judged
  // by its status.
  Json answer = parseJson(response.body).value_or(Json::object());
  if (!response.ok()) throw CloudError(failureOf(response, answer), fill("HTTP {0}", response.status));
  co_return answer;
}

}  // namespace mv
