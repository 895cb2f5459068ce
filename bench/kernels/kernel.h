// Timed loops over the calculation layer, compiled to WebAssembly exactly as it ships. A row of bench/rows/ runs one
// by name.
#pragma once

#include <functional>
#include <string>

#include "market/candle.h"

namespace mv::bench {

/// The timed work. Its result is kept, so that the compiler cannot drop the work.
using Run = std::function<double()>;

/// Registers a kernel: `const Kernel name("title", [] { ...untimed set-up...; return [=] { ...work... }; });`
struct Kernel {
  Kernel(const std::string& name, std::function<Run()> prepare);
};

/// A seeded random walk, the same in every run.
Candles benchCandles(int count, int stepSec = 3600);

}  // namespace mv::bench
