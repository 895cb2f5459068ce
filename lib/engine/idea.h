#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/spec.h"

namespace mv {

enum class IdeaKind { Trend, Revert, Breakout, Momentum, CandlePatterns, Relative, Portfolio, Short };

struct KindDef {
  IdeaKind kind;
  std::string_view key;
  std::string_view label;
};

inline constexpr KindDef KINDS[] = {
    {IdeaKind::Trend, "trend", "Тренд"},
    {IdeaKind::Revert, "revert", "Возврат к среднему"},
    {IdeaKind::Breakout, "breakout", "Пробой"},
    {IdeaKind::Momentum, "momentum", "Импульс"},
    {IdeaKind::CandlePatterns, "candles", "Свечные модели"},
    {IdeaKind::Relative, "relative", "Альткоин против BTC"},
    {IdeaKind::Portfolio, "portfolio", "Доля в монете"},
    {IdeaKind::Short, "short", "Шорт"},
};

/// The candle sizes on which an idea can work by itself.
inline constexpr std::string_view IDEA_TFS[] = {"1h", "4h", "1D"};

enum class IdeaGroup {
  Project,  ///< checked in the project's own research
  Classic,  ///< a well-known teaching example
};

struct IdeaVerdict {
  enum class Status { Closed, Accepted, Teaching };

  Status status;
  std::string_view text;
};

/// What the constant-share idea builds in place of rules; both in per cent.
struct ConstantShareRule {
  double share;
  double band;
};

using IdeaRules = std::variant<StrategySpec, ConstantShareRule>;

/// A ready-made idea. The texts are shown to the user and may link glossary terms as [[term|shown text]].
struct Idea {
  std::string_view id;
  std::string_view title;
  IdeaKind kind;
  IdeaGroup group;
  Side side = Side::Long;
  std::string_view tf = "1D";  ///< the candle size it is meant for
  bool needsBtcPair = false;
  bool weights = false;      ///< builds a `ConstantShareRule`
  std::string_view summary;  ///< one line; "short" in the catalogue
  std::string_view source;
  std::vector<std::string_view> refs;  ///< codes of research hypotheses
  IdeaVerdict verdict;
  std::string_view plain;
  std::vector<std::string_view> pros;
  std::vector<std::string_view> cons;
  std::vector<ParamDef> params;
  /// From resolved parameters to rules; throws when the parameters contradict each other.
  IdeaRules (*build)(const Params& p);
};

}  // namespace mv
