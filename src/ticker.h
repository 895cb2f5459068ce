#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace mv::shell {

/// Sleeps for `duration`; answers false as soon as a stop is requested.
inline bool sleepUnlessStopped(const std::stop_token& stop, std::chrono::milliseconds duration) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

/// Calls `tick` on a thread of its own after every period, the first time one period from now.
class Ticker {
 public:
  Ticker(std::chrono::milliseconds period, std::function<void()> tick)
      : thread_([period, tick = std::move(tick)](const std::stop_token& stop) {
          while (sleepUnlessStopped(stop, period)) tick();
        }) {}

 private:
  std::jthread thread_;
};

}  // namespace mv::shell
