/*
 * Keeps a map from names to factories, filled by static Kernel objects at start-up, and exports
 * two C functions over it. kernel_prepare must come first: it stores the closure that kernel_run
 * then calls, as often as wanted.
 */
#include "kernel.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <map>
#include <random>

namespace mv::bench {
namespace {

// A function-local static is built on first use, so kernels in other source files can register in
// whatever order static initialisers run.
std::map<std::string, std::function<Run()>>& kernels() {
  static std::map<std::string, std::function<Run()>> all;
  return all;
}

Run prepared;

}  // namespace

Kernel::Kernel(const std::string& name, std::function<Run()> prepare) { kernels()[name] = std::move(prepare); }

Candles benchCandles(int count, int stepSec) {
  std::mt19937 generator(1);
  const double swing = 0.02 * std::sqrt(stepSec / 3600.0);
  const auto uniform = [&] { return static_cast<double>(generator()) / 4294967296.0; };
  const auto cents = [](double price) { return std::round(price * 100) / 100; };
  Candles bars;
  double close = 30'000;
  for (int i = 0; i < count; ++i) {
    const double open = std::exchange(close, cents(close * std::exp(swing * (uniform() - 0.5))));
    // Braced initialisers are evaluated left to right, which fixes the order of the random draws
    // and keeps the walk repeatable.
    bars.push_back({.t = 1'600'041'600.0 + i * static_cast<double>(stepSec),
                    .o = open,
                    .h = cents(std::max(open, close) * (1 + swing * uniform() / 4)),
                    .l = cents(std::min(open, close) * (1 - swing * uniform() / 4)),
                    .c = close,
                    .v = cents(500 + 1000 * uniform())});
  }
  return bars;
}

extern "C" {
EMSCRIPTEN_KEEPALIVE void kernel_prepare(const char* name) { prepared = kernels().at(name)(); }
EMSCRIPTEN_KEEPALIVE double kernel_run() { return prepared(); }
}

}  // namespace mv::bench
