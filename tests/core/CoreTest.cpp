#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/PairList.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

// A row that counts its live copies.
int alive = 0;
struct Counted {
  static constexpr bool kViewsNothing = true;  // a copy of a row is kept as it is
  int value;
  std::string text;
  explicit Counted(int v) : value(v), text(std::to_string(v)) { ++alive; }
  Counted(const Counted& o) : value(o.value), text(o.text) { ++alive; }
  Counted(Counted&& o) noexcept : value(o.value), text(std::move(o.text)) { ++alive; }
  ~Counted() { --alive; }
};

// A store points at the rows of its source where they lie: rows in static storage are not
// copied; rows that the source owns are kept by the store, destroyed once, and keep their
// addresses when the store moves.
TEST(RowStore, PointsAtTheRowsOfItsSourceAndKeepsWhatOwnsThem) {
  static constexpr int kNumbers[] = {1, 2, 3};
  RowStore<int> fixed;
  fixed.take(rowsInPlace(kNumbers));
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(&fixed[0], &kNumbers[0]);
  EXPECT_THROW(fixed.take(rowsInPlace(kNumbers)), std::logic_error) << "a store takes one source";

  {
    RowStore<Counted> store;
    {
      std::vector<Counted> made;
      for (int i = 0; i < 1000; ++i) made.emplace_back(i);
      store.take(rowsFrom(made));
    }
    EXPECT_EQ(alive, 1000) << "the source's copies outlive the rows they were made from";
    std::vector<const Counted*> addresses;
    for (const Counted& row : store) addresses.push_back(&row);
    RowStore<Counted> moved = std::move(store);
    EXPECT_TRUE(store.empty());
    ASSERT_EQ(moved.size(), 1000u);
    for (std::size_t i = 0; i < moved.size(); ++i) {
      EXPECT_EQ(&moved[i], addresses[i]);
      EXPECT_EQ(moved[i].text, std::to_string(i));
    }
    moved.clear();
    EXPECT_EQ(alive, 0);
  }
  EXPECT_EQ(alive, 0);
}

// Of equal keys the last stored stays; lookups take views without a temporary string.
TEST(FlatMap, KeepsTheLastOfEqualKeysInKeyOrder) {
  FlatMap<std::string, int> map;
  map.assign({{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}, {"a", 5}});
  std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 5}, {"b", 3}, {"c", 4}}));
  EXPECT_EQ(map.at(std::string_view("b")), 3);
  EXPECT_TRUE(map.contains("c"));
  EXPECT_EQ(map.find("d"), map.end());
  EXPECT_THROW(map.at("d"), std::out_of_range);
  // Entries already in key order keep the last of equal keys too.
  map.assign({{"a", 1}, {"a", 2}, {"b", 3}});
  seen.assign(map.begin(), map.end());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 3}}));
}

// Publishing keys the rows as insert_or_assign into a std::map would: in key order, the later
// of two rows under one key winning, for every kind of key (whole numbers and texts go through
// the shared sort, other keys not). Rows in scrambled order with many repeats make long cycles.
template <class Key, class KeyOf>
void expectKeyedAsInsertOrAssign(KeyOf keyOf) {
  struct Row {
    int key = 0;
    int order = 0;
  };
  std::mt19937 random(7);
  for (int size : {0, 1, 2, 3, 17, 500}) {
    std::vector<Row> given;
    std::map<Key, int> expected;
    for (int i = 0; i < size; ++i) {
      given.push_back({static_cast<int>(random() % (size / 3 + 1)) - size / 6, i});
      expected.insert_or_assign(keyOf(given.back().key), i);
    }
    RowStore<Row> rows;
    FlatMap<Key, const Row*> map;
    collectRows(rowsFrom(given), rows, map, [&](const Row& row) { return keyOf(row.key); });
    std::vector<std::pair<Key, int>> seen;
    for (const auto& [key, row] : map) seen.emplace_back(key, row->order);
    EXPECT_EQ(seen, (std::vector<std::pair<Key, int>>(expected.begin(), expected.end()))) << size;
  }
}

TEST(Publish, KeysRowsInKeyOrderTheLaterWinningForEveryKindOfKey) {
  expectKeyedAsInsertOrAssign<std::int64_t>([](int k) { return std::int64_t{k} << 40; });
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int k = -100; k <= 100; ++k) all.push_back("name " + std::to_string(k));
    return all;
  }();
  expectKeyedAsInsertOrAssign<std::string_view>(
      [](int k) { return std::string_view(names[static_cast<std::size_t>(k + 100)]); });
  expectKeyedAsInsertOrAssign<std::string>([](int k) { return std::to_string(k); });
  expectKeyedAsInsertOrAssign<std::pair<int, int>>([](int k) { return std::pair{k % 3, k}; });
}

