#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "support/json.h"

namespace mv::platform {

struct PageFile {
  std::string bytes;
  std::string_view contentType;
};

/// Settles the page's promise of one call. Use one of the two, once, on the main thread.
struct CallReply {
  std::function<void(const Json& value)> resolve;
  std::function<void(const std::string& text)> reject;
};

struct WindowSize {
  int width;
  int height;
};

struct WindowOptions {
  std::string title;
  std::string_view iconPng;
  WindowSize size;
  WindowSize minimumSize;
  /// The page's own origin, "scheme://host". The window shows nothing else, and nothing else may call the shell.
  std::string origin;
  /// Runs before the page's scripts. It sends calls as `{command, args}` to the message handler "shell".
  /// One long text may be posted to "/upload" first; the call's `uploaded` then names the argument that it is.
  std::string startScript;
  Path storageFolder;
  Path cacheFolder;

  std::function<PageFile(std::string_view path)> servePage;
  std::function<void(const std::string& command, Json args, CallReply reply)> onCall;
  /// The user asked to close the window; it stays as it is unless the handler acts.
  std::function<void()> onCloseRequest;
};

/// A window with a web view, hidden at first. Its page keeps running while it is hidden.
class Window {
 public:
  explicit Window(WindowOptions options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Shows, unminimizes and focuses the window.
  void show();
  void hide();
  void setTitle(const std::string& title);
  /// Runs a script in the page without waiting for it. Scripts run in the order of the calls.
  void runScript(const std::string& script);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mv::platform
