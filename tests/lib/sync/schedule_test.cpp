// When passes run. What they do to the Drive is tested on the shipped module, in tests/layer/cloud.test.js.
#include <gmock/gmock.h>

#include "sync/engine.h"
#include "sync/state.h"
#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::FakeHost;
using test::json;
using testing::ElementsAre;

/// A connected device whose every pass ends at the service's refusal to give a token.
class Schedule : public testing::Test {
 protected:
  // The token and the stored cloud state must be in place before a test builds CloudSync, which
  // then starts out connected.
  Schedule() {
    host.token = "device";
    host.store().set(kSyncStateKey, json(R"({"cloud":{"email":"me@example.org"}})"));
    // The handler reads `refusal` at each call, so a test can still change the answer after this
    // constructor has run.
    host.web = [this](const HttpRequest&) {
      passes.push_back(host.nowSec() - FakeHost::kStartSec);
      return refusal;
    };
  }

  FakeHost host;
  Journal journal{host};
  HttpResponse refusal{503, R"({"code":"cloud_off"})"};
  std::vector<double> passes;  ///< seconds from the start
};

TEST_F(Schedule, RunsAtStartEveryTenMinutesAndHalfAMinuteAfterTheLastChange) {
  const CloudSync sync(host, journal);
  host.store().set("journal.json", Json::array());
  host.advance(20);
  host.store().extend("journal.json", {});
  host.advance(100);
  host.store().set("cache/pairs_okx_btc.json", Json::object());
  // The changes at 0 and 20 s share one pass at 50, thirty seconds after the later one. The cache
  // write at 120 s brings none, and 1220 s in all leave room for the passes at 600 and 1200.
  host.advance(1100);
  EXPECT_THAT(passes, ElementsAre(0, 50, 600, 1200));
  EXPECT_EQ(sync.state()["lastError"], "cloud_off");
}

TEST_F(Schedule, StopsOnceAccessIsRevoked) {
  refusal = {401, R"({"code":"revoked"})"};
  const CloudSync sync(host, journal);
  host.store().set("rules.json", Json::array());
  // Neither the changed rules.json nor three ten-minute marks bring a second pass after the 401.
  host.advance(2000);
  EXPECT_THAT(passes, ElementsAre(0));
  EXPECT_EQ(sync.state(),
            json(R"({"connected":false,"email":null,"lastRun":null,"lastError":"revoked","running":false})"));
}

TEST_F(Schedule, RequestsDuringAPassJoinInOneMore) {
  CloudSync sync(host, journal);
  Task<Json> requests[] = {sync.run(), sync.run(), sync.run()};
  EXPECT_EQ(sync.state()["running"], true);
  for (Task<Json>& request : requests) EXPECT_EQ(host.run(std::move(request))["running"], false);
  // Requests that find a pass running share a single one after it, so three requests cost two web
  // calls.
  EXPECT_EQ(passes.size(), 2);
  EXPECT_EQ(host.events.size(), 1);
}

TEST_F(Schedule, ItsOwnWritesAskForNoFurtherPass) {
  host.web = [](const HttpRequest& request) -> HttpResponse {
    if (!request.url.ends_with("alt=media")) return {200, R"({"accessToken":"a","files":[{"id":"f"}]})"};
    return {200, R"({"kind":"quarvel-cloud","v":1,"enc":null,"data":[{"symbol":"A"}]})"};
  };
  const CloudSync sync(host, journal);
  // 500 s is well past the half minute after a change and short of the ten-minute pass, so a pass
  // caused by the sync's own writes would show as a second event.
  host.advance(500);
  ASSERT_EQ(host.events.size(), 1);
  EXPECT_EQ(host.events[0].second["changed"], true);
}

TEST_F(Schedule, WithoutADeviceTokenNoCallIsMade) {
  host.token.reset();
  CloudSync sync(host, journal);
  EXPECT_EQ(host.run(sync.connect("en"))["code"], "no_token");
  EXPECT_EQ(host.run(sync.run())["lastError"], "no_token");
  EXPECT_THAT(passes, testing::IsEmpty());
}

}  // namespace
}  // namespace mv
