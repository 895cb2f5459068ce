#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/pipe.h"

namespace mv::shell {

/// How the relay reaches the desktop program.
struct ProgramLink {
  /// Null when the program does not answer.
  std::function<std::unique_ptr<platform::Stream>()> connect;
  std::function<void()> launch;
  std::chrono::milliseconds patience = std::chrono::seconds(20);
  std::chrono::milliseconds retryPause{200};
};

/// Carries an assistant client's lines to the program and its answers back, connecting when a line needs it.
/// A request that cannot be delivered is answered with an error, so that the client does not wait for a time-out.
class Relay {
 public:
  Relay(platform::Stream& client, ProgramLink link) : client_(client), link_(std::move(link)) {}
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;
  ~Relay() { disconnect(); }

  /// Returns when the client's input ends.
  void run();

 private:
  void forward(const std::string& line);
  bool ensureConnected();
  std::unique_ptr<platform::Stream> launchAndWait() const;
  void disconnect();
  void pump();
  void refuse(std::string_view line, std::string_view pattern);
  bool writeToClient(const std::string& line);

  platform::Stream& client_;
  ProgramLink link_;
  /// Keeps the lines of the two threads whole.
  std::mutex writing_;
  std::unique_ptr<platform::Stream> program_;
  std::thread pump_;
  std::atomic<bool> pumping_ = false;
};

/// The process's work under "--mcp". Ends the process when the standard input ends.
[[noreturn]] void relayMain();

}  // namespace mv::shell
