/*
 * Puts JSON rules through the three stages a strategy passes: validation into a clean form,
 * conversion into a spec, and evaluation over candles into a plan. Nearly every JSON case starts
 * from one valid rule set with some top-level members swapped, so a row shows just what it
 * changes. The evaluation tests read the plan's per-candle flags, hold mode, warm-up length and
 * price levels. Expected refusals are compared as whole messages, so rewording one breaks its row.
 */
#include <gmock/gmock.h>

#include "engine/engine-json.h"
#include "support/dates.h"
#include "tests/support/fake-exchanges.h"

namespace mv::test {
namespace {

/// Valid rules over the indicators "ma" and "m", with the given members replaced.
Json rulesWith(std::string_view changes) {
  // The two indicators differ on purpose: "ma" has one output and may stand alone as an operand,
  // while "m" has several and must be refused without an output name. There is no exit of any kind
  // here, which the hold mode cases rely on.
  return withMembers(json(R"({"indicators":[{"name":"ma","id":"sma","params":{"period":2}},{"name":"m","id":"macd"}],
                              "entry":{"conditions":[{"left":"close","op":">","right":"ma"}]}})"),
                     json(changes));
}

// Pins member order, defaults and rounding: period "12.6" becomes 13 and maxBars 4999.6 becomes
// 5000, but k keeps its 2.25. Unknown members, the empty takeLevel and the zero breakevenR vanish,
// whereas a zero stopAtr is written out.
TEST(Rules, CleanFormHasAFixedText) {
  const Json given = json(R"({"side":"short","holdMode":"while_true","takeR":"2","maxBars":4999.6,"stopLevel":"b.upper",
      "takeLevel":"","breakevenR":0,"extra":1,"entry":{"match":"any","conditions":[{"right":1,"left":"b.pctb","op":">","x":0}]},
      "indicators":[{"params":{"k":2.25,"period":"12.6","other":"x"},"id":"bollinger","name":"b"}]})");
  const Json clean = validateSpec(given);
  EXPECT_EQ(
      stringify(clean),
      R"({"indicators":[{"name":"b","id":"bollinger","params":{"period":13,"k":2.25}}],)"
      R"("entry":{"match":"any","conditions":[{"left":"b.pctb","op":">","right":1}]},)"
      R"("exit":{"match":"all","conditions":[]},"maxBars":5000,"stopAtr":0,"takeAtr":0,"trailAtr":0,"atrPeriod":14,)"
      R"("stopLevel":"b.upper","takeR":2,"holdMode":"while_true","side":"short"})");
  // Cleaning must be idempotent, or a saved strategy would change each time it is validated again.
  EXPECT_EQ(validateSpec(clean), clean);
}

