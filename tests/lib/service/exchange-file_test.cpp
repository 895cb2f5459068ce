/*
 * Imports and exports the exchange file that carries a user's records between devices, going
 * through the service's routes. A file is imported into a fresh device, and the counts, the export
 * and the later answers show what was kept. A refused file must leave the store empty, whereas
 * damaged entries in an accepted one must not break later requests.
 */
#include <gtest/gtest.h>

#include "service/service.h"
#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::errorOf;
using test::json;

struct Device {
  Json get(const std::string& path) { return host.run(service.call("GET", "api/" + path)); }
  Json import(const Json& file) { return host.run(service.call("POST", "api/sync/import", file)); }

  // Declared before the service, which is built on it and must be destroyed first.
  test::FakeHost host;
  Service service{host};
};

// The records are already in their stored form and order, and "at" equals the fake host's clock;
// this is what lets an export return the very same file.
const Json kFile = json(R"({"kind":"quarvel-sync","v":1,"at":"2025-06-15T12:30:00.000Z",
  "journal":[{"time":"1","symbol":"A"},{"time":"2","symbol":"A"}],
  "oosViews":[{"time":"1","k":"x"}],
  "progress":{"lessons":{"m00-1":{"done":true,"doneAt":5,"quiz":{}}}},
  "sessions":[{"id":"s","name":"Сессия","createdAt":"1","updatedAt":"1"}],
  "rules":[{"id":"gone","deleted":true,"updated":"2"},{"id":"live","updated":"1"}]})");

TEST(ExchangeFile, CarriesEveryRecordAndAddsNothingTheSecondTime) {
  Device device;
  device.host.store().set("rules.json", json(R"([{"id":"gone","updated":"1"}])"));
  // The deletion of "gone" replaces the live copy on the device but is not counted, so rulesAdded
  // is 1, for "live". The two journal entries differ in time alone and therefore make one attempt,
  // which leaves the bar at 1.96.
  EXPECT_EQ(device.import(kFile), json(R"({"journalAdded":2,"sessionsAdded":1,"rulesAdded":1,"sessionsSkipped":[],
                                           "attempts":1,"plankBefore":1.96,"plank":1.96})"));
  const Json again = device.import(kFile);
  for (const char* count : {"journalAdded", "sessionsAdded", "rulesAdded"}) EXPECT_EQ(again[count], 0) << count;

  EXPECT_EQ(device.get("sync/export"), kFile);
  const Json& at = kFile["at"];
  // The export above must come first, as it sets lastExport. The three times agree because the
  // clock stands still.
  EXPECT_EQ(device.get("sync/status"), (Json{{"lastImport", at}, {"lastImportFrom", at}, {"lastExport", at}}));
}

TEST(ExchangeFile, AForeignFileOrOneWithBadProgressWritesNothing) {
  Device device;
  EXPECT_EQ(errorOf([&] {
              device.import(withMembers(kFile, {{"kind", "other"}}));
            }),
            "Это не файл обмена «Мирел Васк»");
  EXPECT_TRUE(device.host.store().keys().empty());

  // The journal, sessions and rules of this file are good, yet none may be stored, so progress has
  // to be checked before the first write.
  const Json damaged = withMembers(kFile, json(R"({"progress":{"lessons":{"Bad":{}}}})"));
  EXPECT_EQ(errorOf([&] { device.import(damaged); }), "Неверный номер урока");
  EXPECT_TRUE(device.host.store().keys().empty());
}

TEST(ExchangeFile, MalformedEntriesBreakNoLaterRequest) {
  Device device;
  const Json junk = json(R"([null,7,"x",[],{"id":{},"symbol":[],"time":{},"wf":1},
                             {"id":"a","updated":"1","symbol":7,"params":"x","leverage":{},"spec":[]}])");
  device.import({{"kind", "quarvel-sync"}, {"journal", junk}, {"oosViews", junk}, {"sessions", junk}, {"rules", junk}});
  // The two objects survive of the six entries; null, the number, the text and the array are
  // dropped.
  EXPECT_EQ(device.get("journal").size(), 2);
  EXPECT_EQ(device.get("rules")[0]["broken"], true);
  // Odd entries must still be recognised as the same after a round trip, or each exchange would
  // add them again.
  EXPECT_EQ(device.import(device.get("sync/export"))["journalAdded"], 0);
  EXPECT_TRUE(device.get("paper").is_array());
}

}  // namespace
}  // namespace mv
