#pragma once

#include <string_view>

namespace mv::shell {

/// The product's name as the user reads it until the page has translated it.
inline constexpr std::string_view DISPLAY_NAME = "Мирел Васк";

/// The command line's switches. An argument matches one only when it is exactly equal to it.
inline constexpr std::string_view RELAY_SWITCH = "--mcp";
inline constexpr std::string_view TRAY_SWITCH = "--tray";

/// A device token given to the tests' build in place of the keyring's.
inline constexpr std::string_view DEVICE_TOKEN_VARIABLE = "MIREL_VASK_DEVICE_TOKEN";

/// The variables through which the tests reach inside the program: the web view's inspector, which any local user
/// could join without a password, and the device token, which the web processes would inherit. The shipped program
/// removes them at start.
inline bool opensTestDoor(std::string_view variable) {
  return variable.starts_with("WEBKIT_INSPECTOR") || variable == DEVICE_TOKEN_VARIABLE;
}

}  // namespace mv::shell
