/*
 * Checks on one nested value that stringifyApart leaves null where each packed array stood and
 * returns its path and bytes, while stringify writes the same numbers inline.
 */
#include "support/json.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace mv::test {
namespace {

std::vector<double> doublesOf(std::span<const uint8_t> bytes) {
  std::vector<double> numbers(bytes.size() / sizeof(double));
  // The bytes are copied rather than cast, as a byte span need not be aligned for double.
  std::memcpy(numbers.data(), bytes.data(), bytes.size());
  return numbers;
}

TEST(JsonApartTest, SetsEachPackedArrayApartWithItsPlaceAndLeavesTheRestAsStringifyWritesIt) {
  const std::vector<double> first = {1.5, 0.1, 123456.0};
  const std::vector<double> second = {-2e-7};
  Json value = {{"a", packedNumbers(first)}, {"b", Json::array({Json::object(), Json::object()})}, {"c", 7}};
  value["b"][1]["say \"x\""] = packedNumbers(second);
  // "9" is added last yet comes before the quoted key in text, paths and columns alike. An empty
  // array still takes a column, so paths and columns match index for index.
  value["b"][1]["9"] = packedNumbers({});

  const ColumnsApart apart = stringifyApart(value);

  EXPECT_EQ(apart.text, R"({"a":null,"b":[{},{"9":null,"say \"x\"":null}],"c":7})");
  EXPECT_EQ(apart.paths, R"([["a"],["b",1,"9"],["b",1,"say \"x\""]])");
  ASSERT_EQ(apart.columns.size(), 3U);
  EXPECT_EQ(doublesOf(apart.columns[0]), first);
  EXPECT_TRUE(apart.columns[1].empty());
  EXPECT_EQ(doublesOf(apart.columns[2]), second);
  EXPECT_EQ(stringify(value), R"({"a":[1.5,0.1,123456],"b":[{},{"9":[],"say \"x\"":[-2e-7]}],"c":7})");
}

}  // namespace
}  // namespace mv::test
