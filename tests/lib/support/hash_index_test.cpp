#include "support/hash-index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace mv {
namespace {

/// The index and an ordered map, given the same keys: zero, neighbours, and hashes that share their high bits.
TEST(HashIndex, HoldsWhatAMapHoldsThroughGrowingAndKeeping) {
  HashIndex index;
  std::map<uint64_t, double> expected;
  const auto same = [&](const char* when) {
    ASSERT_EQ(index.size(), expected.size()) << when;
    std::map<uint64_t, double> visited;
    index.forEach([&](uint64_t key, double value) { EXPECT_TRUE(visited.emplace(key, value).second) << when; });
    EXPECT_EQ(visited, expected) << when;
    for (const auto& [key, value] : expected) {
      ASSERT_NE(index.find(key), nullptr) << when << " " << key;
      EXPECT_EQ(*index.find(key), value) << when;
    }
  };
  EXPECT_EQ(index.find(0), nullptr);
  std::mt19937_64 random(3);
  for (uint64_t i = 0; i < 5000; ++i) {
    const uint64_t keys[] = {i, i << 40, random()};
    for (const uint64_t key : keys) {
      const auto value = static_cast<double>(i);
      // An existing key keeps its value; the answer is the value held.
      double& held = index.tryEmplace(key, value);
      EXPECT_EQ(held, expected.try_emplace(key, value).first->second);
      if (i % 7 == 0) {
        held += 0.5;
        expected[key] += 0.5;
      }
    }
  }
  same("after growing");
  EXPECT_FALSE(index.contains(5000)) << "a key never added";
  index.keepIf([](uint64_t key, double value) { return key % 3 == 0 && value < 2500; });
  std::erase_if(expected, [](const auto& item) { return !(item.first % 3 == 0 && item.second < 2500); });
  same("after keeping some");
  index.reserve(100'000);
  same("after reserving room");
  index.clear();
  expected.clear();
  same("after clearing");
  index.tryEmplace(7, 1);
  EXPECT_TRUE(index.contains(7));
}

}  // namespace
}  // namespace mv
