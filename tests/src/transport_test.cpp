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
#include "rpc-error.h"
#include "support/json.h"

namespace mv::shell {
namespace {

using namespace std::chrono_literals;

/// The lines of `stream`, with "cut:" before the start of each line that was too long.
std::vector<std::string> linesOf(LineReader& reader) {
  std::vector<std::string> lines;
  while (const auto line = reader.next()) lines.push_back((line->cut ? "cut:" : "") + line->text);
  return lines;
}

TEST(LineReader, CutsLinesHoweverTheBytesArriveSkipsLongOnesAndStopsAtABadOne) {
  // Starts with a byte that is not valid UTF-8 and is far longer than the limit, to show that a
  // line being cut does not stop the reader as a bad line does.
  const std::string endless = "\xff" + std::string(20000, 'x');
  // With the limit of 8, "12345678" fits and a ninth byte causes a cut. The length counts before
  // the "\r" of a line end is dropped: "1234567\r\n" fits, but "1234567\r\r\n" has nine bytes
  // before its "\n" and is cut to the first eight. A last line without "\n" keeps its "\r".
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a\r\n\n б \r\r\nlast\r", {"a", "", " б \r", "last\r"}},
      {"ok\n\xff\nlost\n", {"ok"}},
      {"12345678\n123456789\nnext\n1234567\r\n", {"12345678", "cut:12345678", "next", "1234567"}},
      {"1234567\r\r\n" + endless + "\nnext\n" + endless,
       {"cut:1234567\r", "cut:\xffxxxxxxx", "next", "cut:\xffxxxxxxx"}},
  };
  for (const auto& [input, expected] : cases) {
    // Pieces of one byte put "\r" and "\n" into different reads, while 100 bytes bring several
    // lines at once.
    for (const std::size_t piece : {1, 3, 100}) {
      TextStream stream(input, piece);
      LineReader reader(stream, 8);
      EXPECT_EQ(linesOf(reader), expected) << input << " in pieces of " << piece;
      // The end is final, also after a bad line with more text behind it.
      EXPECT_FALSE(reader.next());
    }
  }
}

struct PipeServer : testing::Test {
  // Members are built before this body runs, so the folder exists by now; the server looks for its
  // place only once `connect` starts it.
  PipeServer() { ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1); }

  std::unique_ptr<platform::Stream> connect() {
    // Runs for every client, so starting a server that already runs must leave its sessions alone.
    mcp.start();
    // The socket may not be open yet, hence the retries; the deadline turns a server that never
    // opens into a failure instead of a hang.
    for (const auto giveUp = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < giveUp;) {
      if (auto client = platform::connectPipe("test")) return client;
      std::this_thread::yield();
    }
    throw std::runtime_error("the pipe did not open");
  }

  /// Shows that the session of this number works in both directions.
  void expectServed(platform::Stream& client, int session) {
    client.write("ping\n");
    // Waiting for the event first proves that the server has taken the client in. A socket can
    // connect before it is accepted, and `send` would then find no session of this number.
    EXPECT_EQ(events.take(), R"(mcp-in {"session":)" + std::to_string(session) + R"(,"line":"ping"})");
    mcp.send(session, "pong");
    EXPECT_EQ(lineFrom(client), "pong");
  }

  /// The next line that the server wrote, or "(end)".
  static std::string lineFrom(platform::Stream& client) {
    // The reader lasts for one call, and anything it took beyond the first line goes with it, so
    // use this only while a single line is due.
    const auto line = LineReader(client, 1000).next();
    return line ? line->text : "(end)";
  }

  TempFolder runtime;
  // This and the clock are declared before `mcp` and so destroyed after it, because its callbacks
  // use both.
  Inbox<std::string> events;
  std::atomic<int> seconds = 0;
  Mcp mcp{"test",
          [this](auto event, const Json& payload) { events.put(std::string(event) + " " + stringify(payload)); },
          [this] { return std::chrono::steady_clock::time_point(std::chrono::seconds(seconds.load())); }};
};

TEST_F(PipeServer, NumbersSessionsDropsBlankLinesAndReportsTheEnd) {
  // Must be in place before the first `connect`, which starts the server: the test passes only if
  // the server takes over a name that a dead file occupies.
  runtime.put("test.sock", "left by a dead process");
  auto first = connect();
  expectServed(*first, 1);
  auto second = connect();
  expectServed(*second, 2);
  EXPECT_EQ(mcp.sessionCount(), 2u);

  // The first two lines are blank, the second one with a no-break space and a tab. The last has no
  // line end, yet is delivered with its outer spaces when the client closes, and before the close
  // is reported.
  first->write("\n \u00a0\t\r\n last ");
  first.reset();
  EXPECT_EQ(events.take(), R"(mcp-in {"session":1,"line":" last "})");
  EXPECT_EQ(events.take(), R"(mcp-close {"session":1})");
  EXPECT_EQ(mcp.sessionCount(), 1u);
  // Session 1 has ended and 3 does not exist yet; both give the same failure. Numbers are not
  // reused, so the next client becomes 3.
  for (const int session : {1, 3}) EXPECT_EQ(failureOf([&] { mcp.send(session, "x"); }), "Сеанс ассистента закрыт");
  expectServed(*connect(), 3);
}

