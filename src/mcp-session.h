#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/pipe.h"
#include "rpc-error.h"

namespace mv::shell {

/// One assistant's connection. It moves lines without understanding them, within limits that keep a client that
/// stalls, floods or never ends a line from costing the program more than a bounded share.
class McpSession {
 public:
  static constexpr std::size_t MAX_LINE_BYTES = MAX_REQUEST_BYTES;
  static constexpr std::size_t MAX_UNSENT_BYTES = std::size_t{16} << 20;
  /// Lines that may go unanswered in one `PACING_WINDOW`. Each answer buys another, so a client that waits for its
  /// answers is never slowed.
  static constexpr std::size_t UNANSWERED_LINES = 32;
  static constexpr std::chrono::milliseconds PACING_WINDOW{250};

  explicit McpSession(std::unique_ptr<platform::Stream> stream) : stream_(std::move(stream)) {}

  /// Hands each line that is not blank to `onLine`, and returns when the connection has ended. A line too long to
  /// take is answered here with an error, and the session goes on.
  void serve(const std::function<void(std::string line)>& onLine);

  /// Queues a line without waiting. False when nothing can reach the client any more.
  bool send(std::string_view line);

  void close();

  /// Answers a client that cannot be served with `reply`, and closes.
  void refuse(std::string_view reply);

 private:
  void refuseFirstRequest();
  bool queue(std::string_view line);
  bool queueLocked(std::string_view line);
  void awaitTurn(std::size_t lineBytes);
  void writeQueued();
  void closeLocked();

  std::unique_ptr<platform::Stream> stream_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string unsent_;
  bool writable_ = true;
  std::size_t unanswered_ = 0;
  std::chrono::steady_clock::time_point windowEnd_;
};

}  // namespace mv::shell
