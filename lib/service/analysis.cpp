/*
 * Answers the two analysis requests: the full diagnostics with robustness checks, and the
 * walk-forward alone. Both validate the windows, prepare the check, turn grids away and build a
 * `Study`, whose plan and variants the computations share. The full analysis also loads other
 * markets through `Surroundings`. All loading comes first; from then on the code runs without a
 * wait, so counting attempts, judging and recording are not interleaved with another request on
 * the same thread.
 */
#include "service/analysis.h"

#include "analysis/robustness-json.h"
#include "market/pairs.h"
#include "records/oosviews.h"
#include "service/attempt.h"
#include "support/error.h"

namespace mv {
namespace {

// Only a literal false switches a block off; a request that leaves it out still gets it.
bool switchedOff(const Json& request, std::string_view block) { return member(request, block) == false; }

/// Read before any candle is loaded, so that bad windows fail at once and cost no view of the hold-out stretch.
WfWindows windowsOf(const Json& request) {
  const Json& given = member(request, "walkForward");
  if (!given.is_structured()) return WF_DEFAULT;
  return checkWf(toNumber(member(given, "isYears")), toNumber(member(given, "oosMonths")));
}

bool isGrid(const PreparedCheck& check) { return check.strategy.key == "grid"; }

/// Loads the other coins and the other exchange. What cannot be loaded is left out.
class Surroundings {
 public:
  // Keeps references only, so the host and the check must outlive this object and any `load` in
  // progress.
  Surroundings(Host& host, const PreparedCheck& check) : host_(host), check_(check) {}

  Task<> load() {
    elsewhere.mainExchange = check_.exchange;
    const std::string ownUsdtPair = check_.info.base + "USDT";
    // Bitcoin's candles are already in the check, so they need no second load. They are left out
    // when the pair is itself quoted in Bitcoin or is Bitcoin's own.
    if (!check_.info.toBtc() && ownUsdtPair != BTC)
      elsewhere.coins.push_back(named(BTC, check_.btcBars, check_.btcBars));
    for (const std::string_view symbol : SYMBOLS) {
      if (symbol != BTC && symbol != ownUsdtPair) co_await loadCoin(std::string(symbol));
    }
    co_await loadOtherExchange();
  }

  Elsewhere elsewhere;
  std::vector<std::string> skippedCoins;

 private:
  bool converts() const { return check_.bench.quote != check_.report; }

  OtherSeries named(std::string name, Candles bars, CandleSpan btc) const {
    // The factor is computed before `bars` is moved away in the next statement. When quote and
    // report currency agree it stays empty, and `btc` is not read.
    Series fx = converts() ? fxFactor(alignBars(bars, btc), check_.bench.quote, check_.report).f : Series();
    return {std::move(name), std::move(bars), std::move(fx)};
  }

  Task<> loadCoin(std::string symbol) {
    const LoadOptions options{.exchange = check_.exchange, .maxBars = check_.maxBars};
    const Candles& btc = check_.btcBars;
    try {
      Candles bars = co_await loadCandles(host_, symbol, check_.tf, options);
      // For a pair quoted in Bitcoin the other coins are converted to the same quote: the candles
      // of "ETHUSDT" and Bitcoin's give a series named "ETH/BTC".
      elsewhere.coins.push_back(check_.info.toBtc()
                                    ? named(parseSymbol(symbol).base + "/BTC", synthesize(bars, btc), btc)
                                    : named(symbol, std::move(bars), btc));
    } catch (const Error&) {
      // One coin's failure does not stop the loop over the others; its symbol goes into the answer
      // as skipped. Exceptions other than `Error` pass through.
      skippedCoins.push_back(symbol);
    }
  }

  Task<> loadOtherExchange() {
    // The first exchange of the list, or the second when the check already runs on the first.
    const std::string exchange(EXCHANGES[check_.exchange == EXCHANGES[0] ? 1 : 0]);
    const LoadOptions options{.exchange = exchange, .maxBars = check_.maxBars};
    try {
      PairSeries pair = co_await loadSeries(host_, check_.info.symbol, check_.tf, options);
      Candles btc;
      // Conversion needs Bitcoin's candles from that same exchange. If they fail to load, the
      // whole comparison is dropped.
      if (converts()) btc = co_await loadCandles(host_, BTC, check_.tf, options);
      elsewhere.otherExchange = named(exchange, std::move(pair.bars), btc);
    } catch (const Error&) {
      // The pair may simply not be listed there.
    }
  }

