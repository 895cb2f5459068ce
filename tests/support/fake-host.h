#pragma once

#include <map>
#include <ostream>
#include <stdexcept>

#include "support/error.h"
#include "support/host.h"

namespace mv::test {

/// A host with an in-memory store, a scripted network and a clock that moves only when it is told to.
/// Every network answer arrives in a later turn, so requests started together really interleave.
class FakeHost : public Host {
 public:
  /// 2025-06-15 12:30 UTC
  static constexpr double kStartSec = 1'749'990'600;

  FakeHost();

  /// The two networks. A handler throws an `Error` for "no answer", which is all that the default ones do.
  std::function<HttpResponse(const std::string& url)> exchanges;
  std::function<HttpResponse(const HttpRequest& request)> web;
  std::optional<std::string> token;
  bool desktop = true;

  std::vector<std::string> fetched;  ///< every address given to `netFetch`
  std::vector<std::pair<std::string, Json>> events;

  /// Fires timers in order, moving the clock, until the task is done.
  template <class T>
  T run(Task<T> task) {
    while (!task.done()) {
      if (!fireNext(kInfinity)) throw std::logic_error("the task waits for something that never comes");
    }
    return task.take();
  }

  /// Moves the clock forward, firing the timers that fall due.
  void advance(double seconds);
  void setNow(double unixSec) { nowMs_ = unixSec * 1000; }

  /// The journal as its record and its log hold it.
  Json journal();

  Task<HttpResponse> netFetch(std::string url, int timeoutMs) override;
  bool nativeNetwork() const override { return desktop; }
  Task<HttpResponse> webFetch(HttpRequest request) override;
  Task<std::optional<std::string>> deviceToken() override { co_return token; }
  double nowMs() const override { return nowMs_; }
  TimerId setTimeout(double ms, std::function<void()> action) override;
  void clearTimeout(TimerId id) override;
  double random() override;
  void emit(std::string_view event, const Json& state) override { events.emplace_back(event, state); }

 private:
  bool fireNext(double untilMs);

  double nowMs_ = kStartSec * 1000;
  TimerId lastTimer_ = 0;
  std::map<std::pair<double, TimerId>, std::function<void()>> timers_;
  double lastRandom_ = 0;
};

/// The message of the `Error` that `action` throws; empty when it throws none.
template <class Action>
std::string errorOf(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

/// A JSON literal in a test.
inline Json json(std::string_view text) { return parseJson(text).value(); }

}  // namespace mv::test

namespace mv {

/// How GoogleTest shows a value.
inline void PrintTo(const Json& value, std::ostream* out) { *out << stringify(value); }

}  // namespace mv
