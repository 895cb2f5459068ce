#pragma once

#include <cstddef>
#include <string>

namespace mv::shell {

inline constexpr std::size_t MAX_PACKAGE_BYTES = std::size_t{512} << 20;

/// The executable of an update package: the package itself or, in a zip, the file that bears the program's name or
/// is the only one. Throws when there is none.
std::string executableIn(std::string package);

}  // namespace mv::shell
