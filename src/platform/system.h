#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

/// The user's folders, this process, and the desktop's services that need no window.
namespace mv::platform {

/// Must come first in `main`, while the process has one thread.
void prepareProcess();

Path dataHome();
Path configHome();
Path cacheHome();

/// The executable's path as it was at start: it stays right after an update has replaced the file.
const Path& executablePath();

/// The key of this operating system and processor in the release feed.
std::string_view releasePlatform();

bool looksLikeExecutable(std::string_view bytes);

/// Removes from this process's environment every variable whose name `which` names. Must come while the process has one
/// thread, before anything has read them.
void removeVariables(const std::function<bool(std::string_view name)>& which);

/// Starts a program in the user's desktop session, sharing no stream with this process and outliving it. It gets the
/// variables of this process that `passes` names, and those of the session when they lead to no display.
void launchDetached(const Path& program, const std::vector<std::string>& arguments,
                    const std::function<bool(std::string_view name)>& passes);

/// Replaces this process by a fresh start of its executable, without arguments.
[[noreturn]] void restartProcess();

/// Hands a link to the system's default handler.
void openLink(const std::string& url);

/// The user's secret stored under these two names. May wait for the user to unlock the keyring.
std::optional<std::string> readKeyring(const std::string& application, const std::string& name);

/// The program's entry in the list of what starts when the user signs in.
struct LoginItem {
  std::string identifier;
  std::string title;
  Path program;
  std::string argument;

  bool isEnabled() const;
  void enable() const;
  void disable() const;
};

}  // namespace mv::platform