TEST(WholeKey, AcceptsOnlyWholeValuesInRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::optional<std::int64_t> key;
  } cases[] = {
      {1001, 1001},
      {1001.0, 1001},
      {-7, -7},
      {0.0, 0},
      {-0.0, 0},
      {1001.5, std::nullopt},
      {std::nan(""), std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
      {1e300, std::nullopt},
      {9223372036854775808.0, std::nullopt},
      {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
      {9223372036854774784.0, 9223372036854774784},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeKey(c.value), c.key) << c.value;
}

TEST(DecimalText, FollowsTheFourteenDigitRule) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1 * 3, "0.3"},
      {12.5, "12.5"},
      {13.0, "13"},
      {1e15, "1e+15"},
      {-0.5, "-0.5"},
      {0.0, "0"},
      {1.0 / 3, "0.33333333333333"},
      {123456789012345.0, "1.2345678901234e+14"},
      {1e-5, "1e-05"},
      {100000000000000.0, "1e+14"},
      {99999999999999.0, "99999999999999"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimalText(c.value), c.text);
}

// The C library's "%.14g" (this test runs in the C locale) is the rule's definition.
TEST(DecimalText, AgreesWithPrintfFourteenG) {
  std::vector<double> values = {
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), -0.0};
  for (int e = -310; e <= 310; ++e) {
    const double p = std::pow(10.0, e);
    for (double m : {1.0, 5.0, 9.99999999999995, 9.999999999999949}) {
      values.push_back(m * p);
      values.push_back(std::nextafter(m * p, 0.0));
      values.push_back(std::nextafter(m * p, HUGE_VAL));
    }
  }
  std::mt19937_64 bits(14);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t b = bits();
    double v;
    std::memcpy(&v, &b, sizeof v);
    values.push_back(v);
    values.push_back(static_cast<double>(static_cast<std::int32_t>(b)) / 1000);
  }
  for (double v : values) {
    char want[64];
    std::snprintf(want, sizeof want, "%.14g", v);
    ASSERT_EQ(decimalText(v), want) << std::hexfloat << v;
  }
}

TEST(CompositeKey, JoinsDecimalTexts) {
  EXPECT_EQ(compositeKey(1001, 0), "1001_0");
  EXPECT_EQ(compositeKey(1001.0, 0.0), "1001_0");
  EXPECT_EQ(compositeKey(1, 2, 1), "1_2_1");
  // Integer parts are written as their decimal texts, also where those take the exponent form.
  for (std::int64_t part : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{99999999999999},
                            std::int64_t{-99999999999999}, std::int64_t{100000000000000},
                            std::int64_t{123456789012345678}}) {
    EXPECT_EQ(compositeKey(part, 3), decimalText(static_cast<double>(part)) + "_3") << part;
  }
  // A part that is not whole makes a key that no whole-number row has, also where 14 digits
  // would write it as a whole number.
  for (double part : {0.5, 3.0000000000000004, 1001.0000000000002, std::nan(""),
                      std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(compositeKey(1001, part), "") << part;
    EXPECT_EQ(compositeKey(part, 0), "") << part;
  }
}

// The lines that forEachLine walks, the lines that linesOf gives, and lineCount agree.
TEST(TextLines, LinesAndTheirCount) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n", {""}},
      {"a\n\n", {"a", ""}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\n", {"a\r", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> walked, given;
    forEachLine(c.text, [&](std::string_view line) { walked.emplace_back(line); });
    for (const std::string_view line : linesOf(c.text)) given.emplace_back(line);
    EXPECT_EQ(walked, c.lines) << c.text;
    EXPECT_EQ(given, c.lines) << c.text;
    EXPECT_EQ(lineCount(c.text), c.lines.size()) << c.text;
  }
}

TEST(PairList, OddLastEntryIsNeverRead) {
  const std::vector<int> list{1, 10, 2, 20, 3};
  EXPECT_EQ(pairCount(list), 2u);
  std::vector<std::pair<int, int>> seen;
  forEachPair(list, [&](int a, int b) { seen.emplace_back(a, b); });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
  EXPECT_EQ(pairCount(std::vector<int>{}), 0u);
}

using Recorder = test::TracebackRecorder;

TEST(GuardedBuild, ReportsTheErrorAndReturns) {
  Recorder rec;
  ScopedClientServices scope(rec);
  EXPECT_TRUE(guardedBuild("Ok", [] {}));
  EXPECT_FALSE(guardedBuild("Bad", [] { throw std::runtime_error("row 3 broke"); }));
  EXPECT_FALSE(guardedBuild("Odd", [] { throw 42; }));
  ASSERT_EQ(rec.tracebacks.size(), 2u);
  EXPECT_EQ(rec.tracebacks[0], "Bad: row 3 broke");
  EXPECT_EQ(rec.tracebacks[1], "Odd: unknown error");
}

TEST(ScopedClientServices, RestoresThePreviousServices) {
  Recorder outer, inner;
  ScopedClientServices a(outer);
  {
    ScopedClientServices b(inner);
    EXPECT_EQ(&client(), &inner);
  }
  EXPECT_EQ(&client(), &outer);
}

}  // namespace
}  // namespace cfg
