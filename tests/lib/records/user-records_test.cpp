/*
 * Exercises three kinds of user record against a fake host: views of held-out data, lesson
 * progress and named rule sets. Records go in through the add and save calls and come back through
 * the store or the list calls, so the expected values show how they are stored. Merging is tried
 * on plain JSON without a store, with damaged entries mixed in. The refusal tests also look at the
 * store's keys, because a rejected record must leave nothing behind.
 */
#include <gtest/gtest.h>

#include "records/my-rules.h"
#include "records/oosviews.h"
#include "records/progress.h"
#include "tests/support/fake-host.h"

namespace mv {
namespace {

using test::errorOf;
using test::FakeHost;
using test::json;

TEST(HoldoutViews, CountPerIdeaWhateverItsParametersAndSurviveAMerge) {
  FakeHost host;
  const Json entry = json(R"({"symbol":"SOLUSDT","tf":"1D","strategy":"sma_trend"})");
  EXPECT_EQ(addView(host, entry), 0);
  // addView returns how many views the same idea already had. New params still find the first one
  // and give 1, while another exchange begins its own count at 0.
  EXPECT_EQ(addView(host, withMembers(entry, json(R"({"params":{"period":9}})"))), 1);
  EXPECT_EQ(addView(host, withMembers(entry, json(R"({"exchange":"okx"})"))), 0);

  const Json& views = host.store().get(kViewsKey);
  // The key has no trace of the period 9, and bybit is filled in though the entry named no
  // exchange.
  EXPECT_EQ(views[1], json(R"({"time":"2025-06-15T12:30:00.001Z","k":"bybit|SOLUSDT|1D|sma_trend"})"));
  // The inner merge of the list with itself must add nothing, and the null and the view with a
  // numeric time must be dropped.
  EXPECT_EQ(mergeViews(json(R"([null,{"time":1,"k":"x"}])"), mergeViews(views, views)), views);
}

TEST(Progress, MergeKeepsTheEarliestCompletionAndTheLatestAnswer) {
  const Json a =
      json(R"({"lessons":{"x":{"done":true,"doneAt":5,"quiz":{"0":{"pick":1,"at":10},"1":{"pick":1,"at":10}}},
                                     "y":{"done":false,"doneAt":1,"extra":1},"z":null}})");
  const Json b =
      json(R"({"lessons":{"x":{"done":true,"doneAt":3,"quiz":{"0":{"pick":2,"at":10},"1":{"pick":2,"at":11}}},
                                     "y":{"done":true,"doneAt":8,"quiz":{"0":null}},"Bad id":{}}})");
  // In x the earlier doneAt wins, 3 over 5; answer 0 is tied at 10 and keeps the first side's pick
  // 1, while answer 1 takes pick 2 because 11 is later than 10. In y the doneAt 1 belongs to a
  // side that is not done, so it does not compete and 8 stays. The null lesson, the null answer,
  // the extra member and the bad id vanish.
  EXPECT_EQ(mergeProgress(a, b),
            json(R"({"lessons":{"x":{"done":true,"doneAt":3,"quiz":{"0":{"pick":1,"at":10},"1":{"pick":2,"at":11}}},
                                "y":{"done":true,"doneAt":8,"quiz":{}}}})"));
}

TEST(Progress, APartOfTheWrongFormWritesNothing) {
  FakeHost host;
  Json tooMany;
  // The loop includes 500, so it builds 501 lessons, a number refused with the same message as a
  // bad id.
  for (int i = 0; i <= 500; ++i) tooMany["lessons"][fill("m{0}", i)] = Json::object();
  const std::pair<Json, const char*> cases[] = {{json(R"({"lessons":null})"), "Неверный формат прогресса"},
                                                {json(R"({"lessons":{"ok":{},"M1":{}}})"), "Неверный номер урока"},
                                                {tooMany, "Неверный номер урока"}};
  for (const auto& test : cases) EXPECT_EQ(errorOf([&] { saveProgress(host.store(), test.first); }), test.second);
  // The second case pairs a good lesson with a bad one, so checking must be finished before
  // anything is written.
  EXPECT_TRUE(host.store().keys().empty());
}

