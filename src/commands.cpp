#include "commands.h"

#include <cstdlib>

#include "assistant-setup.h"
#include "config.h"
#include "names.h"
#include "net.h"
#include "platform/system.h"
#include "support/text.h"
#include "text-files.h"
#include "update.h"

namespace mv::shell {
namespace {

using Args = const Arguments&;

// NOLINTNEXTLINE(performance-unnecessary-value-param): the texts are moved into the object
Json objectOf(std::map<std::string, std::string> texts) {
  Json object = Json::object();
  for (auto& [key, text] : texts) object[key] = std::move(text);
  return object;
}

Json textOrNull(std::optional<std::string> text) { return text ? Json(std::move(*text)) : Json(); }

std::string pathText(const platform::Path& path) { return toValidUtf8(path.string()); }

std::optional<std::string> deviceToken() {
  const char* given = std::getenv(std::string(DEVICE_TOKEN_VARIABLE).c_str());
  const auto stored = given && *given
                          ? std::optional<std::string>(given)
                          : platform::readKeyring(std::string(config::identity::identifier), "device-token");
  const std::string token = toValidUtf8(stored.value_or(""));
  return trim(token).empty() ? std::nullopt : std::optional<std::string>(trim(token));
}

platform::LoginItem loginItem() {
  return {std::string(config::identity::identifier), std::string(config::identity::productName),
          platform::executablePath(), std::string(TRAY_SWITCH)};
}

Updater updater() {
  return {config::addresses::updateFeed, config::updatePublicKey, config::identity::version,
          platform::releasePlatform(), platform::httpGet};
}

}  // namespace

void addStoreCommands(Dispatcher& dispatcher, StoreFolder& store) {
  const auto write = [&store](Args args) {
    const std::string& key = args.text("key");
    store.write(key, args.text("text"));
  };
  dispatcher.add("store_set", write);
  dispatcher.add("store_save", write);
  dispatcher.add("store_append", [&store](Args args) {
    const std::string& key = args.text("key");
    store.append(key, args.text("line"));
  });
  dispatcher.add("store_snapshot", [&store](Args) { return objectOf(store.snapshot()); });
  dispatcher.add("store_load", [&store](Args args) { return textOrNull(store.load(args.text("key"))); });
  dispatcher.add("store_clear_candles", [&store](Args) { store.clearCandles(); });
  dispatcher.add("data_dir", [&store](Args) { return pathText(store.path()); });
}

void addNetCommands(Dispatcher& dispatcher, const platform::HttpGet& get) {
  const auto read = [get](Args args) {
    platform::HttpResponse response = netGet(args.text("url"), get);
    return Json{{"status", response.status}, {"body", std::move(response.body)}};
  };
  dispatcher.add("net_get", read, Run::inBackground);
}

void addMediaCommands(Dispatcher& dispatcher, Media& media) {
  const auto manifest = [&media](Args) { return media.manifest(); };
  const auto fetch = [&media](Args args) {
    const std::string& name = args.text("rel");
    media.fetch(name, args.text("sha"));
  };
  dispatcher.add("media_manifest", manifest, Run::inBackground);
  dispatcher.add("media_fetch", fetch, Run::inBackground);
  dispatcher.add("media_dir", [&media](Args) { return pathText(media.path()); });
  dispatcher.add("media_index", [&media](Args) { return objectOf(media.index()); });
  dispatcher.add("media_text", [&media](Args args) { return media.subtitles(args.text("rel")); });
  dispatcher.add("media_remove", [&media](Args args) { media.remove(args.text("rel")); });
}

void addMcpCommands(Dispatcher& dispatcher, Mcp& mcp) {
  dispatcher.add("mcp_ready", [&mcp](Args) { mcp.start(); });
  dispatcher.add("mcp_status", [&mcp](Args) { return Json{{"sessions", mcp.sessionCount()}}; });
  dispatcher.add("mcp_out", [&mcp](Args args) {
    const std::uint64_t session = args.wholeNumber("session");
    mcp.send(session, args.text("line"));
  });
}

void addAssistantSetupCommands(Dispatcher& dispatcher, const platform::Path& configHome) {
  const platform::Path file = claudeConfigPath(configHome);
  dispatcher.add("mcp_exe_path", [](Args) { return pathText(platform::executablePath()); });
  dispatcher.add("claude_config_read", [file](Args) { return textOrNull(readTextIfPresent(file)); });
  dispatcher.add("claude_config_write", [file](Args args) { writeClientConfig(file, args.text("text")); });
  dispatcher.add("open_install_link", [](Args args) { openInstallLink(args.text("url")); });
}

void addDeviceCommands(Dispatcher& dispatcher) {
  const auto token = [](Args) { return textOrNull(deviceToken()); };
  dispatcher.add("device_token", token, Run::inBackground);
  dispatcher.add("autostart_is_enabled", [](Args) { return loginItem().isEnabled(); });
  dispatcher.add("autostart_enable", [](Args) { loginItem().enable(); });
  dispatcher.add("autostart_disable", [](Args) { loginItem().disable(); });
}

void addUpdateCommands(Dispatcher& dispatcher, const std::function<void()>& restart) {
  const auto check = [](Args) -> Json {
    const auto release = updater().check();
    if (!release) return nullptr;
    return {{"version", release->version}, {"notes", orNull(release->notes)}};
  };
  const auto install = [restart](Args) -> Json {
    if (!updater().install(platform::executablePath())) return nullptr;
    restart();
    return absent();
  };
  dispatcher.add("update_check", check, Run::inBackground);
  dispatcher.add("update_install", install, Run::inBackground);
}

}  // namespace mv::shell
