/*
 * Resolves a strategy to its rules, either the user's own or those built by a catalogue idea, and
 * turns them into a plan by the kind of rule that results.
 */
#include "engine/strategies.h"

#include "support/error.h"

namespace mv {

const Idea* findIdea(std::string_view key) {
  for (const Idea& idea : allIdeas()) {
    if (idea.id == key) return &idea;
  }
  return nullptr;
}

const Idea& ideaById(std::string_view key) {
  const Idea* idea = findIdea(key);
  if (!idea) fail("Неизвестная стратегия");
  return *idea;
}

Params defaultParams(std::string_view key) { return resolveStrategyParams(key, {}); }

Params resolveStrategyParams(std::string_view key, const Params& given) {
  return resolveParams(ideaById(key).params, given);
}

Plan planFor(const Strategy& strategy, CandleSpan bars) {
  IndicatorCache cache(bars);
  return planFor(strategy, cache);
}

IdeaRules rulesOf(const Strategy& strategy) {
  if (strategy.custom()) {
    if (!strategy.spec) fail("Не задана стратегия");
    // Handed over unchecked; `computeSignals` validates it when the plan is made.
    return *strategy.spec;
  }
  const Idea& idea = ideaById(strategy.key);
  // Missing parameters are filled in before the idea builds its rules from them.
  return idea.build(resolveParams(idea.params, strategy.params));
}

Side sideOf(const Strategy& strategy) {
  const IdeaRules rules = rulesOf(strategy);
  const auto* spec = std::get_if<StrategySpec>(&rules);
  return spec ? spec->side : Side::Long;
}

Plan planFor(const Strategy& strategy, IndicatorCache& cache) {
  const IdeaRules rules = rulesOf(strategy);
  if (const auto* constant = std::get_if<ConstantShareRule>(&rules)) {
    // Percentages become fractions: a share of 60 and a band of 5 give 0.6 and 0.05, so the share
    // may stray by 0.03.
    return weightsPlan(cache.bars().size(), constant->share / 100, constant->band / 100);
  }
  return computeSignals(cache, std::get<StrategySpec>(rules));
}

}  // namespace mv
