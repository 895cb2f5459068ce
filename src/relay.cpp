#include "relay.h"

#include <algorithm>
#include <cstdlib>

#include "config.h"
#include "line-reader.h"
#include "names.h"
#include "platform/system.h"
#include "rpc-error.h"
#include "support/json.h"
#include "support/text.h"

namespace mv::shell {
namespace {

/// The program's answers, such as a long journal, may be much longer than a request.
constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{64} << 20;

/// What the program needs of the client's environment to reach the user's display, session bus, folders, language and
/// network. The rest is the client's own business, and some of it could reach inside the program.
bool passesToProgram(std::string_view name) {
  static constexpr std::string_view NAMES[] = {
      // the display, the session and the user's folders, besides "XDG_"
      "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "USER", "LOGNAME", "PATH",
      // the language and the input method, besides "LC_"
      "LANG", "LANGUAGE", "TZ", "GTK_IM_MODULE", "XMODIFIERS",
      // the way out to the network, which the program's own client honours
      "http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY",
      "SSL_CERT_FILE", "SSL_CERT_DIR", "CURL_CA_BUNDLE"};
  return name.starts_with("XDG_") || name.starts_with("LC_") ||
         std::find(std::begin(NAMES), std::end(NAMES), name) != std::end(NAMES);
}

}  // namespace

void Relay::run() {
  LineReader input(client_, MAX_REQUEST_BYTES);
  while (const auto line = input.next()) {
    if (line->cut) {
      writeToClient(cutLineReply(line->text, fill(REQUEST_TOO_LONG, DISPLAY_NAME)));
    } else {
      forward(line->text);
    }
  }
}

void Relay::forward(const std::string& line) {
  if (!ensureConnected()) return refuse(line, "{0} не запустился");
  if (program_->write(line + '\n')) return;
  disconnect();
  refuse(line, "{0} закрыт");
}

bool Relay::ensureConnected() {
  if (pumping_) return true;
  disconnect();
  program_ = link_.connect();
  if (!program_) program_ = launchAndWait();
  if (!program_) return false;
  pumping_ = true;
  pump_ = std::thread(&Relay::pump, this);
  return true;
}

std::unique_ptr<platform::Stream> Relay::launchAndWait() const {
  try {
    link_.launch();
  } catch (const std::exception&) {
    // The user may be starting the program at this moment, so the wait is still worth it.
  }
  const auto deadline = std::chrono::steady_clock::now() + link_.patience;
  while (std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(link_.retryPause);
    if (auto program = link_.connect()) return program;
  }
  return nullptr;
}

void Relay::disconnect() {
  if (!program_) return;
  program_->close();
  if (pump_.joinable()) pump_.join();
  program_.reset();
}

void Relay::pump() {
  LineReader answers(*program_, MAX_ANSWER_BYTES);
  while (const auto line = answers.next()) {
    const auto lost = [&] {
      return cutLineReply(line->text, fill("{0}: ответ длиннее 64 МиБ не передан", DISPLAY_NAME));
    };
    if (!writeToClient(line->cut ? lost() : line->text)) break;
  }
  pumping_ = false;
}

void Relay::refuse(std::string_view line, std::string_view pattern) {
  if (const auto reply = errorReplyTo(line, fill(pattern, DISPLAY_NAME))) writeToClient(*reply);
}

bool Relay::writeToClient(const std::string& line) {
  const std::lock_guard lock(writing_);
  return client_.write(line + '\n');
}

void relayMain() {
  const auto client = platform::standardStreams();
  const ProgramLink link{
      .connect = [] { return platform::connectPipe(std::string(config::identity::packageName)); },
      .launch =
          [] { platform::launchDetached(platform::executablePath(), {std::string(TRAY_SWITCH)}, passesToProgram); },
  };
  Relay relay(*client, link);
  relay.run();
  // Answers still on their way are not awaited, nor is a pump that a client has stopped reading from.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace mv::shell
