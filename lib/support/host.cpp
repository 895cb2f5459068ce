#include "support/host.h"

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
  if (busy_) {
    const Deferred<> called;
    waiting_.push_back(called);
    co_await called.task();  // `passOn` has started the gap after this one
    co_return;
  }
  busy_ = true;
  host.setTimeout(gapMs_, [this, &host] { passOn(host); });
}

// The next gap starts here rather than in the caller, so a caller that never sends cannot stop the others.
void Pacer::passOn(Host& host) {
  if (waiting_.empty()) {
    busy_ = false;
    return;
  }
  const Deferred<> next = waiting_.front();
  waiting_.pop_front();
  host.setTimeout(gapMs_, [this, &host] { passOn(host); });
  next.resolve();
}

}  // namespace mv
