#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

/// What the commands over the data folder, the media folder and the assistants' settings share.
namespace mv::shell {

using platform::Path;

/// Passes a text through; throws when it is not UTF-8.
std::string requireUtf8(std::string bytes);

std::string readText(const Path& file);

/// Nothing when the path cannot be examined; throws when it can but is no readable text.
std::optional<std::string> readTextIfPresent(const Path& file);

/// The paths in a folder; none when it cannot be listed.
std::vector<Path> entriesOf(const Path& folder);

bool isRegularFile(const Path& path);

/// Not empty, and only of ASCII letters, digits, "_", "." and "-", with no two dots in a row.
bool isPlainName(std::string_view name);

/// Writes through `temporary`, so that a reader finds the old content or the new one, never a part.
void replaceFile(const Path& file, const Path& temporary, std::string_view bytes,
                 std::optional<platform::Permissions> permissions = std::nullopt);

}  // namespace mv::shell
