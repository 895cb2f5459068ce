/*
 * Turns a rule set into a plan in two stages: validation refuses faults and settles the
 * parameters, then an evaluator computes flags and price levels per candle from the cleaned copy.
 * The evaluator repeats none of the checks and dereferences the operator lookup directly, so it
 * may only be given rules that passed validation. Both stages resolve operand names through the
 * same tables and declared indicators. Indicator outputs come from the cache and are shared with
 * the plan, not copied.
 */
#include "engine/rules.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "support/error.h"
#include "support/numbers.h"

namespace mv {
namespace {

/// The row of a table with the given key, or null.
template <class Table>
auto findByKey(const Table& table, std::string_view key) {
  const auto row = std::find_if(std::begin(table), std::end(table), [&](const auto& each) { return each.key == key; });
  return row == std::end(table) ? nullptr : &*row;
}

bool isCalendar(const Operand& operand) {
  return operand.kind == Operand::Kind::Name && findByKey(CALENDAR_FIELDS, operand.text);
}

/// Which output of which declared indicator an operand names.
struct OutputRef {
  std::size_t indicator;
  std::size_t output;
};

/// "name.output", or the bare name of an indicator that has only one output.
std::optional<OutputRef> findOutput(const StrategySpec& spec, std::string_view text) {
  const std::size_t point = text.find('.');
  for (std::size_t i = 0; i < spec.indicators.size(); ++i) {
    if (spec.indicators[i].name != text.substr(0, point)) continue;
    const auto& outputs = indicatorById(spec.indicators[i].id).outputs;
    // A bare name is refused when the indicator has several outputs, rather than quietly meaning
    // the first one.
    if (point == std::string_view::npos) return outputs.size() == 1 ? std::optional(OutputRef{i, 0}) : std::nullopt;
    if (const Labelled* output = findByKey(outputs, text.substr(point + 1))) {
      return OutputRef{i, static_cast<std::size_t>(output - outputs.data())};
    }
  }
  return std::nullopt;
}

// Validation. The order of the checks is part of the contract: the first fault is the one reported.

bool isIndicatorName(std::string_view name) {
  constexpr std::size_t MAX_LENGTH = 16;
  // The point is not among these characters, which lets `findOutput` split an operand at its first
  // point without ambiguity.
  constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyz0123456789_";
  return !name.empty() && name.size() <= MAX_LENGTH && name[0] >= 'a' && name[0] <= 'z' &&
         name.find_first_not_of(ALLOWED) == std::string_view::npos;
}

void resolveIndicators(std::vector<IndicatorUse>& uses) {
  if (uses.size() > MAX_IND) fail("Индикаторов не больше {0}", MAX_IND);
  for (auto use = uses.begin(); use != uses.end(); ++use) {
    const std::string& name = use->name;
    if (!isIndicatorName(name)) fail("Имя индикатора: латинские буквы, цифры и _, начинается с буквы");
    // Reserving the price and calendar names keeps the three kinds of names apart, so `isValid`
    // and `valuesOf` may try them in different orders and still agree.
    if (findByKey(PRICE_FIELDS, name)) fail("Имя «{0}» занято полем цены", name);
    if (findByKey(CALENDAR_FIELDS, name)) fail("Имя «{0}» занято календарным полем", name);
    // The search stops before `use` itself, so the later of two equal names is the one refused.
    if (std::any_of(uses.begin(), use, [&](const IndicatorUse& earlier) { return earlier.name == name; })) {
      fail("Имя «{0}» повторяется", name);
    }
    use->params = resolveParams(indicatorById(use->id).params, use->params);
  }
}

bool isValid(const Operand& operand, const StrategySpec& spec) {
  // A malformed operand is neither a number nor a name and falls through to false; NaN and
  // infinite numbers are refused too.
  if (operand.kind == Operand::Kind::Number) return std::isfinite(operand.number);
  return operand.kind == Operand::Kind::Name &&
         (findByKey(PRICE_FIELDS, operand.text) || isCalendar(operand) || findOutput(spec, operand.text));
}

std::string shown(const Operand& operand) {
  return operand.kind == Operand::Kind::Number ? numberText(operand.number) : operand.text;
}

void checkBlock(const Block& block, std::string_view label, const StrategySpec& spec) {
  if (block.conditions.size() > MAX_COND) fail("Условий {0} не больше {1}", label, MAX_COND);
  for (const auto& [left, op, right] : block.conditions) {
    if (!findByKey(OPS, op)) fail("Неизвестная операция: {0}", op);
    if (!isValid(left, spec)) {
      fail("Условие {0}: неверный левый операнд «{1}» (для индикатора с несколькими выходами укажите имя.выход)", label,
           shown(left));
    }
    if (!isValid(right, spec)) fail("Условие {0}: неверный правый операнд «{1}»", label, shown(right));
  }
}

void checkBlocks(const StrategySpec& spec) {
  constexpr std::string_view ENTRY = "входа";
  constexpr std::string_view EXIT = "выхода";
  if (spec.entry.conditions.empty()) {
    fail("Добавьте хотя бы одно условие {0}. Формат: entry: { match: \"all\", conditions: [{ left, op, right }] }",
         ENTRY);
  }
  checkBlock(spec.entry, ENTRY, spec);
  checkBlock(spec.exit, EXIT, spec);
}

void checkRange(double value, std::string_view label, double lo, double hi) {
  // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
  // refused as well.
  if (!(value >= lo && value <= hi)) fail("{0}: от {1} до {2}", label, lo, hi);
}

void checkLevels(const StrategySpec& spec) {
  const auto isLevel = [&](const Operand& level) { return level.kind == Operand::Kind::Name && isValid(level, spec); };
  // Asked before `isLevel`, because `isValid` accepts calendar names: as condition operands they
  // are fine, as prices they are not.
  if ((spec.stopLevel && isCalendar(*spec.stopLevel)) || (spec.takeLevel && isCalendar(*spec.takeLevel))) {
    fail("День/час не может быть уровнем стопа или цели");
  }
  if (spec.stopLevel && !isLevel(*spec.stopLevel)) {
    fail("Стоп от уровня: неверный операнд «{0}» (поле цены или имя.выход индикатора)", shown(*spec.stopLevel));
  }
  if (spec.takeLevel && !isLevel(*spec.takeLevel)) {
    fail("Цель от уровня: неверный операнд «{0}» (поле цены или имя.выход индикатора)", shown(*spec.takeLevel));
  }
}

void checkExitsAgree(const StrategySpec& spec) {
  if (spec.stopLevel && spec.stopAtr > 0) fail("Стоп задаётся одним способом: от уровня или в ATR");
  // The three tests add up as 0 or 1 each: `takeR` 2 with `takeAtr` 3 gives 2 and is refused.
  if (spec.takeLevel.has_value() + (spec.takeR > 0) + (spec.takeAtr > 0) > 1) {
    fail("Цель задаётся одним способом: от уровня, в R или в ATR");
  }
  // Both are multiples of the distance from entry to the initial stop. A trailing stop does not
  // count, since `Position` measures that distance from the fixed stop alone. Comparing with
  // exactly 0 is enough once the range checks have ruled out negative values.
  if ((spec.takeR > 0 || spec.breakevenR > 0) && !spec.stopLevel && spec.stopAtr == 0) {
    fail("Цель в R и безубыток требуют стопа (от уровня или в ATR)");
  }
}

// Evaluation. Every comparison with NaN is false, which is just what a condition on an unknown value must be.

template <class Compare>
Flags compared(const Series& a, const Series& b, Compare holds) {
  Flags flags(a.size());
  std::transform(a.begin(), a.end(), b.begin(), flags.begin(), holds);
  return flags;
}

Flags crossesAbove(const Series& a, const Series& b) {
  Flags flags(a.size());
  // Candle 0 has no predecessor and stays 0. Touching is not yet crossing: with `a` 1, 2, 3
  // against a constant 2, candle 1 gives 0 and candle 2 gives 1, because the earlier comparison
  // admits equality and the later one does not.
  for (std::size_t i = 1; i < a.size(); ++i) flags[i] = a[i - 1] <= b[i - 1] && a[i] > b[i];
  return flags;
}

Flags decide(Op op, const Series& a, const Series& b) {
  switch (op) {
    case Op::Above: return compared(a, b, std::greater<>());
    case Op::Below: return compared(a, b, std::less<>());
    case Op::AtLeast: return compared(a, b, std::greater_equal<>());
    case Op::AtMost: return compared(a, b, std::less_equal<>());
    case Op::Equal: return compared(a, b, std::equal_to<>());
    case Op::CrossesAbove: return crossesAbove(a, b);
    case Op::CrossesBelow: return crossesAbove(b, a);
  }
  return {};
}

SharedSeries shared(Series series) { return std::make_shared<const Series>(std::move(series)); }

/// A clean rule set over one series of candles.
class Evaluator {
 public:
  Evaluator(IndicatorCache& cache, const StrategySpec& spec) : cache_(cache), bars_(cache.bars()), spec_(spec) {
    // Kept in the order of declaration, because `OutputRef::indicator` indexes this list too.
    for (const IndicatorUse& use : spec.indicators)
      outputs_.push_back(cache.outputs(indicatorById(use.id), use.params));
  }

