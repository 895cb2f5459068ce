#include "app.h"

#include <cstdlib>
#include <optional>

#include "commands.h"
#include "config.h"
#include "content-type.h"
#include "names.h"
#include "platform/application.h"
#include "platform/file-server.h"
#include "platform/system.h"
#include "site.h"
#include "stored-files.h"
#include "support/text.h"
#include "ticker.h"
#include "tray.h"

namespace mv::shell {
namespace {

const std::string IDENTIFIER(config::identity::identifier);
const std::string PAGE_ORIGIN = std::string(config::identity::packageName) + "://app";

/// The running program: its states, its window and tray, and the wiring between them.
class Shell {
 public:
  explicit Shell(platform::Application& application) : application_(application) {
    addStoreCommands(dispatcher_, store_);
    addNetCommands(dispatcher_, platform::httpGet);
    addMediaCommands(dispatcher_, media_);
    addMcpCommands(dispatcher_, mcp_);
    addAssistantSetupCommands(dispatcher_, platform::configHome());
    addDeviceCommands(dispatcher_);
    addUpdateCommands(dispatcher_, [this] { platform::postToMainThread([this] { restart(); }); });
    addWindowCommands();
    // The web view's processes take longer to start than the largest file takes to unpack.
    unpackAhead();
    window_.emplace(windowOptions());
    application_.onRaise([this] { window_->show(); });
  }

  /// Ends the process without waiting for downloads or assistants, whose threads may still be using the states.
  [[noreturn]] void run(Start start) {
    if (start == Start::withWindow) window_->show();
    application_.run();
    window_.reset();
    if (restarting_) platform::restartProcess();
    std::_Exit(EXIT_SUCCESS);
  }

 private:
  platform::WindowOptions windowOptions() {
    return {
        .title = std::string(DISPLAY_NAME),
        .iconPng = icon_,
        .size = {1280, 860},
        .minimumSize = {360, 500},
        .origin = PAGE_ORIGIN,
        .startScript = fill("((assetBase) => {\n{0}\n})({1})", pageBridgeScript(), stringify(assets_.baseUrl())),
        .storageFolder = folder_ / "webview",
        .cacheFolder = platform::cacheHome() / IDENTIFIER,
        .servePage = servePage,
        .onCall = std::bind_front(&Dispatcher::dispatch, &dispatcher_),
        .onCloseRequest = [this] { hideOnClose(); },
    };
  }

  void addWindowCommands() {
    dispatcher_.add("window_set_title", [this](const Arguments& args) { window_->setTitle(args.text("title")); });
    dispatcher_.add("tray_tooltip", [this](const Arguments& args) { tray_.setTooltip(args.text("text")); });
    dispatcher_.add("tray_labels", [this](const Arguments& args) {
      tray_.setLabels({args.text("open"), args.text("paper"), args.text("remote"), args.text("quit")});
    });
  }

  TrayActions trayActions() {
    return {
        .open = [this] { window_->show(); },
        .paper = [this] { emit("paper-tick", "menu"); },
        .remote = [this] { emit("mcp-remote-toggle", "menu"); },
        .quit = [this] { application_.quit(); },
    };
  }

  std::optional<platform::ServedFile> resolveAsset(const std::string& path) const {
    const auto file = media_.fileInScope(path);
    if (!file) return std::nullopt;
    return platform::ServedFile{*file, contentTypeOf(file->native())};
  }

  /// Without a tray nothing could bring a hidden window back or end the program.
  void hideOnClose() { tray_.isShown() ? window_->hide() : application_.quit(); }

  void restart() {
    restarting_ = true;
    application_.quit();
  }

  /// Sends an event to the page's listeners. Any thread may call this.
  void emit(std::string_view event, const Json& payload) {
    std::string script = fill("window.__MIREL_VASK__?.deliver({0}, {1})", stringify(event), stringify(payload));
    platform::postToMainThread([this, script = std::move(script)] { window_->runScript(script); });
  }

  platform::Application& application_;
  const platform::Path folder_ = platform::dataHome() / IDENTIFIER;
  const std::string icon_ = programIcon();
  StoreFolder store_{folder_ / "data"};
  Media media_{folder_ / "media", platform::httpGet};
  Mcp mcp_{std::string(config::identity::packageName), std::bind_front(&Shell::emit, this)};
  Dispatcher dispatcher_{platform::postToMainThread};
  platform::FileServer assets_{PAGE_ORIGIN, std::bind_front(&Shell::resolveAsset, this)};
  Tray tray_{icon_, trayActions()};
  std::optional<platform::Window> window_;
  Ticker paperTicker_{std::chrono::hours(1), [this] { emit("paper-tick", "timer"); }};
  bool restarting_ = false;
};

}  // namespace

void runDesktop(Start start) {
  platform::Application application(IDENTIFIER, std::string(config::identity::productName));
  if (application.isFirstInstance()) Shell(application).run(start);
  if (start == Start::withWindow) application.raiseFirstInstance();
}

}  // namespace mv::shell
