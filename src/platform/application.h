#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mv::platform {

/// The connection to the desktop and its event loop. Windows, the tray and the file server live on the thread that
/// made it, the main thread.
class Application {
 public:
  /// Throws when there is no desktop to connect to.
  Application(const std::string& identifier, const std::string& name);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// False when the program already runs for this user.
  bool isFirstInstance() const;
  /// Makes the running instance call its `onRaise` handler.
  void raiseFirstInstance();
  void onRaise(std::function<void()> handler);

  /// Serves events until `quit` or the end of the user's session.
  void run();
  void quit();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Runs `job` on the main thread, after the jobs posted before it. Any thread may call this.
void postToMainThread(std::function<void()> job);

}  // namespace mv::platform
