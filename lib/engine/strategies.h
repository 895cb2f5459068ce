// The catalogue of ready-made ideas, and the way from an idea or a custom rule set to a plan.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/idea.h"
#include "engine/rules.h"

namespace mv {

/// The key of a rule set written by the user.
inline constexpr std::string_view CUSTOM_STRATEGY = "custom";

/// What to run: an idea with its parameters, or `CUSTOM_STRATEGY` with its rules.
struct Strategy {
  std::string key;
  Params params;  ///< as given: missing ones take their defaults
  std::optional<StrategySpec> spec;

  bool custom() const { return key == CUSTOM_STRATEGY; }
};

/// Every idea, in the order of the program's lists.
std::span<const Idea> allIdeas();

/// Null when no idea has the key.
const Idea* findIdea(std::string_view key);

/// Throws when no idea has the key.
const Idea& ideaById(std::string_view key);

Params defaultParams(std::string_view key);
Params resolveStrategyParams(std::string_view key, const Params& given);

/// What a strategy trades by: the rules that an idea builds from its parameters, or the given rule set.
IdeaRules rulesOf(const Strategy& strategy);

/// The side that a strategy's positions take, known before any candle: a constant share is always long.
Side sideOf(const Strategy& strategy);

/// Throws the messages of parameter resolution, of the idea's own checks and of the rule language.
Plan planFor(const Strategy& strategy, CandleSpan bars);
Plan planFor(const Strategy& strategy, IndicatorCache& cache);

}  // namespace mv
