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
    const bool unknown = toText(card["result"]).starts_with("Записи о результате в программе нет");
    EXPECT_EQ(card["status"] == "⏸", unknown) << code;
  }
}

TEST(Reference, AMeasuredCardKeepsTheResearchApartFromOurOwnCheck) {
  const Json card = hypotheses()["H7d"];
  EXPECT_EQ(card["status"], "✅") << "the research's status, though our runs do not clear the bar";
  EXPECT_THAT(toText(card["result"]), testing::ContainsRegex("^Это принятый вывод.*собственная проверка.*0 из 2\\.$"));
  EXPECT_THAT(toText(card["data"]), HasSubstr("Binance BTCUSDT (1D) с 2017-08-17"));
}

TEST(Reference, TheCatalogueIsTheFirstCardsAndIdeasLinkOnlyToRealOnes) {
  const Json cards = hypotheses();
  const Json entries = catalog();
  ASSERT_EQ(entries.size(), 51);
  auto card = cards.begin();
  for (const Json& entry : entries) EXPECT_EQ(entry["title"], (*card++)["name"]);
  for (const Idea& idea : allIdeas()) {
    for (const std::string_view code : idea.refs) EXPECT_FALSE(isAbsent(member(cards, code))) << idea.id << " " << code;
  }
}

TEST(HypothesisRefs, FindsWholeCodesAndAliasesInOrder) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"см. № 19, затем S1-5 и снова #19", {"№19", "S1-5"}},
      {"№34", {"#1"}},
      {"K7-H5 и #32, но не H1x, ЖH2 или S1-55", {"K7-H5", "#32"}},
  };
  for (const auto& [text, codes] : cases) EXPECT_EQ(hypothesisRefs(text), codes) << text;
}

}  // namespace
}  // namespace mv
