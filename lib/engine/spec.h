// The rule language: a strategy described as data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/params.h"

namespace mv {

inline constexpr std::size_t MAX_IND = 10;
inline constexpr std::size_t MAX_COND = 8;
inline constexpr double DEFAULT_ATR_PERIOD = 14;

enum class Side { Long, Short };

constexpr std::string_view sideName(Side side) { return side == Side::Short ? "short" : "long"; }

/// +1 for a long, -1 for a short: the direction in which the position gains.
constexpr double signOf(Side side) { return side == Side::Short ? -1 : 1; }

enum class HoldMode {
  UntilExit,  ///< enter on the entry condition; hold until an exit condition, a stop, a target or the time limit
  WhileTrue,  ///< hold while the entry condition holds
};

enum class Op { Above, Below, AtLeast, AtMost, Equal, CrossesAbove, CrossesBelow };

struct OpDef {
  Op op;
  std::string_view key;
  std::string_view label;
};

inline constexpr OpDef OPS[] = {
    {Op::Above, ">", "больше"},
    {Op::Below, "<", "меньше"},
    {Op::AtLeast, ">=", "не меньше"},
    {Op::AtMost, "<=", "не больше"},
    {Op::Equal, "==", "равно"},
    {Op::CrossesAbove, "crossesAbove", "пересекает снизу вверх"},
    {Op::CrossesBelow, "crossesBelow", "пересекает сверху вниз"},
};

/// A number, or the name of a price field, a calendar field, an indicator ("ma") or its output ("macd.signal").
struct Operand {
  enum class Kind { Number, Name, Malformed };

  Operand(double value) : kind(Kind::Number), number(value) {}
  Operand(int value) : Operand(static_cast<double>(value)) {}
  Operand(const char* name) : kind(Kind::Name), text(name) {}
  Operand(Kind textKind, std::string written) : kind(textKind), text(std::move(written)) {}

  Kind kind;
  double number = 0;
  std::string text;  ///< the name; for a malformed operand, how to show it in the refusal
};

struct Condition {
  Operand left;
  std::string op;  ///< as written; `validateSpec` admits only the keys of `OPS`
  Operand right;
};

enum class Match { All, Any };

/// A block without conditions never holds.
struct Block {
  Match match = Match::All;
  std::vector<Condition> conditions;
};

struct IndicatorUse {
  std::string name;
  std::string id;
  Params params;
};

/// A rule set as written; `validateSpec` turns it into its clean form. Zero switches a distance or a limit off.
struct StrategySpec {
  Side side = Side::Long;
  std::vector<IndicatorUse> indicators;
  Block entry;
  Block exit;
  double maxBars = 0;
  double stopAtr = 0;
  double takeAtr = 0;
  double trailAtr = 0;
  double atrPeriod = DEFAULT_ATR_PERIOD;
  std::optional<Operand> stopLevel;
  double stopOffsetAtr = 0;
  std::optional<Operand> takeLevel;
  double takeR = 0;
  double breakevenR = 0;
  std::optional<HoldMode> holdMode;  ///< otherwise it follows from the exits
};

}  // namespace mv