  Flags holds(const Block& block) const {
    // "All" starts from ones and narrows with AND; "any" starts from zeros and widens with OR. An
    // empty block must take the second way: starting from ones, an empty exit block would signal
    // an exit on every candle.
    const bool needsAll = block.match == Match::All && !block.conditions.empty();
    Flags result(bars_.size(), needsAll);
    for (const auto& [left, op, right] : block.conditions) {
      const Flags one = decide(findByKey(OPS, op)->op, *valuesOf(left), *valuesOf(right));
      std::transform(one.begin(), one.end(), result.begin(), result.begin(),
                     [needsAll](std::uint8_t a, std::uint8_t b) { return needsAll ? a & b : a | b; });
    }
    return result;
  }

  /// An output that never becomes known does not hold the others back.
  std::size_t warmup() const {
    // The slowest output decides: first known values at candles 13 and 25 give 25. The ATR behind
    // stops and targets is not in `outputs_`, so it does not delay the start.
    std::size_t latest = 0;
    for (const auto& outputs : outputs_) {
      for (const Series& output : *outputs) {
        const auto known = std::find_if(output.begin(), output.end(), [](double x) { return std::isfinite(x); });
        if (known != output.end()) latest = std::max(latest, static_cast<std::size_t>(known - output.begin()));
      }
    }
    return latest;
  }

