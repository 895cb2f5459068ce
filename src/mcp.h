#pragma once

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
class Mcp {
 public:
  static constexpr std::size_t MAX_SESSIONS = 64;

  /// Called on the sessions' threads.
  using Emit = std::function<void(std::string_view event, const Json& payload)>;

  Mcp(std::string pipeName, Emit emit) : pipeName_(std::move(pipeName)), emit_(std::move(emit)) {}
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
  void runSession(std::uint64_t number, const std::shared_ptr<McpSession>& session);

  std::string pipeName_;
  Emit emit_;
  mutable std::mutex mutex_;
  std::condition_variable threadEnded_;
  std::map<std::uint64_t, std::shared_ptr<McpSession>> sessions_;
  std::uint64_t counter_ = 0;
  std::size_t sessionThreads_ = 0;
  std::jthread server_;
};

}  // namespace mv::shell
