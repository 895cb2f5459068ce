#include "assistant-setup.h"

#include "config.h"
#include "platform/system.h"
#include "support/error.h"
#include "support/json.h"
#include "text-files.h"

namespace mv::shell {
namespace {

namespace fs = std::filesystem;

void requireJson(std::string_view text) {
  if (!parseJson(text)) fail("Неверный JSON");
}

}  // namespace

Path claudeConfigPath(const Path& configHome) { return configHome / "Claude" / "claude_desktop_config.json"; }

void writeClientConfig(const Path& file, std::string_view text) {
  requireJson(text);
  platform::Permissions permissions = platform::PRIVATE_FILE;
  Path target = file;
  if (const auto old = readTextIfPresent(file)) {
    if (!trim(*old).empty()) requireJson(*old);
    permissions = fs::status(file).permissions();
    platform::writeFile(file.string() + ".bak", *old, permissions);
    target = fs::canonical(file);  // a link into the user's own settings folder stays a link
  }
  replaceFile(target, target.string() + ".tmp", text, permissions);
}

bool installLinkAllowed(std::string_view url) {
  return url.starts_with("vscode:mcp/install?") ||
         url.starts_with(fill("{0}/mcp/install?", config::addresses::cursorLinks)) ||
         url.starts_with(fill("{0}/cloud/google/start?t=", config::addresses::sync));
}

void openInstallLink(const std::string& url) {
  if (!installLinkAllowed(url)) fail("Ссылка не разрешена");
  platform::openLink(url);
}

}  // namespace mv::shell