  /// Whether some indicator has no known value on any candle: its warm-up is at least as long as the history.
  bool neverWarm() const {
    const auto unknown = [](const Series& output) {
      return std::none_of(output.begin(), output.end(), [](double x) { return std::isfinite(x); });
    };
    // Without the test for empty bars, `none_of` over empty outputs would report every indicator
    // as unknown. One known output is enough to clear an indicator.
    return !bars_.empty() && std::any_of(outputs_.begin(), outputs_.end(), [&](const auto& outputs) {
      return std::all_of(outputs->begin(), outputs->end(), unknown);
    });
  }

  SharedSeries atr() const {
    if (spec_.stopAtr == 0 && spec_.takeAtr == 0 && spec_.trailAtr == 0 && spec_.stopOffsetAtr == 0) return nullptr;
    const auto outputs = cache_.outputs(indicatorById("atr"), {{"period", spec_.atrPeriod}});
    // The pointer aims at the first output but shares ownership of the whole set, so the series
    // stays alive in the plan after the cache is gone.
    return {outputs, &outputs->front()};
  }

  /// The offset moves the stop further from the price.
  SharedSeries stopLevels() const {
    if (!spec_.stopLevel) return nullptr;
    SharedSeries level = valuesOf(*spec_.stopLevel);
    if (spec_.stopOffsetAtr == 0) return level;
    const SharedSeries range = atr();
    const double offset = signOf(spec_.side) * spec_.stopOffsetAtr;
    // With a level of 100, an offset of 0.5 and an ATR of 4, a long's stop lies at 98 and a
    // short's at 102. While the ATR is unknown the level is NaN, and `Position::enter` then
    // refuses the trade. `atr()` cannot be null here, since the offset is not zero.
    return shared(seriesOf(bars_.size(), [&](std::size_t i) { return (*level)[i] - offset * (*range)[i]; }));
  }

  SharedSeries takeLevels() const { return spec_.takeLevel ? valuesOf(*spec_.takeLevel) : nullptr; }

