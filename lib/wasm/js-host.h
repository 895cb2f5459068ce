#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "support/host.h"

namespace mv {

/// Sends a message to the JavaScript side (web/layer.js), which copies the texts before this returns.
void send(std::string_view kind, int id, std::span<const std::string_view> texts);
inline void send(std::string_view kind, int id, std::initializer_list<std::string_view> texts) {
  send(kind, id, std::span(texts.begin(), texts.size()));
}

/// What JavaScript answers to a question: a text with a status, which is an HTTP status or one of these.
enum Status { kFailed = -1, kNull = 0, kText = 1 };

/// The `Host` of the worker. Each wait is a numbered question to JavaScript, answered in a later turn.
class JsHost final : public Host {
 public:
  explicit JsHost(bool desktop) : desktop_(desktop) {}

  Task<> openStore();

  void answer(int ticket, int status, std::string text);
  void fire(TimerId id);

  Task<HttpResponse> netFetch(std::string url, int timeoutMs) override;
  bool nativeNetwork() const override { return desktop_; }
  Task<HttpResponse> webFetch(HttpRequest request) override;
  Task<std::optional<std::string>> deviceToken() override;
  double nowMs() const override;
  TimerId setTimeout(double ms, std::function<void()> action) override;
  void clearTimeout(TimerId id) override;
  double random() override;
  void emit(std::string_view event, const Json& state) override;

 private:
  Task<HttpResponse> ask(std::string_view kind, std::initializer_list<std::string_view> texts);

  bool desktop_;
  int lastId_ = 0;
  std::map<int, Deferred<HttpResponse>> questions_;
  std::map<TimerId, std::function<void()>> timers_;
};

}  // namespace mv