TEST_F(PipeServer, ALivingServerKeepsItsName) {
  const auto client = connect();
  // Unlike the dead file above, a socket that still answers must not be replaced, and the failed
  // attempt must not disturb it: the next client still gets session 2.
  EXPECT_THAT(failureOf([] { platform::listenOnPipe("test"); }), testing::HasSubstr("in use"));
  expectServed(*connect(), 2);
}

TEST_F(PipeServer, AnswersLinesTooLongToTakeAndEndsOnlyTheSessionOfAClientThatNeverReads) {
  const auto good = connect();
  const auto sender = connect();
  const std::string tooLong(McpSession::MAX_LINE_BYTES, 'x');
  // Whatever the line's length, the id is read from its start; without one the answer has null.
  sender->write(R"({"jsonrpc":"2.0","id":"long","params":")" + tooLong + "\"}\n");
  // Three pieces without a line end are one line of three times the limit, so they earn one
  // answer, and the "\n" below ends it.
  for (int piece = 0; piece < 3; ++piece) sender->write(tooLong);
  sender->write("\nping\n");
  // The ping is the first event, so neither long line was passed on.
  EXPECT_EQ(events.take(), R"(mcp-in {"session":2,"line":"ping"})");
  mcp.send(2, "pong");
  std::vector<std::string> answers;
  LineReader reader(*sender, 1000);
  while (const auto line = reader.next()) {
    answers.push_back(line->text);
    if (line->text == "pong") break;
  }
  const auto tooLongError = [](std::string_view id) {
    return R"({"error":{"code":-32000,"message":"Мирел Васк не принимает запросы длиннее 1 МиБ"},"id":)" +
           std::string(id) + R"(,"jsonrpc":"2.0"})";
  };
  EXPECT_EQ(answers, (std::vector<std::string>{tooLongError(R"("long")"), tooLongError("null"), "pong"}));

  const auto stalled = connect();
  expectServed(*stalled, 3);
  // Four such answers add up to the limit. What the socket has already taken no longer waits in
  // the queue, so a few more may pass, hence the range of 4 to 8. The bound of 20 ends the loop if
  // no limit works.
  const std::string answer(McpSession::MAX_UNSENT_BYTES / 4, 'x');
  int accepted = 0;
  while (accepted < 20 && failureOf([&] { mcp.send(3, answer); }).empty()) ++accepted;
  EXPECT_THAT(accepted, testing::AllOf(testing::Ge(4), testing::Le(8)));
  EXPECT_EQ(events.take(), R"(mcp-close {"session":3})");
  expectServed(*good, 1);
}

TEST_F(PipeServer, MakesRoomForANewClientByClosingTheSessionQuietLongest) {
  std::vector<std::unique_ptr<platform::Stream>> clients;
  while (clients.size() < Mcp::MAX_SESSIONS) {
    clients.push_back(connect());
    expectServed(*clients.back(), static_cast<int>(clients.size()));
    // Gives each session its own second of last activity, so which one is quietest does not depend
    // on real time.
    ++seconds;
  }
  expectServed(*clients[0], 1);
  ++seconds;
  // Session 1 was refreshed by a line from its client and 2 by an answer to it. Both directions
  // count as activity, which leaves 3 as the quietest.
  mcp.send(2, "late answer");
  EXPECT_EQ(lineFrom(*clients[1]), "late answer");

  const auto newcomer = connect();
  EXPECT_EQ(events.take(), R"(mcp-close {"session":3})");
  EXPECT_EQ(lineFrom(*clients[2]), "(end)");
  expectServed(*newcomer, static_cast<int>(Mcp::MAX_SESSIONS) + 1);
  for (const int session : {1, 2}) expectServed(*clients[session - 1], session);
  EXPECT_EQ(mcp.sessionCount(), Mcp::MAX_SESSIONS);
}

/// Runs `act` with a fresh socket in a process of another user, and answers whether it returned true.
template <typename Act>
bool asAnotherUser(const fs::path& socketFile, Act act, int socket = ::socket(AF_UNIX, SOCK_STREAM, 0)) {
  // The rest of the address is zeroed and the copy stops one byte short, so the path stays
  // terminated.
  sockaddr_un address{.sun_family = AF_UNIX};
  socketFile.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const pid_t child = ::fork();
  // `_exit` leaves at once, so the child runs none of the parent's destructors or test reporting.
  // Failing to change the user counts as false.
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
    // A read of 0 bytes means that the server closed the connection unserved; the alarm kills a
    // child that is left waiting.
    return ::connect(socket, address, sizeof(sockaddr_un)) == 0 && ::read(socket, &byte, 1) == 0;
  }));
  // The default argument opens the socket in the parent, which keeps its copy, so the socket still
  // listens after the child that bound it has exited.
  EXPECT_TRUE(asAnotherUser(runtime / "foreign.sock", [](int socket, sockaddr* address) {
    return ::bind(socket, address, sizeof(sockaddr_un)) == 0 && ::listen(socket, 1) == 0;
  }));
  fs::permissions(runtime.path(), fs::perms::owner_all);
  EXPECT_EQ(platform::connectPipe("foreign"), nullptr);
  expectServed(*connect(), 2);
}

