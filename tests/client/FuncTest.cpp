/*
 * Exercises the text, number and random helpers of Func together with the free value conversions.
 * The text helpers are compared with tables of exact results, including malformed UTF-8 and
 * numbers that a double cannot hold. The random helper is sampled many times instead, and it needs
 * a ClientServices object installed by ScopedClientServices before the first draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"

namespace cfg {
namespace {

// Copies each piece into a std::string so that the result compares directly with the expected
// lists.
std::vector<std::string> chars(std::string_view text) {
  std::vector<std::string> out;
  for (auto c : Func::getStrTable(text)) out.emplace_back(c);
  return out;
}

// A byte that does not belong to a complete character becomes a piece of its own: "\xF0\x9F\x98"
// lacks its fourth byte and gives three pieces. Joining the pieces must restore the input, so no
// byte is lost or replaced.
TEST(GetStrTable, SplitsCharactersWithoutShiftingBytes) {
  struct Case {
    std::string text;
    std::vector<std::string> want;
  } cases[] = {
      {"", {}},
      {"a中b", {"a", "中", "b"}},
      {"é😀", {"é", "😀"}},
      {"\xE4\xB8", {"\xE4", "\xB8"}},  // lead byte cut short at the end
      {"\xE4"
       "a\xB8\xAD",
       {"\xE4", "a", "\xB8", "\xAD"}},  // lead byte without continuation
      {"\x80中", {"\x80", "中"}},       // stray continuation byte
      {"\xFF\xF8", {"\xFF", "\xF8"}},
      {"\xF0\x9F\x98", {"\xF0", "\x9F", "\x98"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chars(c.text), c.want) << c.text;
    std::string joined;
    for (const auto& piece : chars(c.text)) joined += piece;
    EXPECT_EQ(joined, c.text);
  }
}

// The separator is matched as a whole, and n separators give n + 1 pieces, empty ones included.
// Empty text therefore gives one empty piece, and an empty separator leaves the text undivided.
TEST(StringSplit, KeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Func::string_split("li#|#bai", "#|#"), (V{"li", "bai"}));
  EXPECT_EQ(Func::string_split("a#|##|#b", "#|#"), (V{"a", "", "b"}));
  EXPECT_EQ(Func::string_split("#|#a#|#", "#|#"), (V{"", "a", ""}));
  EXPECT_EQ(Func::string_split("", "#|#"), (V{""}));
  EXPECT_EQ(Func::string_split("abc", ""), (V{"abc"}));
}

// In doubles 0.1 * 3 is slightly more than 0.3, so the expected "0.3" shows that the text is
// rounded. Reading accepts surrounding spaces and hexadecimal, but the whole text must be one
// finite number: "1e400" overflows, "1e-400" underflows, and both give no value.
TEST(ValueConversions, TextAndNumber) {
  EXPECT_EQ(valueToString(12.0), "12");
  EXPECT_EQ(valueToString(0.1 * 3), "0.3");
  EXPECT_EQ(valueToString(std::string("LI")), "LI");
  struct Case {
    std::string text;
    std::optional<double> want;
  } cases[] = {
      {"5", 5},
      {" 12 ", 12},
      {"-2.5", -2.5},
      {"+3", 3},
      {".5", 0.5},
      {"1e3", 1000},
      {"0x1F", 31},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"5x", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"1 2", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valueToNumber(c.text), c.want) << c.text;
    EXPECT_EQ(textToNumber(c.text), c.want) << c.text;
  }
  EXPECT_EQ(valueToNumber(7.5), 7.5);
}

TEST(TbToString, RendersFieldsInOrder) {
  EXPECT_EQ(Func::tbToString({{"id", 1001.0}, {"name", std::string("天罡头盔")}, {"rate", 0.5}}),
            "{id=1001, name=天罡头盔, rate=0.5}");
  EXPECT_EQ(Func::tbToString({}), "{}");
}

// Both bounds are inclusive. Among a thousand even draws from six values, missing a given end has
// a chance of (5/6)^1000, which is practically zero.
TEST(MathRandom, StaysInRangeAndReachesBothEnds) {
  ClientServices services;
  ScopedClientServices scope(services);
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 1000; ++i) {
    const auto v = Func::mathRandom(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    sawLo |= v == 1;
    sawHi |= v == 6;
  }
  EXPECT_TRUE(sawLo && sawHi);
  EXPECT_EQ(Func::mathRandom(3, 3), 3);
}

// Bounds as wide as 64 bits go: the draw stays in range and nothing overflows (the sanitizer
// preset turns a signed overflow into a failure).
TEST(MathRandom, WideBoundsStayInRange) {
  ClientServices services;
  ScopedClientServices scope(services);
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const std::pair<std::int64_t, std::int64_t> bounds[] = {
      {kMin, kMax - 1}, {kMin, kMax}, {kMin + 1, kMax}, {-1, kMax}, {kMax - 1, kMax}, {kMin, 0}};
  for (const auto& [lo, hi] : bounds) {
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
      const auto v = Func::mathRandom(lo, hi);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      negative |= v < 0;
      positive |= v > 0;
    }
    // Only the first three pairs reach far to both sides of zero, so only they must yield both
    // signs. A range such as -1 to kMax would almost never draw a negative number.
    if (lo < -1'000'000 && hi > 1'000'000) {
      EXPECT_TRUE(negative && positive) << lo << " " << hi;
    }
  }
}

}  // namespace
}  // namespace cfg
