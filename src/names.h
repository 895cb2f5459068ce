#pragma once

#include <string_view>

namespace mv::shell {

/// The product's name as the user reads it until the page has translated it.
inline constexpr std::string_view DISPLAY_NAME = "Мирел Васк";

/// The command line's switches. An argument matches one only when it is exactly equal to it.
inline constexpr std::string_view RELAY_SWITCH = "--mcp";
inline constexpr std::string_view TRAY_SWITCH = "--tray";

}  // namespace mv::shell
