#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/numbers.h"
#include "support/store.h"
#include "support/task.h"

namespace mv {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int timeoutMs = 20'000;
};

struct HttpResponse {
  int status = 0;
  std::string body;

  bool ok() const { return status >= 200 && status <= 299; }
};

class Host;

/// Lets the requests to one server go one at a time, each at least a gap after the one before, whichever task sends
/// them. Only a request that has to wait sets a timer.
class Pacer {
 public:
  explicit Pacer(double gapMs) : gapMs_(gapMs) {}

  /// Done when the caller may send its request; callers go in the order they came.
  Task<> turn(Host& host);

 private:
  void wakeAfter(Host& host, double ms);
  void passOn(Host& host);

  double gapMs_;
  double lastMs_ = -kInfinity;      ///< when the last request was let go
  std::deque<Deferred<>> waiting_;  ///< while any wait, a timer lets the first one go
};

/// All that the calculation layer knows of the world: store, network, clock, timers and chance.
/// It outlives every task that uses it.
class Host {
 public:
  using TimerId = int;

  virtual ~Host() = default;

  void useStore(std::unique_ptr<Store> store) { store_ = std::move(store); }
  Store& store() const;

  /// Reads market data; on the desktop this is the shell's allow-listed read. Any status is an answer; getting none
  /// throws an `Error`.
  virtual Task<HttpResponse> netFetch(std::string url, int timeoutMs) = 0;
  /// Whether `netFetch` is the shell's, and so free of a browser's cross-origin rules.
  virtual bool nativeNetwork() const = 0;
  /// A request by the web view's own network access, for cloud sync. Fails like `netFetch`.
  virtual Task<HttpResponse> webFetch(HttpRequest request) = 0;
  /// What this device presents to the maker's services. It must reach no log, record or message.
  virtual Task<std::optional<std::string>> deviceToken() = 0;

  virtual double nowMs() const = 0;
  double nowSec() const { return nowMs() / 1000; }

  virtual TimerId setTimeout(double ms, std::function<void()> action) = 0;
  virtual void clearTimeout(TimerId id) = 0;
  Task<> sleep(double ms);

  /// The one pacer of a server that wants `gapMs` between two requests, shared by every request to it.
  Pacer& pacer(std::string_view server, double gapMs);

  /// A number from 0 up to 1, for ids. Calculations use a seeded generator instead.
  virtual double random() = 0;

  /// Sends `{event, state}` to the page.
  virtual void emit(std::string_view event, const Json& state) = 0;

 private:
  std::unique_ptr<Store> store_;
  std::map<std::string, Pacer, std::less<>> pacers_;
};

}  // namespace mv
