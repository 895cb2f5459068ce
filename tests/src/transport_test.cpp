// The assistants' transport: lines, the pipe server with its sessions, and the relay.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "helpers.h"
#include "line-reader.h"
#include "mcp.h"
#include "relay.h"
#include "support/json.h"

namespace mv::shell {
namespace {

using namespace std::chrono_literals;

TEST(LineReader, CutsLinesHoweverTheBytesArriveAndStopsAtABadOne) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a\r\n\n б \r\r\nlast\r", {"a", "", " б \r", "last\r"}},
      {"ok\n\xff\nlost\n", {"ok"}},
      {"12345678\n123456789\nlost\n", {"12345678"}},
  };
  for (const auto& [input, expected] : cases) {
    for (const std::size_t piece : {1, 3, 100}) {
      TextStream stream(input, piece);
      LineReader reader(stream, 8);
      std::vector<std::string> lines;
      while (const auto line = reader.next()) lines.push_back(*line);
      EXPECT_EQ(lines, expected) << input << " in pieces of " << piece;
      EXPECT_EQ(reader.next(), std::nullopt);
    }
  }
}

struct PipeServer : testing::Test {
  PipeServer() { ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1); }

  std::unique_ptr<platform::Stream> connect() {
    mcp.start();
    for (const auto giveUp = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < giveUp;) {
      if (auto client = platform::connectPipe("test")) return client;
      std::this_thread::yield();
    }
    throw std::runtime_error("the pipe did not open");
  }

  /// Shows that the session of this number works in both directions.
  void expectServed(platform::Stream& client, int session) {
    client.write("ping\n");
    EXPECT_EQ(events.take(), R"(mcp-in {"session":)" + std::to_string(session) + R"(,"line":"ping"})");
    mcp.send(session, "pong");
    EXPECT_EQ(LineReader(client, 100).next(), "pong");
  }

  TempFolder runtime;
  Inbox<std::string> events;
  Mcp mcp{"test",
          [this](auto event, const Json& payload) { events.put(std::string(event) + " " + stringify(payload)); }};
};

TEST_F(PipeServer, NumbersSessionsDropsBlankLinesAndReportsTheEnd) {
  runtime.put("test.sock", "left by a dead process");
  auto first = connect();
  expectServed(*first, 1);
  auto second = connect();
  expectServed(*second, 2);
  EXPECT_EQ(mcp.sessionCount(), 2u);

  first->write("\n \u00a0\t\r\n last ");
  first.reset();
  EXPECT_EQ(events.take(), R"(mcp-in {"session":1,"line":" last "})");
  EXPECT_EQ(events.take(), R"(mcp-close {"session":1})");
  EXPECT_EQ(mcp.sessionCount(), 1u);
  for (const int session : {1, 3}) EXPECT_EQ(failureOf([&] { mcp.send(session, "x"); }), "Сеанс ассистента закрыт");
  expectServed(*connect(), 3);
}

TEST_F(PipeServer, ALivingServerKeepsItsName) {
  const auto client = connect();
  EXPECT_THAT(failureOf([] { platform::listenOnPipe("test"); }), testing::HasSubstr("in use"));
  expectServed(*connect(), 2);
}

TEST_F(PipeServer, AnEndlessLineOrAClientThatNeverReadsEndsOnlyItsOwnSession) {
  const auto good = connect();
  const auto endless = connect();
  while (endless->write(std::string(65536, 'x'))) continue;
  EXPECT_EQ(events.take(), R"(mcp-close {"session":2})");

  const auto stalled = connect();
  expectServed(*stalled, 3);
  const std::string answer(McpSession::MAX_UNSENT_BYTES / 4, 'x');
  int accepted = 0;
  while (accepted < 20 && failureOf([&] { mcp.send(3, answer); }).empty()) ++accepted;
  EXPECT_THAT(accepted, testing::AllOf(testing::Ge(4), testing::Le(8)));
  EXPECT_EQ(events.take(), R"(mcp-close {"session":3})");
  expectServed(*good, 1);
}

TEST_F(PipeServer, TurnsAwayClientsBeyondItsLimit) {
  std::vector<std::unique_ptr<platform::Stream>> clients;
  while (clients.size() <= Mcp::MAX_SESSIONS) clients.push_back(connect());
  EXPECT_EQ(LineReader(*clients.back(), 100).next(), std::nullopt);
  expectServed(*clients.front(), 1);
}

/// Runs `act` with a fresh socket in a process of another user, and answers whether it returned true.
template <typename Act>
bool asAnotherUser(const fs::path& socketFile, Act act, int socket = ::socket(AF_UNIX, SOCK_STREAM, 0)) {
  sockaddr_un address{.sun_family = AF_UNIX};
  socketFile.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::setuid(65534) == 0 && act(socket, reinterpret_cast<sockaddr*>(&address)) ? 0 : 1);
  int status = -1;
  ::waitpid(child, &status, 0);
  return status == 0;
}

TEST_F(PipeServer, NeitherEndTalksToAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
  const auto own = connect();
  // With the folder and the file wide open, only the check of the peer stands in the way.
  fs::permissions(runtime.path(), fs::perms::all);
  fs::permissions(runtime / "test.sock", fs::perms::all);
  EXPECT_TRUE(asAnotherUser(runtime / "test.sock", [](int socket, sockaddr* address) {
    char byte;
    ::alarm(30);
    return ::connect(socket, address, sizeof(sockaddr_un)) == 0 && ::read(socket, &byte, 1) == 0;
  }));
  EXPECT_TRUE(asAnotherUser(runtime / "foreign.sock", [](int socket, sockaddr* address) {
    return ::bind(socket, address, sizeof(sockaddr_un)) == 0 && ::listen(socket, 1) == 0;
  }));
  fs::permissions(runtime.path(), fs::perms::owner_all);
  EXPECT_EQ(platform::connectPipe("foreign"), nullptr);
  expectServed(*connect(), 2);
}

TEST(RelayErrorReply, AnswersOnlyRequestsAndCopiesTheirId) {
  for (const std::string id : {"7", "\"abc\"", "null", "[1,{\"a\":true}]"}) {
    EXPECT_EQ(relayErrorReply(R"({"method":"ping","id":)" + id + "}", "«нет»"),
              R"({"error":{"code":-32000,"message":"«нет»"},"id":)" + id + R"(,"jsonrpc":"2.0"})");
  }
  for (const char* line : {"", "{", R"({"method":"ping"})", R"([{"id":1}])", "1"}) {
    EXPECT_EQ(relayErrorReply(line, ""), std::nullopt) << line;
  }
}

TEST(Relay, RefusesWhatItCannotDeliverAndTriesAfreshForEachLine) {
  TextStream client("{\"id\":1}\n{\"method\":\"note\"}\n{\"id\":2}\n");
  int launches = 0;
  const auto connect = [&]() -> std::unique_ptr<platform::Stream> {
    if (launches < 2) return nullptr;
    auto closing = std::make_unique<TextStream>("");
    closing->writable = false;
    return closing;
  };
  const auto launch = [&] {
    if (++launches == 1) throw std::runtime_error("cannot start");
  };
  Relay(client, {connect, launch, /*patience=*/20ms, /*retryPause=*/1ms}).run();
  EXPECT_EQ(launches, 2);
  EXPECT_EQ(client.output, *relayErrorReply("{\"id\":1}", "Мирел Васк не запустился") + "\n" +
                               *relayErrorReply("{\"id\":2}", "Мирел Васк закрыт") + "\n");
}

}  // namespace
}  // namespace mv::shell