TEST(ErrorReply, AnswersOnlyRequestsAndCopiesTheirId) {
  // A null id still makes a request, and ids that are arrays or objects are copied whole.
  for (const std::string id : {"7", "\"abc\"", "null", "[1,{\"a\":true}]"}) {
    EXPECT_EQ(errorReplyTo(R"({"method":"ping","id":)" + id + "}", "«нет»"),
              R"({"error":{"code":-32000,"message":"«нет»"},"id":)" + id + R"(,"jsonrpc":"2.0"})");
  }
  // A call without an id is a notification and gets no reply; neither do batches, bare values or
  // broken JSON.
  for (const char* line : {"", "{", R"({"method":"ping"})", R"([{"id":1}])", "1"}) {
    EXPECT_EQ(errorReplyTo(line, ""), std::nullopt) << line;
  }
}

TEST(ErrorReply, ReadsTheIdFromTheStartOfALineThatWasCut) {
  // An id counts only at the top level and only when something after it shows that it is complete:
  // `12 ,` gives 12, but a line cut right after `12` might have had more digits and gives null.
  // Brackets inside strings do not affect the nesting, and an escaped key is decoded before it is
  // compared.
  const std::pair<const char*, const char*> cases[] = {
      {R"( { "jsonrpc" : "2.0", "id" : 12 , "params":{"a":)", "12"},
      {R"({"params":{"id":1,"b":["}]\"",{"c":null}]},"i\u0064":{"x":[1,"]"]},"method":")", R"({"x":[1,"]"]})"},
      {R"({"jsonrpc":"2.0","id":"a\"b","method")", R"("a\"b")"},
      {R"({"params":{"text":"long)", "null"},
      {R"({"id":12)", "null"},
      {R"({"id":"abc)", "null"},
      {R"({"id":tru,"x":1)", "null"},
      {R"([{"id":1},)", "null"},
      {R"(x{"id":1,)", "null"},
      {"", "null"},
  };
  for (const auto& [start, id] : cases) {
    EXPECT_EQ(cutLineReply(start, "m"),
              R"({"error":{"code":-32000,"message":"m"},"id":)" + std::string(id) + R"(,"jsonrpc":"2.0"})")
        << start;
  }
}

TEST(Relay, RefusesWhatItCannotDeliverAndTriesAfreshForEachLine) {
  // The first line meets a launch that fails. The second launches again and reaches a stream that
  // refuses writes, but has no id and so gets no answer. The third finds that stream without
  // another launch, which leaves the count at 2.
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
  EXPECT_EQ(client.output, *errorReplyTo("{\"id\":1}", "Мирел Васк не запустился") + "\n" +
                               *errorReplyTo("{\"id\":2}", "Мирел Васк закрыт") + "\n");
}

TEST(Relay, AnswersALineTooLongInEitherDirectionAndGoesOn) {
  const std::string tooLong(MAX_REQUEST_BYTES, 'x');
  TextStream client(R"({"id":1,"params":")" + tooLong + "\"}\n" + R"({"id":2})" + "\n");
  std::string delivered;
  // The relay owns the stream it is given, so what was written goes to a string outside that can
  // still be read afterwards.
  struct Program : TextStream {
    Program(std::string_view answers, std::string& delivered) : TextStream(answers), delivered(delivered) {}
    bool write(std::string_view bytes) override { return delivered += bytes, true; }
    std::string& delivered;
  };
  // The text alone is 64 << 20 = 67108864 bytes, so the JSON around it takes the answer over the
  // limit.
  const std::string hugeAnswer = R"({"jsonrpc":"2.0","id":2,"result":")" + std::string(std::size_t{64} << 20, 'x');
  const auto connect = [&] { return std::make_unique<Program>(hugeAnswer + "\"}\n{\"id\":3}\n", delivered); };
  Relay(client, {connect, [] {}}).run();
  EXPECT_EQ(delivered, "{\"id\":2}\n");
  // Each error carries the id of the line it replaces, and the short answer behind the huge one
  // passes unchanged.
  EXPECT_EQ(client.output, *errorReplyTo(R"({"id":1})", "Мирел Васк не принимает запросы длиннее 1 МиБ") + "\n" +
                               *errorReplyTo(R"({"id":2})", "Мирел Васк: ответ длиннее 64 МиБ не передан") + "\n" +
                               "{\"id\":3}\n");
}

}  // namespace
}  // namespace mv::shell
