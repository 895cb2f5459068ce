#include "support/host.h"

#include <algorithm>

#include "support/error.h"

namespace mv {

Store& Host::store() const {
  if (!store_) fail("Хранилище данных не подключено");
  return *store_;
}

Task<> Host::sleep(double ms) {
  const Deferred<> elapsed;
  setTimeout(ms, [elapsed] { elapsed.resolve(); });
  return elapsed.task();
}

Pacer& Host::pacer(std::string_view server, double gapMs) {
  auto found = pacers_.find(server);
  if (found == pacers_.end()) found = pacers_.emplace(server, Pacer(gapMs)).first;
  return found->second;
}

Task<> Pacer::turn(Host& host) {
  const double now = host.nowMs();
  if (waiting_.empty() && now >= lastMs_ + gapMs_) {
    lastMs_ = now;
    co_return;
  }
  const Deferred<> called;
  waiting_.push_back(called);
  // A clock set back is no reason to wait longer than the gap.
  if (waiting_.size() == 1) wakeAfter(host, std::clamp(lastMs_ + gapMs_ - now, 0.0, gapMs_));
  co_await called.task();
}

void Pacer::wakeAfter(Host& host, double ms) {
  host.setTimeout(ms, [this, &host] { passOn(host); });
}

// The next timer is set here rather than by the caller let go, so a caller that never sends cannot stop the others.
void Pacer::passOn(Host& host) {
  const Deferred<> next = waiting_.front();
  waiting_.pop_front();
  lastMs_ = host.nowMs();
  if (!waiting_.empty()) wakeAfter(host, gapMs_);
  next.resolve();
}

}  // namespace mv
