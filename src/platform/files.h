#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. Each throws `std::system_error` with the operating system's error.
namespace mv::platform {

using Path = std::filesystem::path;
using Permissions = std::filesystem::perms;

inline constexpr Permissions PRIVATE_FILE = Permissions::owner_read | Permissions::owner_write;

std::string readFile(const Path& file);

/// Creates or replaces `file` and returns once its bytes are on the disk. Given `permissions` hold from the first
/// byte on; without them the user's defaults apply.
void writeFile(const Path& file, std::string_view bytes, std::optional<Permissions> permissions = std::nullopt);

void appendToFile(const Path& file, std::string_view bytes);

/// Puts `from` in the place of `to` in one step, in a way that survives a power cut.
void moveOver(const Path& from, const Path& to);

}  // namespace mv::platform