 private:
  SharedSeries valuesOf(const Operand& operand) const {
    if (operand.kind == Operand::Kind::Number) return shared(Series(bars_.size(), operand.number));
    if (const PriceField* field = findByKey(PRICE_FIELDS, operand.text)) return shared(column(bars_, field->member));
    if (const auto ref = findOutput(spec_, operand.text)) {
      const auto& outputs = outputs_[ref->indicator];
      return {outputs, &(*outputs)[ref->output]};
    }
    // Whatever matched neither table nor indicator must be a calendar field; validation has
    // already refused any other name.
    return shared(seriesOf(bars_.size(), [&](std::size_t i) { return calendarValue(operand.text, bars_[i].t); }));
  }

  IndicatorCache& cache_;
  CandleSpan bars_;
  const StrategySpec& spec_;
  std::vector<std::shared_ptr<const Outputs>> outputs_;  ///< by declared indicator
};

}  // namespace

StrategySpec validateSpec(StrategySpec spec) {
  // Comes first, because checking the operands looks up the declared indicators by name and id.
  resolveIndicators(spec.indicators);
  checkBlocks(spec);
  checkRange(spec.maxBars, "Выход по времени", 0, 5000);
  checkRange(spec.stopAtr, "Стоп, ATR", 0, 20);
  checkRange(spec.takeAtr, "Цель, ATR", 0, 50);
  checkRange(spec.trailAtr, "Скользящий стоп, ATR", 0, 20);
  checkRange(spec.atrPeriod, "Период ATR", 2, 200);
  checkLevels(spec);
  checkRange(spec.stopOffsetAtr, "Запас от уровня стопа, ATR", 0, 20);
  checkRange(spec.takeR, "Цель, R", 0, 50);
  checkRange(spec.breakevenR, "Безубыток после, R", 0, 20);
  checkExitsAgree(spec);
  // Rounded after the range checks; the limits are whole numbers, so the result stays within them.
  // `computeSignals` relies on this when it casts `maxBars` to an unsigned count.
  spec.maxBars = roundHalfUp(spec.maxBars);
  spec.atrPeriod = roundHalfUp(spec.atrPeriod);
  return spec;
}

Plan computeSignals(CandleSpan bars, const StrategySpec& spec) {
  IndicatorCache cache(bars);
  return computeSignals(cache, spec);
}

Plan computeSignals(IndicatorCache& cache, const StrategySpec& spec) {
  // The evaluator keeps a reference to this copy, and the plan shares its ownership.
  const auto clean = std::make_shared<const StrategySpec>(validateSpec(spec));
  const Evaluator rules(cache, *clean);
  Plan plan{.side = clean->side,
            .entryOk = rules.holds(clean->entry),
            .exitOk = rules.holds(clean->exit),
            .maxBars = static_cast<std::size_t>(clean->maxBars),
            .warmup = rules.warmup(),
            .neverWarm = rules.neverWarm(),
            .stopAtr = clean->stopAtr,
            .takeAtr = clean->takeAtr,
            .trailAtr = clean->trailAtr,
            .atr = rules.atr(),
            .stopLv = rules.stopLevels(),
            .takeLv = rules.takeLevels(),
            .takeR = clean->takeR,
            .breakevenR = clean->breakevenR,
            .spec = clean};
  // The mode is set last because it depends on the finished levels. An entry condition alone gives
  // `WhileTrue`; adding a stop of 2 ATR gives `UntilExit`, unless the rules name a mode
  // themselves. A target in R needs no test of its own, since validation demands a stop with it.
  const bool hasOwnExit = !clean->exit.conditions.empty() || plan.maxBars > 0 || plan.hasLevels();
  plan.mode = clean->holdMode.value_or(hasOwnExit ? HoldMode::UntilExit : HoldMode::WhileTrue);
  return plan;
}

bool usesCalendar(const StrategySpec& spec) {
  const auto inBlock = [](const Block& block) {
    return std::any_of(block.conditions.begin(), block.conditions.end(),
                       [](const Condition& each) { return isCalendar(each.left) || isCalendar(each.right); });
  };
  // Stop and target levels need no look, as validation refuses calendar fields there.
  return inBlock(spec.entry) || inBlock(spec.exit);
}

}  // namespace mv
