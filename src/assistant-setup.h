#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

/// Registering the program with an assistant client: its configuration file, or its install link.
namespace mv::shell {

platform::Path claudeConfigPath(const platform::Path& configHome);

/// Replaces a client's configuration in one step and keeps the old one beside it as ".bak". The file may hold other
/// servers' secrets, so both get the old file's permissions, and a new file is private. Neither a text that is not
/// JSON is written, nor a file that is not JSON overwritten.
void writeClientConfig(const platform::Path& file, std::string_view text);

/// True for the install links of VS Code and Cursor and for the sync service's sign-in address.
bool installLinkAllowed(std::string_view url);

void openInstallLink(const std::string& url);

}  // namespace mv::shell
