/*
 * Tests commands that are called by name with JSON arguments and answer through a resolve or
 * reject callback, and a repeating timer. The fixture gathers both kinds of answer in one list,
 * where "! " marks a rejection. Jobs that the dispatcher posts wait in an inbox until a test takes
 * and runs them, so the test's own thread plays the main thread.
 */
#include "dispatcher.h"

#include <gmock/gmock.h>

#include <latch>

#include "helpers.h"
#include "ticker.h"

namespace mv::shell {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Dispatch : testing::Test {
  void call(const std::string& name, std::string_view args) {
    // `args` has to be valid JSON, as value() throws when there is no result.
    dispatcher.dispatch(name, parseJson(args).value(),
                        {.resolve = [this](const Json& value) { answers.push_back(stringify(value)); },
                         .reject = [this](const std::string& text) { answers.push_back("! " + text); }});
  }

  /// Shared with the background threads, which may still be leaving `put` when the test ends.
  std::shared_ptr<Inbox<std::function<void()>>> posted = std::make_shared<Inbox<std::function<void()>>>();
  Dispatcher dispatcher{[inbox = posted](std::function<void()> job) { inbox->put(std::move(job)); }};
  std::vector<std::string> answers;
};

TEST_F(Dispatch, ChecksTheNameAndEachArgument) {
  dispatcher.add("out", [](const Arguments& args) {
    return Json::array({args.wholeNumber("session"), args.text("line")});
  });
  const std::string notWhole = "! Bad argument `session` of the command `out`: expected a whole number from 0";
  // 7.0 counts as whole and comes back as 7, while 2e19 is whole but above the largest 64-bit
  // number, about 1.8e19. A null has the wrong type, a name left out has its own message, and one
  // that the command does not read is ignored.
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"out", R"({"session":7.0,"line":"a","extra":1})", R"([7,"a"])"},
      {"out", R"({"session":"7","line":"a"})", notWhole},
      {"out", R"({"session":-1,"line":"a"})", notWhole},
      {"out", R"({"session":1.5,"line":"a"})", notWhole},
      {"out", R"({"session":2e19,"line":"a"})", notWhole},
      {"out", R"({"session":0,"line":null})", "! Bad argument `line` of the command `out`: expected a string"},
      {"out", R"({"session":0})", "! Bad argument `line` of the command `out`: it is missing"},
      {"OUT", "{}", "! The shell has no command `OUT`"},
      {"out ", "{}", "! The shell has no command `out `"},
  };
  for (const auto& [name, args, answer] : cases) {
    answers.clear();
    call(name, args);
    EXPECT_THAT(answers, ElementsAre(answer)) << args;
  }
}

TEST_F(Dispatch, AnswersNullOrNotAtAllOrWithTheSystemsOwnText) {
  dispatcher.add("nothing", [](const Arguments&) {});
  // A result of absent() means no answer at all, so three calls leave two answers; a command that
  // returns nothing still answers null.
  dispatcher.add("never", [](const Arguments&) { return absent(); });
  dispatcher.add("broken", [](const Arguments&) { return fs::file_size("/no/such/file"); });
  for (const char* name : {"nothing", "never", "broken"}) call(name, "{}");
  EXPECT_THAT(answers, ElementsAre("null", "! No such file or directory"));
}

TEST_F(Dispatch, BackgroundCommandsRunSideBySideAndAnswerOnTheMainThread) {
  // The latch opens once both calls have arrived, so commands run one after the other would hang
  // here. A latch cannot be copied; the shared pointer lets copies of the lambda use the same one.
  const auto bothRun = std::make_shared<std::latch>(2);
  const auto meet = [bothRun](const Arguments& args) {
    bothRun->arrive_and_wait();
    return args.text("name");
  };
  dispatcher.add("meet", meet, shell::Run::inBackground);
  call("meet", R"({"name":"a"})");
  // The missing name is read only after the latch, so this failing call still lets the other one
  // through.
  call("meet", "{}");
  // take() waits until a thread has posted its job. Which thread is first is open, hence the
  // unordered match below.
  const std::function<void()> jobs[] = {posted->take(), posted->take()};
  EXPECT_TRUE(answers.empty());
  for (const auto& job : jobs) job();
  EXPECT_THAT(answers, UnorderedElementsAre("\"a\"", testing::StartsWith("! Bad argument `name`")));
}

TEST(Ticker, TicksAgainAndAgainButNotAtItsStart) {
  // Declared before the tickers and so destroyed after them, because the quick one's callback
  // refers to it.
  Inbox<bool> ticks;
  const Ticker hourly(std::chrono::hours(1), [] { ADD_FAILURE() << "ticked at once"; });
  const Ticker quick(std::chrono::milliseconds(1), [&] { ticks.put(true); });
  for (int tick = 0; tick < 3; ++tick) ticks.take();
}

}  // namespace
}  // namespace mv::shell