Json ruleSet(const std::string& name) {
  return {{"name", name}, {"spec", json(R"({"entry":{"conditions":[{"left":"close","op":">","right":"open"}]}})")}};
}

TEST(RuleSets, AreSavedChangedListedAndDeleted) {
  FakeHost host;
  const Json first = saveRule(host, ruleSet("  Первый "));
  const Json second = saveRule(host, ruleSet("Второй"));
  EXPECT_EQ(first["name"], "Первый");
  EXPECT_EQ(first["spec"], ruleSet("")["spec"]) << "as submitted, not in its clean form";

  host.advance(1);
  const Json changed = saveRule(host, withMembers(ruleSet("Другой"), {{"id", second["id"]}}));
  EXPECT_EQ(changed["created"], second["created"]);
  // The set changed a moment later is expected at the head of the list, although it was saved
  // second, and listing adds the broken mark.
  EXPECT_EQ(listRules(host.store())[0], withMembers(changed, {{"broken", false}}));

  deleteRule(host, second["id"]);
  EXPECT_EQ(errorOf([&] { renameRule(host, second["id"], "Снова"); }), "Набор правил не найден");
  EXPECT_EQ(renameRule(host, first["id"], "Новый")["name"], "Новый");
  EXPECT_EQ(listRules(host.store()).size(), 1);
  // Deleting leaves a stub with the id and the time of deletion, which a merge needs to outweigh
  // an older live copy. That time equals the change's, as the clock has not moved since.
  EXPECT_EQ(allRules(host.store())[1],
            (Json{{"id", second["id"]}, {"deleted", true}, {"updated", changed["updated"]}}));
}

TEST(RuleSets, RefuseABadNameOrRulesAndMarkStoredOnesAsBroken) {
  FakeHost host;
  // Sixty Cyrillic letters take 120 bytes in UTF-8, so accepting them below proves that the limit
  // counts characters, not bytes.
  const std::string sixty = replaceAll(std::string(60, 'x'), "x", "я");
  for (const std::string& name : {std::string(" "), sixty + "я"}) {
    EXPECT_EQ(errorOf([&] { saveRule(host, ruleSet(name)); }), "Название: от 1 до 60 символов");
  }
  EXPECT_NE(errorOf([&] { saveRule(host, {{"name", "без правил"}}); }), "");
  EXPECT_TRUE(host.store().keys().empty());
  EXPECT_EQ(saveRule(host, ruleSet(sixty))["name"], sixty);

  // A set without a time of update is left out of the list, while one with an unusable spec stays
  // visible and is marked.
  writeRules(host.store(), json(R"([{"id":"a","updated":"1","spec":7},{"id":"no time"}])"));
  EXPECT_EQ(listRules(host.store()), json(R"([{"id":"a","updated":"1","spec":7,"broken":true}])"));
}

TEST(RuleSets, MergeTakesTheLaterChangeFromEitherSide) {
  const Json a = json(R"([{"id":"c","name":"A","updated":"1"},{"id":"a","deleted":true,"updated":"2"},
                          {"id":"b","deleted":true,"updated":"2"}])");
  const Json b = json(R"([{"id":"a","updated":"1"},{"id":"b","updated":"3"},{"id":"c","name":"B","updated":"1"},5])");
  // Deletion at 2 beats the live a at 1, and the live b at 3 beats its deletion at 2. The tie on c
  // must fall to the same copy in both argument orders, or two devices would end up with different
  // sets.
  const Json merged = Json::array({a[1], b[1], b[2]});
  EXPECT_EQ(mergeRules(a, b), merged);
  EXPECT_EQ(mergeRules(b, a), merged);
}

}  // namespace
}  // namespace mv
