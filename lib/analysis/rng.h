// Seeded randomness. The sequence is part of every result that uses it, so none of this may ever change.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "support/text.h"

namespace mv {

/// The published Mulberry32 generator; each call gives a number in [0, 1).
class Mulberry32 {
 public:
  explicit Mulberry32(std::uint32_t seed) : state_(seed) {}

  double operator()() {
    std::uint32_t t = state_ += 0x6D2B79F5;
    t = (t ^ (t >> 15)) * (t | 1);
    t ^= t + (t ^ (t >> 7)) * (t | 61);
    return (t ^ (t >> 14)) / 4294967296.0;
  }

 private:
  std::uint32_t state_;
};

/// FNV-1a over the text's UTF-16 code units.
inline std::uint32_t hashSeed(std::string_view text) {
  std::uint32_t hash = 0x811C9DC5;
  for (const char16_t unit : toUtf16(text)) hash = (hash ^ unit) * 0x01000193;
  return hash;
}

/// A whole number in [0, n).
inline std::size_t randInt(Mulberry32& rnd, std::size_t n) {
  return static_cast<std::size_t>(rnd() * static_cast<double>(n));
}

/// Fisher-Yates, from the end.
template <class T>
void shuffle(std::vector<T>& list, Mulberry32& rnd) {
  for (std::size_t count = list.size(); count > 1; --count) std::swap(list[count - 1], list[randInt(rnd, count)]);
}

}  // namespace mv