TEST(Rules, AreRefusedAtTheFirstFault) {
  // Several rows hold a second fault to fix the order of the checks: takeLevel "m" is reported
  // before takeR 51, and the missing stop before side "up". Limits apply before rounding, so
  // maxBars 5000.4 is refused although it would round to 5000.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"indicators":[0,0,0,0,0,0,0,0,0,0,0]})", "Индикаторов не больше 10"},
      {R"({"indicators":[{"name":"1a"}]})", "Имя индикатора: латинские буквы, цифры и _, начинается с буквы"},
      {R"({"indicators":[{"name":"a.b"}]})", "Имя индикатора: латинские буквы, цифры и _, начинается с буквы"},
      {R"({"indicators":[null]})", "Имя индикатора: латинские буквы, цифры и _, начинается с буквы"},
      {R"({"indicators":[{"name":"close"}]})", "Имя «close» занято полем цены"},
      {R"({"indicators":[{"name":"dow"}]})", "Имя «dow» занято календарным полем"},
      {R"({"indicators":[{"name":"a","id":"obv"},{"name":"a"}]})", "Имя «a» повторяется"},
      {R"({"indicators":[{"name":"a","id":"magic"}],"entry":null})", "Неизвестный индикатор: magic"},
      {R"({"indicators":[{"name":"a","id":"sma","params":{"period":"abc"}}]})", "Период, свечей: нужно число"},
      {R"({"indicators":[{"name":"a","id":"sma","params":{"period":1.4}}]})", "Период, свечей: допустимо от 2 до 1000"},
      {R"({"entry":{},"maxBars":-1})",
       R"(Добавьте хотя бы одно условие входа. Формат: entry: { match: "all", conditions: [{ left, op, right }] })"},
      {R"({"exit":{"conditions":[0,0,0,0,0,0,0,0,0]}})", "Условий выхода не больше 8"},
      {R"({"exit":{"conditions":[{"op":"!="}]}})", "Неизвестная операция: !="},
      {R"({"entry":{"conditions":[{"left":"m","op":">"}]}})",
       "Условие входа: неверный левый операнд «m» (для индикатора с несколькими выходами укажите имя.выход)"},
      {R"({"exit":{"conditions":[{"left":1,"op":">","right":"m.line.x"}]}})",
       "Условие выхода: неверный правый операнд «m.line.x»"},
      {R"({"exit":{"conditions":[{"left":1,"op":">","right":["close"]}]}})",
       "Условие выхода: неверный правый операнд «close»"},
      {R"({"maxBars":5000.4,"stopAtr":21})", "Выход по времени: от 0 до 5000"},
      {R"({"atrPeriod":"","stopLevel":"dow"})", "Период ATR: от 2 до 200"},
      {R"({"stopLevel":"nothing","takeLevel":"hour"})", "День/час не может быть уровнем стопа или цели"},
      {R"({"stopLevel":100})", "Стоп от уровня: неверный операнд «100» (поле цены или имя.выход индикатора)"},
      {R"({"takeLevel":"m","takeR":51})", "Цель от уровня: неверный операнд «m» (поле цены или имя.выход индикатора)"},
      {R"({"takeR":"x"})", "Цель, R: от 0 до 50"},
      {R"({"stopLevel":"low","stopAtr":1})", "Стоп задаётся одним способом: от уровня или в ATR"},
      {R"({"stopAtr":1,"takeR":2,"takeAtr":2})", "Цель задаётся одним способом: от уровня, в R или в ATR"},
      {R"({"trailAtr":1,"breakevenR":1,"side":"up"})", "Цель в R и безубыток требуют стопа (от уровня или в ATR)"},
      {R"({"side":"up"})", "Направление: long (покупка) или short (шорт)"},
  };
  // Rows that replace the indicators leave an entry that still refers to the vanished "ma", so
  // they pass only while indicators are checked before conditions.
  for (const auto& each : cases) EXPECT_EQ(errorOf([&] { validateSpec(rulesWith(each.first)); }), each.second);
  EXPECT_EQ(errorOf([] { validateSpec(Json("rules")); }), "Не задана стратегия");
}

TEST(Rules, ConditionsAreDecidedOnEachClose) {
  // From Saturday 30 March 2024. The average of two closes is unknown, 4, 4, 5, 6, 5.
  Candles bars;
  // The day is 30 plus the candles so far, so it runs past 31 and unixTime has to carry it into
  // April: index 2 is Monday 1 April.
  for (const double c : {5, 3, 5, 5, 7, 3})
    bars.push_back({unixTime(2024, 3, 30 + static_cast<int>(bars.size())), c, c, c, c});
  // A cross needs the earlier candle at or beyond the other side: at index 4 the close goes from 5
  // against 5 to 7 against 6, which counts as crossing above. At index 1 the close is below the
  // average, but the average before it is unknown, so nothing crosses. Comparisons with an unknown
  // value fail too, even "<=".
  const std::pair<Block, std::string> cases[] = {
      {{Match::All, {{"close", ">", "ma"}}}, "001010"},
      {{Match::All, {{"close", "<=", "ma.value"}}}, "010101"},
      {{Match::All, {{"close", "==", "ma"}}}, "000100"},
      {{Match::All, {{"close", "crossesAbove", "ma"}}}, "001010"},
      {{Match::All, {{"close", "crossesBelow", "ma"}}}, "000001"},
      {{Match::All, {{"close", "crossesAbove", 4}}}, "001000"},
      {{Match::All, {{"close", ">=", 5}, {"month", "==", 4}}}, "001110"},
      {{Match::Any, {{"close", "<", "ma"}, {"dow", "==", 1}, {"dom", "==", 30}}}, "111001"},
      {{Match::All, {{"dow", "==", 7}, {"hour", "<", 1}, {2, ">", 1}}}, "010000"},
  };
  for (const auto& [block, expected] : cases) {
    const Plan plan = computeSignals(bars, {.indicators = {{"ma", "sma", {{"period", 2}}}}, .entry = block});
    std::string decided;
    for (const bool holds : plan.entryOk) decided += holds ? '1' : '0';
    EXPECT_EQ(decided, expected);
    // An exit block without conditions must never fire, although "all" of nothing would be
    // trivially true.
    EXPECT_EQ(plan.exitOk, Flags(6));
  }
}

