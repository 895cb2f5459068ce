/*
 * Checks the built-in reference cards for consistency with themselves, with the catalogue and with
 * the ideas of the engine. Cards are read as one JSON object keyed by code, and its order counts,
 * because the catalogue is compared with it position by position. The last test covers the search
 * for card codes in free text.
 */
#include "reference/reference.h"

#include <gmock/gmock.h>

#include "engine/strategies.h"
#include "support/json.h"

namespace mv {
namespace {

using testing::HasSubstr;

TEST(Reference, EveryCardIsCompleteAndClaimsNoVerdictWithoutAResult) {
  const Json cards = hypotheses();
  EXPECT_EQ(cards.size(), 70);
  for (const auto& [code, card] : members(cards)) {
    for (const char* part : {"name", "area", "question", "rules", "data", "check", "pass", "result", "doc"}) {
      EXPECT_NE(toText(card[part]), "") << code << " " << part;
    }
    const std::string result = toText(card["result"]);
    const bool unknown = result.starts_with("Записи о результате в программе нет") ||
                         result.starts_with("Записи о результате исходной проверки в программе нет");
    // Comparing the two booleans checks both directions: a paused card must admit that no result
    // is recorded, and a card that admits it must be paused.
    EXPECT_EQ(card["status"] == "⏸", unknown) << code;
  }
}

TEST(Reference, AMeasuredCardKeepsTheResearchApartFromOurOwnCheck) {
  const Json cards = hypotheses();
  const Json& card = cards["H7d"];
  EXPECT_EQ(card["status"], "✅") << "the research's status";
  EXPECT_EQ(card["ownStatus"], "❌") << "neither of our two runs clears the bar";
  // Our one run of carry on a single coin is not the research's verdict on carry spread over many coins.
  EXPECT_EQ(cards["S1-5"]["status"], "⏸");
  EXPECT_EQ(cards["S1-5"]["ownStatus"], "✅");
  EXPECT_TRUE(isAbsent(member(cards["H1"], "ownStatus"))) << "a card we did not check has no verdict of ours";
  // The text has to end in a count of 0 out of 2, which agrees with the negative ownStatus above.
  EXPECT_THAT(toText(card["result"]), testing::ContainsRegex("^Это принятый вывод.*собственная проверка.*0 из 2\\.$"));
  EXPECT_THAT(toText(card["data"]), HasSubstr("Binance BTCUSDT (1D) с 2017-08-17"));
}

TEST(Reference, TheCatalogueIsTheFirstCardsAndIdeasLinkOnlyToRealOnes) {
  const Json cards = hypotheses();
  const Json entries = catalog();
  ASSERT_EQ(entries.size(), 51);
  auto card = cards.begin();
  // The iterator walks the cards in step with the 51 entries, so a card inserted among the first
  // 51 shifts every later pair. New cards outside the catalogue belong after them.
  for (const Json& entry : entries) EXPECT_EQ(entry["title"], (*card++)["name"]);
  for (const Idea& idea : allIdeas()) {
    for (const std::string_view code : idea.refs) EXPECT_FALSE(isAbsent(member(cards, code))) << idea.id << " " << code;
  }
}

TEST(HypothesisRefs, FindsWholeCodesAndAliasesInOrder) {
  // In the first text "№ 19" loses its space and "#19" counts as the same code, so it is returned
  // once. "№34" is an alias that gives "#1", yet "#32" keeps its sign. A letter or digit touching
  // a code, as in H1x, ЖH2 or S1-55, means that it is no match.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"см. № 19, затем S1-5 и снова #19", {"№19", "S1-5"}},
      {"№34", {"#1"}},
      {"K7-H5 и #32, но не H1x, ЖH2 или S1-55", {"K7-H5", "#32"}},
  };
  for (const auto& [text, codes] : cases) EXPECT_EQ(hypothesisRefs(text), codes) << text;
}

}  // namespace
}  // namespace mv
