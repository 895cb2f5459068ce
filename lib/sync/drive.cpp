/*
 * Finds, reads, creates and overwrites files in the Drive's application folder. Each operation
 * builds a request and gives it to `send`, which sets the timeout, fetches a token, tries once
 * more after a 401 and sorts the result: the body, nothing for a 404, or a thrown `CloudError`.
 * `find` and `create` then take the file id out of the JSON answer, while `read` hands the body on
 * as it came.
 */
#include "sync/drive.h"

#include <cmath>

#include "config.h"
#include "sync/remote.h"
#include "sync/status.h"

namespace mv {
namespace {

constexpr char kFolder[] = "appDataFolder";

/// A long journal is megabytes, and an uplink may be slow.
constexpr int kTimeoutMs = 120'000;

std::string driveUrl(std::string_view path) { return std::string(config::addresses::drive).append(path); }

// A 403 has several causes, told apart by searching the body for the reason. The two rate limits
// need a search each: the capital R in "userRateLimitExceeded" keeps "rateLimitExceeded" from
// matching it. By status alone, 429 and 503 become `offline` and 400 becomes `error`.
CloudError failureOf(const HttpResponse& response) {
  const auto says = [&](std::string_view reason) {
    return response.status == 403 && response.body.find(reason) != std::string::npos;
  };
  if (response.status == 401) return CloudError(CloudCode::offline, "Google не принял ключ доступа");
  if (says("storageQuotaExceeded")) return CloudError(CloudCode::quota, "На Google Drive нет места");
  if (says("rateLimitExceeded") || says("userRateLimitExceeded")) {
    return CloudError(CloudCode::offline, "Google просит подождать");
  }
  return CloudError(isBusy(response) ? CloudCode::offline : CloudCode::error,
                    fill("Google Drive: {0}", response.status));
}

/// A page put in the answer's place by a captive portal must not read as "there is no such file".
Json parseAnswer(const std::string& body) {
  auto answer = parseJson(body);
  if (!answer || !answer->is_object()) throw CloudError(CloudCode::error, "Google Drive: неожиданный ответ");
  return std::move(*answer);
}

}  // namespace

Task<std::optional<std::string>> Drive::find(std::string name) {
  // Backslashes go first: a'b becomes a\'b. In the other order the backslash added for the quote
  // would itself be doubled, and the quote would end the name.
  const std::string safe = replaceAll(replaceAll(name, "\\", "\\\\"), "'", "\\'");
  const std::string query = encodeURIComponent(fill("name = '{0}' and trashed = false", safe));
  HttpRequest request{
      .url = driveUrl(
          fill("/drive/v3/files?spaces={0}&q={1}&orderBy=createdTime&fields=files(id)&pageSize=10", kFolder, query))};
  const auto body = co_await send(std::move(request));
  const std::string id = textOr(member(element(member(parseAnswer(body.value_or("{}")), "files"), 0), "id"), "");
  co_return id.empty() ? std::nullopt : std::optional(id);
}

Task<std::optional<std::string>> Drive::read(const std::string& id) {
  // Not a coroutine: the request is complete before this returns, so the task does not depend on
  // the reference `id`.
  return send({.url = driveUrl(fill("/drive/v3/files/{0}?alt=media", encodeURIComponent(id)))});
}

Task<std::string> Drive::create(std::string name, std::string text) {
  const auto random32 = [this] { return numberText(std::floor(host_.random() * 0x1p32)); };
  const std::string boundary = "quarvel" + random32() + random32();
  const Json metadata = {{"name", name}, {"parents", Json::array({kFolder})}};
  HttpRequest request{.method = "POST",
                      .url = driveUrl("/upload/drive/v3/files?uploadType=multipart&fields=id"),
                      .headers = {{"Content-Type", "multipart/related; boundary=" + boundary}},
                      .body = fill("--{0}\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n{1}\r\n"
                                   "--{0}\r\nContent-Type: application/json\r\n\r\n{2}\r\n"
                                   "--{0}--",
                                   boundary, stringify(metadata), text)};
  const auto body = co_await send(std::move(request));
  // The caller needs an id, so a 404 is a failure here and not an absent value.
  if (!body) throw failureOf({.status = 404});
  co_return toText(member(parseAnswer(*body), "id"));
}

Task<bool> Drive::update(std::string id, std::string text) {
  HttpRequest request{
      .method = "PATCH",
      .url = driveUrl(fill("/upload/drive/v3/files/{0}?uploadType=media&fields=id", encodeURIComponent(id))),
      .headers = {{"Content-Type", "application/json"}},
      .body = std::move(text)};
  const auto body = co_await send(std::move(request));
  co_return body.has_value();
}

Task<std::optional<std::string>> Drive::send(HttpRequest request) {
  request.timeoutMs = kTimeoutMs;
  HttpResponse response;
  // The second round asks for a new token. `request` is copied each time because both rounds may
  // need it; a second 401 falls through to `failureOf` and ends as `offline`.
  for (const bool fresh : {false, true}) {
    std::string token = co_await accessToken_(fresh);
    response = co_await sendAuthorized(host_, request, std::move(token));
    if (response.status != 401) break;
  }
  if (response.status == 404) co_return std::nullopt;
  if (!response.ok()) throw failureOf(response);
  co_return std::move(response.body);
}

}  // namespace mv