  Host& host_;
  const PreparedCheck& check_;
};

/// A prepared idea with its plan and its variants, which the diagnostics and the walk-forward share.
struct Study {
  // Holds a reference to `prepared`, which therefore has to outlive the study.
  explicit Study(const PreparedCheck& prepared) : check(prepared) {
    IndicatorCache cache(check.bars);
    plan = planFor(check.strategy, cache);
    candidates = candidatesOf(check.strategy, cache);
  }

  Subject subject() const { return {check.bars, plan, check.costs, check.bench}; }
  Json entry() const { return entryOf(check, plan.side); }

  const PreparedCheck& check;
  Plan plan;
  std::vector<Candidate> candidates;
};

/// With its windows it is an attempt of its own. Too short a history gives no result, and so records nothing.
Json recordedWalkForward(const Context& context, const Study& study, WfWindows wf) {
  Json entry = study.entry();
  entry["wf"] = toJson(wf);
  // Counted before the entry is added, or it would find itself and look like a repeat. With 40
  // distinct attempts and a new entry, `attempts` is 41 and `repeat` false; asked again, both
  // counts are 41 and `repeat` is true.
  const AttemptCount count = countAttempts(context.journal, {&entry, 1});
  const WalkForwardAnswer answer = walkForward(
      study.subject(), study.candidates,
      {.wf = wf, .attempts = count.attempts, .ownParams = study.check.strategy.params, .onProgress = context.progress});
  if (const auto* found = std::get_if<WalkForward>(&answer)) {
    const TestStats& stats = found->result;
    const Outcome outcome{std::nullopt, stats.tExcess, stats.strategy.total, stats.hold.total};
    context.journal.addAttempt(withOutcome(std::move(entry), outcome));
  }
  return withMembers(toJson(answer), {{"repeat", count.repeat()}, {"attempts", count.attempts}});
}

Json noRobustness() {
  const Json unavailable = toJson(Unavailable{});
  return {{"holdout", unavailable}, {"walkForward", unavailable}, {"monteCarlo", unavailable}};
}

/// The hold-out is judged before the walk-forward raises the bar, and nothing is recorded until all is computed.
Json robustnessOf(const Context& context, const Study& study, const Json& request) {
  // A plan with weights gets none of the three checks, and no view is recorded for it.
  if (study.plan.weights) return noRobustness();
  const Subject subject = study.subject();
  const Json entry = study.entry();
  // Read before `addView` below, so the current view is not among those already seen.
  const size_t seen = countViews(context.host.store(), entry);
  // A block that is switched off stays in the answer as null.
  Json blocks = {{"holdout", toJson(holdout(subject, context.journal.uniqueAttempts(), seen))},
                 {"walkForward", nullptr},
                 {"monteCarlo", nullptr}};
  if (!switchedOff(request, "monteCarlo"))
    blocks["monteCarlo"] = toJson(monteCarlo(subject, hashSeed(attemptKey(entry))));
  if (!switchedOff(request, "walkForward"))
    blocks["walkForward"] = recordedWalkForward(context, study, windowsOf(request));
  // Reached only when the checks above did not throw, so a failed analysis costs no view.
  addView(context.host, entry);
  return blocks;
}

Json describeData(const PreparedCheck& check, const Surroundings& around) {
  return {{"notes", check.notes},
          {"symbol", check.info.symbol},
          {"pair", toJson(check.info)},
          {"reportCcy", currencyName(check.report)},
          {"tf", check.tf},
          {"exchange", check.exchange},
          {"skippedCoins", around.skippedCoins},
          {"from", check.bars.front().t},
          {"to", check.bars.back().t}};
}

}  // namespace

Task<Json> runAnalysis(Context context, Json body) {
  // Called only for the exception it throws on bad windows; `robustnessOf` reads them again later.
  windowsOf(body);
  const PreparedCheck check = co_await prepare(context.host, body);
  Surroundings around(context.host, check);
  // No surroundings have been loaded here, so `skippedCoins` is empty in a grid's answer.
  if (isGrid(check)) co_return withMembers(noRobustness(), describeData(check, around));

  const Study study(check);
  co_await around.load();
  Json answer = toJson(diagnose(study.subject(), check.strategy, study.candidates, around.elsewhere));
  answer = withMembers(std::move(answer), robustnessOf(context, study, body));
  co_return withMembers(std::move(answer), describeData(check, around));
}

Task<Json> runWalkForward(Context context, Json body) {
  const WfWindows wf = windowsOf(body);
  const PreparedCheck check = co_await prepare(context.host, body);
  if (isGrid(check)) co_return toJson(Unavailable{});
  const Study study(check);
  co_return study.plan.weights ? toJson(Unavailable{}) : recordedWalkForward(context, study, wf);
}

}  // namespace mv
