/*
 * Times the parsing of 20,000 candles from cache text built before the timing.
 */
#include "kernel.h"
#include "market/candle-cache.h"

namespace mv::bench {
namespace {

const Kernel readCache("read a candle file", [] {
  return [text = cacheText({benchCandles(20'000)})] { return parseCache(text).bars.at(19'999).c; };
});

}  // namespace
}  // namespace mv::bench
