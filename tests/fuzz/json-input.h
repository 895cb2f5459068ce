// What the fuzzers whose inputs are JSON share: reading an input, and a mutation that keeps it JSON.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "support/json.h"
#include "support/text.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace mv::test {

inline void require(bool condition) {
  if (!condition) std::abort();
}

inline std::optional<Json> parseInput(const uint8_t* data, size_t size) {
  return parseJson({reinterpret_cast<const char*>(data), size});
}

/// Adds every value inside `value`, at any depth.
inline void collectValues(Json& value, std::vector<Json*>& values) {
  if (!value.is_structured()) return;
  for (Json& inner : value) {
    values.push_back(&inner);
    collectValues(inner, values);
  }
}

inline std::vector<Json*> allValues(Json& input) {
  std::vector<Json*> values;
  collectValues(input, values);
  return values;
}

/// The bytes of a text changed as libFuzzer changes an input, kept valid UTF-8.
inline std::string mutatedText(std::string text) {
  if (text.empty()) text = " ";
  const size_t size = text.size();
  text.resize(size * 2 + 16);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
  return toValidUtf8(text);
}

/// Replaces one of `values` by an awkward value or by another of them. A text may have its bytes changed instead, and
/// an array or object may become the text it is written as, for an input in which a text stands for a file.
inline void changeValue(const std::vector<Json*>& values, std::minstd_rand& random) {
  static const Json awkward = parseJson(R"([null, true, false, 0, -1, 0.5, 2, 49, 1e-300, 1e9, 1e308, -1e308, "", "7",
    "x", "Infinity", "__proto__", "😀", [], [[]], [null], {}, {"id": {}}])")
                                  .value();
  if (values.empty()) return;
  Json& changed = *values[random() % values.size()];
  switch (random() % 8) {
    case 0: changed = Json(*values[random() % values.size()]); return;
    case 1:
      if (changed.is_string()) return void(changed = mutatedText(toText(changed)));
      if (changed.is_structured()) return void(changed = stringify(changed));
      break;
    default: break;
  }
  changed = awkward[random() % awkward.size()];
}

/// A custom mutator's work: a quarter of the time the bytes change, which seldom leaves JSON, and otherwise one of the
/// values that `changeable` lists in the input.
template <class Changeable>
size_t mutateInput(uint8_t* data, size_t size, size_t maxSize, unsigned seed, Changeable changeable) {
  std::minstd_rand random(seed);
  auto input = parseInput(data, size);
  if (!input || random() % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  changeValue(changeable(*input), random);
  const std::string text = stringify(*input);
  return text.size() <= maxSize ? text.copy(reinterpret_cast<char*>(data), maxSize) : size;
}

}  // namespace mv::test
