// Built without exceptions, which halves the reading time in WebAssembly: see cmake/layer.cmake.
#include "market/candle-cache.h"

#include <rapidjson/reader.h>

#include <utility>

namespace mv {
namespace {

// Shared by reading and writing, so both use the same names. `t` has to stay first: `cacheText`
// opens a candle's object when it meets that name.
constexpr std::pair<char, double Candle::*> kFields[] = {{'t', &Candle::t}, {'o', &Candle::o}, {'h', &Candle::h},
                                                         {'l', &Candle::l}, {'c', &Candle::c}, {'v', &Candle::v}};
// Only sizes the reservations: a poor guess costs memory or a reallocation, not a wrong result.
constexpr size_t kTypicalCandleBytes = 80;

/// Takes the reader's events straight into candles. Answering false stops the reading.
class CacheReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CacheReader> {
 public:
  explicit CacheReader(CandleCache& cache) : cache_(cache) {}

  // `depth_` counts the containers open around the next event. A bare array sets `barsDepth_` to 1
  // and its candles' fields arrive at depth 2; under the `bars` key these are 2 and 3.
  bool StartArray() {
    if (depth_ == 0 || (depth_ == 1 && member_ == Member::bars && !inBars())) barsDepth_ = depth_ + 1;
    ++depth_;
    return true;
  }

  bool EndArray(rapidjson::SizeType) {
    if (depth_-- == barsDepth_) barsDepth_ = kOutside;
    return true;
  }

  bool StartObject() {
    // NaN marks a field not read yet, so a candle that lacks one fails `isSound` in `EndObject`
    // and the whole file is refused.
    if (depth_++ == barsDepth_) bar_ = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    return true;
  }

  bool EndObject(rapidjson::SizeType) {
    if (--depth_ != barsDepth_) return true;
    // Times must strictly rise, so a repeated or older candle also stops the reading. The binary
    // searches over a series rely on this order.
    if (!isSound(bar_) || (!cache_.bars.empty() && bar_.t <= cache_.bars.back().t)) return false;
    cache_.bars.push_back(bar_);
    return true;
  }

  bool Key(const char* chars, rapidjson::SizeType length, bool) {
    const std::string_view key(chars, length);
    // A name outside the table gives null and its number is dropped. `v` is the volume here, while
    // at the top level it is ignored.
    if (inCandle()) field_ = fieldOf(key);
    if (depth_ == 1) member_ = memberOf(key);
    return true;
  }

  bool RawNumber(const char* chars, rapidjson::SizeType length, bool) {
    const double number = parseNumber({chars, length});
    if (inCandle() && field_) bar_.*field_ = number;
    if (depth_ == 1 && member_ == Member::at) cache_.at = number;
    return true;
  }

  bool Bool(bool value) {
    if (depth_ == 1 && member_ == Member::startReached) cache_.startReached = value;
    return true;
  }

 private:
  enum class Member { other, bars, startReached, at };
  // With -1, `inCandle` would hold at depth 0, outside everything.
  static constexpr int kOutside = -2;

  static Member memberOf(std::string_view key) {
    if (key == "bars") return Member::bars;
    if (key == "startReached") return Member::startReached;
    return key == "at" ? Member::at : Member::other;
  }

  static double Candle::*fieldOf(std::string_view key) {
    for (const auto& [name, field] : kFields) {
      if (key.size() == 1 && key[0] == name) return field;
    }
    return nullptr;
  }

  bool inBars() const { return barsDepth_ != kOutside; }
  bool inCandle() const { return depth_ == barsDepth_ + 1; }

  CandleCache& cache_;
  int depth_ = 0;
  int barsDepth_ = kOutside;
  Member member_ = Member::other;
  Candle bar_;
  double Candle::*field_ = nullptr;
};

}  // namespace

bool isSound(const Candle& bar) {
  // One NaN or infinity spoils the sum, so a single test covers all six fields. Time, low and
  // volume may be zero.
  return std::isfinite(bar.t + bar.o + bar.h + bar.l + bar.c + bar.v) && bar.t >= 0 && bar.o > 0 && bar.h > 0 &&
         bar.l >= 0 && bar.c > 0 && bar.v >= 0;
}

CandleCache parseCache(std::string text) {
  CandleCache cache;
  cache.bars.reserve(text.size() / kTypicalCandleBytes);
  CacheReader handler(cache);
  // In place, the reader copies no key or number.
  rapidjson::InsituStringStream stream(text.data());
  constexpr unsigned kFlags =
      rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
  // A handler's false comes back as a parse error, and the candles gathered until then are dropped
  // with it.
  if (rapidjson::Reader().Parse<kFlags>(stream, handler).IsError() || cache.bars.empty()) return {};
  return cache;
}

std::string cacheText(const CandleCache& cache) {
  std::string text = R"({"v":2,"bars":[)";
  text.reserve(cache.bars.size() * kTypicalCandleBytes);
  for (const Candle& bar : cache.bars) {
    if (&bar != cache.bars.data()) text += ',';
    for (const auto& [name, field] : kFields) {
      text += {name == 't' ? '{' : ',', '"', name, '"', ':'};
      appendNumber(text, bar.*field);
    }
    text += '}';
  }
  text += cache.startReached ? R"(],"startReached":true)" : R"(],"startReached":false)";
  // Left out when unknown, so that reading the text back leaves `at` empty again.
  if (cache.at) appendNumber(text += R"(,"at":)", *cache.at);
  return text += '}';
}

}  // namespace mv
