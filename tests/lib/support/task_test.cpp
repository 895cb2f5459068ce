/*
 * Runs coroutine tasks on a fake clock to show that they start when called, not when awaited, and
 * that dropping one does not cancel it.
 */
#include "support/task.h"

#include <gmock/gmock.h>

#include "tests/support/fake-host.h"

namespace mv::test {
namespace {

Task<int> after(Host& host, int ms, std::vector<int>* finished) {
  co_await host.sleep(ms);
  finished->push_back(ms);
  if (ms == 13) fail("unlucky");
  co_return ms;
}

Task<int> both(Host& host, int firstMs, int secondMs, std::vector<int>* finished) {
  auto first = after(host, firstMs, finished);
  auto second = after(host, secondMs, finished);
  const int sum = co_await first;
  co_return sum + co_await second;
}

TEST(Task, TasksStartedTogetherOverlap) {
  FakeHost host;
  std::vector<int> finished;
  const double start = host.nowMs();
  // One after the other the sleeps would take 50 ms; here the later one sets the total.
  EXPECT_EQ(host.run(both(host, 30, 20, &finished)), 50);
  EXPECT_EQ(host.nowMs() - start, 30);
  EXPECT_THAT(finished, testing::ElementsAre(20, 30));
}

TEST(Task, ATaskDroppedByAFailingCallerStillRunsToItsEnd) {
  FakeHost host;
  std::vector<int> finished;
  EXPECT_EQ(errorOf([&] { host.run(both(host, 13, 40, &finished)); }), "unlucky");
  // The failure at 13 ms left the second sleep 27 ms to go, well within this second.
  host.advance(1);
  EXPECT_THAT(finished, testing::ElementsAre(13, 40));
}

}  // namespace
}  // namespace mv::test