// Without a mode of their own, rules hold while the entry is true until some exit is set. An
// offset without a level is no exit, an unknown mode counts as none given, and an explicit
// while_true wins over a stop.
TEST(Rules, HoldWhileTrueUnlessTheyHaveAnExit) {
  const Candles bars = randomWalk({.count = 40});
  const std::pair<const char*, HoldMode> cases[] = {
      {"{}", HoldMode::WhileTrue},
      {R"({"stopOffsetAtr":1,"holdMode":"other"})", HoldMode::WhileTrue},
      {R"({"stopAtr":1,"holdMode":"while_true"})", HoldMode::WhileTrue},
      {R"({"maxBars":1})", HoldMode::UntilExit},
      {R"({"trailAtr":1})", HoldMode::UntilExit},
      {R"({"takeLevel":"high"})", HoldMode::UntilExit},
      {R"({"exit":{"conditions":[{"left":0,"op":">","right":1}]}})", HoldMode::UntilExit},
  };
  for (const auto& [changes, mode] : cases)
    EXPECT_EQ(computeSignals(bars, specFromJson(rulesWith(changes))).mode, mode) << changes;
}

// The signal line of "m" is first known at index 33, so 40 candles wait for it. With 30 candles it
// never appears, and the wait falls back to index 25, where the MACD line starts. An ATR over 35
// candles would need index 34 or later, so it does not lengthen the warm-up.
TEST(Rules, WarmUpWaitsForEveryOutputThatEverBecomesKnown) {
  const StrategySpec spec = specFromJson(rulesWith(R"({"stopAtr":1,"atrPeriod":35})"));
  EXPECT_EQ(computeSignals(randomWalk({.count = 40}), spec).warmup, 33u);
  EXPECT_EQ(computeSignals(randomWalk({.count = 30}), spec).warmup, 25u);
}

TEST(Rules, TheStopOffsetMovesTheLevelAwayFromThePrice) {
  const Candles bars = randomWalk({.count = 40});
  for (const Side side : {Side::Long, Side::Short}) {
    StrategySpec spec =
        specFromJson(rulesWith(R"({"stopLevel":"open","stopOffsetAtr":2,"atrPeriod":5,"takeLevel":"high"})"));
    // Set on the parsed spec, so both sides share the same rules and only the sign of the offset
    // can differ.
    spec.side = side;
    const Plan plan = computeSignals(bars, spec);
    // With a period of 5 the ATR is still unknown at index 3, and the stop must be unknown with it
    // rather than fall back to the bare open.
    EXPECT_THAT((*plan.stopLv)[3], testing::IsNan());
    EXPECT_DOUBLE_EQ((*plan.stopLv)[9], bars[9].o + (side == Side::Long ? -2 : 2) * atr(bars, 5)[9]);
    // The target is the plain level: the offset belongs to the stop alone.
    EXPECT_EQ((*plan.takeLv)[9], bars[9].h);
  }
}

}  // namespace
}  // namespace mv::test
