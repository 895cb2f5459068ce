#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "mcp-session.h"
#include "support/json-fwd.h"

namespace mv::shell {

/// The assistants' pipe server. Each connection is a session with a number that is never given again; its lines reach
/// the page as "mcp-in" and its end as "mcp-close".
///
/// At most `MAX_SESSIONS` are open. A further client is not turned away: the session that has been quiet longest, with
/// no line either way, is closed to make room, so that clients that were left open cannot lock the next one out.
class Mcp {
 public:
  static constexpr std::size_t MAX_SESSIONS = 64;
  /// Sessions that were closed to make room may still be ending; beyond this many threads a client is refused.
  static constexpr std::size_t MAX_SESSION_THREADS = 2 * MAX_SESSIONS;

  /// Called on the sessions' threads.
  using Emit = std::function<void(std::string_view event, const Json& payload)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  Mcp(std::string pipeName, Emit emit, Clock clock = std::chrono::steady_clock::now)
      : pipeName_(std::move(pipeName)), emit_(std::move(emit)), clock_(std::move(clock)) {}
  Mcp(const Mcp&) = delete;
  Mcp& operator=(const Mcp&) = delete;
  ~Mcp();

  /// Opens the pipe, once the page listens. Later calls, after a reload of the page, change nothing.
  void start();

  /// Queues a line for a session without waiting; throws when the session is closed.
  void send(std::uint64_t session, std::string_view line);

  std::size_t sessionCount() const;

 private:
  void serve(const std::stop_token& stop);
  void openSession(std::unique_ptr<platform::Stream> stream);
  void closeQuietestLocked();
  void runSession(std::uint64_t number, const std::shared_ptr<McpSession>& session);

  struct Entry {
    std::shared_ptr<McpSession> session;
    /// When a line last went either way, or the session opened.
    std::chrono::steady_clock::time_point active;
  };

  std::string pipeName_;
  Emit emit_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::condition_variable threadEnded_;
  std::map<std::uint64_t, Entry> sessions_;
  std::uint64_t counter_ = 0;
  std::size_t sessionThreads_ = 0;
  std::jthread server_;
};

}  // namespace mv::shell
