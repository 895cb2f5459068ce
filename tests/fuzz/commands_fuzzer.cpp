// Calls from the page, one on each line as `command {arguments}`, against folders of their own and a canned network.
// Every call must be answered once, with valid text, and nothing may appear outside the folder of its family.
#include <cstdint>

#include "commands.h"
#include "support/text.h"
#include "tests/src/helpers.h"
#include "update.h"

namespace mv::shell {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

void runCalls(std::string_view input) {
  const TempFolder folder;
  const auto posted = std::make_shared<Inbox<std::function<void()>>>();
  Dispatcher dispatcher([posted](std::function<void()> job) { posted->put(std::move(job)); });
  StoreFolder store(folder / "app/data");
  Media media(folder / "app/media", answering(200, "abc"));
  Mcp mcp("never-started", nullptr);
  addStoreCommands(dispatcher, store);
  addMediaCommands(dispatcher, media);
  addMcpCommands(dispatcher, mcp);
  addNetCommands(dispatcher, answering(200, std::string(input)));
  addAssistantSetupCommands(dispatcher, folder / "app");
  dispatcher.add("feed", [](const Arguments& args) {
    return Updater{"", "", "0.5.8", "linux-x86_64", answering(200, args.text("record"))}.check().has_value();
  });

  for (const std::string_view line : split(input, '\n')) {
    const std::string command(line.substr(0, line.find(' ')));
    if (command == "mcp_ready" || command == "open_install_link") continue;  // these reach out of the process
    int answers = 0;
    const auto answered = [&](const std::string& text) { require(isValidUtf8(text) && ++answers == 1); };
    dispatcher.dispatch(command, parseJson(line.substr(command.size())).value_or(Json()),
                        {.resolve = [&](const Json& value) { answered(stringify(value)); }, .reject = answered});
    if (answers == 0) posted->take()();
    require(answers == 1);
  }
  for (const std::string& file : folder.files()) {
    require(file.starts_with("app/data/") || file.starts_with("app/media/") || file.starts_with("app/Claude/"));
  }
}

}  // namespace
}  // namespace mv::shell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mv::shell::runCalls({reinterpret_cast<const char*>(data), size});
  return 0;
}
