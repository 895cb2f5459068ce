/*
 * Runs asynchronous code on a simulated clock. Timers wait in a map ordered by due time, and
 * `fireNext` takes the earliest, moves the clock to it and calls it; `advance` and `run` both work
 * by repeating that. Network calls first sleep for 0 ms, so they too finish only when timers are
 * fired.
 */
#include "tests/support/fake-host.h"

#include <cmath>

#include "records/journal.h"
#include "records/store.h"

namespace mv::test {

FakeHost::FakeHost() {
  // Replaces the shared store, so records of an earlier host do not leak in.
  useStore(memoryStore());
  exchanges = [](const std::string&) -> HttpResponse { fail("Нет связи с биржей: offline"); };
  web = [](const HttpRequest&) -> HttpResponse { fail("offline"); };
}

void FakeHost::advance(double seconds) {
  const double until = nowMs_ + seconds * 1000;
  while (fireNext(until)) {
  }
  nowMs_ = until;
}

bool FakeHost::fireNext(double untilMs) {
  if (timers_.empty() || timers_.begin()->first.first > untilMs) return false;
  // Taken out before the call, so the action may set or clear timers freely.
  const auto timer = timers_.extract(timers_.begin());
  // `setNow` may have passed the due time; the clock must not step back.
  nowMs_ = std::max(nowMs_, timer.key().first);
  timer.mapped()();
  return true;
}

Json FakeHost::journal() {
  Json entries = parseJson(run(store().load(kJournalKey)).value_or("[]")).value_or(Json::array());
  const std::string log = run(store().load(kJournalLogKey)).value_or("");
  for (const std::string_view line : split(log, '\n')) {
    if (!line.empty()) entries.push_back(parseJson(line).value_or(Json()));
  }
  return entries;
}

Task<HttpResponse> FakeHost::netFetch(std::string url, int) {
  fetched.push_back(url);
  co_await sleep(0);
  co_return exchanges(url);
}

Task<HttpResponse> FakeHost::webFetch(HttpRequest request) {
  co_await sleep(0);
  co_return web(request);
}

Host::TimerId FakeHost::setTimeout(double ms, std::function<void()> action) {
  // The rising id makes timers due at the same moment fire in the order they were set.
  timers_[{nowMs_ + ms, ++lastTimer_}] = std::move(action);
  return lastTimer_;
}

void FakeHost::clearTimeout(TimerId id) {
  std::erase_if(timers_, [id](const auto& timer) { return timer.first.second == id; });
}

/// Steps by the golden ratio: evenly spread, and never the same twice.
double FakeHost::random() { return lastRandom_ = std::fmod(lastRandom_ + 0.6180339887498949, 1); }

}  // namespace mv::test
