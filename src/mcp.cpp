/*
 * Accepts clients on one thread and gives each session a detached thread of its own, which reads
 * lines and emits them to the page. The session map holds those that can still be sent to, while
 * the thread count also covers sessions already evicted but not yet finished. One mutex guards
 * both.
 */
#include "mcp.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "names.h"
#include "rpc-error.h"
#include "support/error.h"
#include "support/json.h"
#include "ticker.h"

namespace mv::shell {
namespace {

constexpr std::chrono::seconds RETRY_PAUSE{2};

/// Repeats `step` until it succeeds or a stop is requested, reporting each failure in the words of `complaint`.
template <typename Step>
auto persist(const std::stop_token& stop, std::string_view complaint, Step step) -> decltype(step()) {
  do {
    try {
      return step();
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", fill(complaint, failure.what()).c_str());
    }
  } while (sleepUnlessStopped(stop, RETRY_PAUSE));
  // After a stop the caller gets an empty value, a null listener or false, and ends its work.
  return {};
}

}  // namespace

Mcp::~Mcp() {
  // Assigning an empty thread requests the stop and joins the old one. This must come first, or a
  // client could be admitted after the loop below has closed the sessions. The wait then covers
  // the detached threads, which still use this object.
  server_ = {};
  std::unique_lock lock(mutex_);
  for (const auto& [number, entry] : sessions_) entry.session->close();
  threadEnded_.wait(lock, [&] { return sessionThreads_ == 0; });
}

void Mcp::start() {
  if (!server_.joinable()) server_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
}

void Mcp::send(std::uint64_t session, std::string_view line) {
  const std::lock_guard lock(mutex_);
  const auto found = sessions_.find(session);
  if (found == sessions_.end() || !found->second.session->send(line)) fail("Сеанс ассистента закрыт");
  found->second.active = clock_();
}

std::size_t Mcp::sessionCount() const {
  const std::lock_guard lock(mutex_);
  return sessions_.size();
}

void Mcp::serve(const std::stop_token& stop) {
  const auto listener = persist(stop, "MCP: канал не открыт: {0}", [&] { return platform::listenOnPipe(pipeName_); });
  if (!listener) return;
  // A waiting accept does not see the stop token, so the stop reaches it by closing the listener.
  const std::stop_callback closeOnStop(stop, [&] { listener->close(); });
  const auto admitNext = [&] {
    auto client = listener->accept();
    if (!client) return false;
    openSession(std::move(client));
    return true;
  };
  while (persist(stop, "MCP: следующий экземпляр канала не открыт: {0}", admitNext)) continue;
}

void Mcp::openSession(std::unique_ptr<platform::Stream> stream) {
  const std::lock_guard lock(mutex_);
  if (sessions_.size() >= MAX_SESSIONS) closeQuietestLocked();
  const auto session = std::make_shared<McpSession>(std::move(stream));
  // Nothing can wait here for the request, so the answer cannot name its id.
  const auto refuse = [&] { session->refuse(rpcErrorReply(Json(), fill(NO_ROOM, DISPLAY_NAME))); };
  // Evicting a session frees its place in the map at once, but its thread counts until it has
  // ended.
  if (sessionThreads_ >= MAX_SESSION_THREADS) return refuse();
  try {
    // The thread cannot look for its entry before the lock is released.
    std::thread(&Mcp::runSession, this, counter_ + 1, session).detach();
  } catch (const std::system_error&) {
    return refuse();
  }
  // The number rises only after the thread has started, so it equals the one handed to the thread,
  // and a refused client uses up none.
  sessions_.emplace(++counter_, Entry{session, clock_()});
  ++sessionThreads_;
}

/// The page hears of the end from the session's own thread, as for any other.
void Mcp::closeQuietestLocked() {
  const auto quietest = std::ranges::min_element(sessions_, {}, [](const auto& item) { return item.second.active; });
  quietest->second.session->close();
  sessions_.erase(quietest);
}

void Mcp::runSession(std::uint64_t number, const std::shared_ptr<McpSession>& session) {
  session->serve([&](std::string line) {
    std::unique_lock lock(mutex_);
    // An evicted session has no entry any more, yet a line it had already read still reaches the
    // page.
    if (const auto found = sessions_.find(number); found != sessions_.end()) found->second.active = clock_();
    lock.unlock();
    emit_("mcp-in", {{"session", number}, {"line", std::move(line)}});
  });
  std::unique_lock lock(mutex_);
  sessions_.erase(number);
  // Emitting without the lock lets the receiver call back into this object without a deadlock.
  lock.unlock();
  emit_("mcp-close", {{"session", number}});
  lock.lock();
  // Comes after the last emit, because the destructor may finish once the count is zero. Notifying
  // under the lock keeps the condition variable alive until the call is done.
  --sessionThreads_;
  threadEnded_.notify_all();
}

}  // namespace mv::shell
