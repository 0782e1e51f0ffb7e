#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/FirstNameConf.hpp"
#include "cfgtables/config/NameFiltersConf.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::NameFiltersConf.checkFilterByWord(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::NameFiltersConf.getWordByIndex(a));
CFG_OPTIONAL_NUMBER_KEY(cfg::NameFiltersConf.getWordByIndex(a));

// A table over a fixture list; the list must outlive the table's build.
struct Fixture {
  explicit Fixture(const std::vector<std::string>& list) {
    table.build(rowsFrom(std::span<const std::string>(list)));
  }
  NameFiltersConfTable table;
};

struct Case {
  const char* text;
  std::size_t index;  // 0: no entry found
};

// Checks every case against a table built from `list`: the position, and the entry as stored.
void expectHits(const std::vector<std::string>& list, std::span<const Case> cases) {
  test::RecordingServices services;
  ScopedClientServices scoped(services);
  const Fixture fixture(list);
  const NameFiltersConfTable& table = fixture.table;
  for (const Case& c : cases) {
    const auto hit = table.checkFilterByWord(c.text);
    EXPECT_EQ(hit.index, c.index) << c.text;
    EXPECT_EQ(hit.word, c.index ? std::optional(table.data()[c.index - 1]) : std::nullopt)
        << c.text;
    // The walk over every entry gives the same answer.
    const auto all = table.checkFilterByWordReference(c.text);
    EXPECT_EQ(all.index, hit.index) << c.text;
    EXPECT_EQ(all.word, hit.word) << c.text;
  }
  // The check only reports: no notice, no log line.
  EXPECT_TRUE(services.notices.empty());
  EXPECT_TRUE(services.logs.empty());
}

TEST(NameCheck, HyphenAndPlaceholder) {
  const std::vector<std::string> list = {"私-服", "a-b-c", "卖.国"};
  const Case cases[] = {
      {"这是私-服吗", 1}, {"私#服", 1},  // a "#" stands where the entry has a hyphen
      {"私—服", 0},                      // an em dash is no hyphen
      {"私－服", 0},                     // nor is a full-width one
      {"私_服", 0},       {"a#b-c", 2}, {"a-b", 0},
      {"卖-国", 3},  // "." meets the one-byte placeholder
      {"卖#国", 3},       {"卖x国", 3}, {"卖国", 0},
      {"卖中国", 0},  // "." is one byte, never a whole ideograph
      {"#", 0},           {"-", 0},     {"", 0},
  };
  expectHits(list, cases);
  // The entry is returned as stored, hyphen and all.
  EXPECT_EQ(*Fixture(list).table.checkFilterByWord("私#服").word, "私-服");
}

TEST(NameCheck, FirstEntryInListOrderWins) {
  const std::vector<std::string> list = {"外挂", "挂机", "外挂机", "机"};
  const Case cases[] = {
      {"挂机外挂", 1},  // the lower position wins, wherever it stands in the name
      {"外挂机", 1},    // the longer entry is shadowed by one within it
      {"挂机", 2},     {"机器人", 4}, {"外星人", 0},
  };
  expectHits(list, cases);
}

TEST(NameCheck, LetterCaseAndWidthAreCompared) {
  const std::vector<std::string> list = {"GM", "gm", "Gm", "gM", "vip", "法輪功"};
  const Case cases[] = {
      {"官方GM", 1}, {"gm01", 2}, {"Gm", 3},     {"gM", 4},     {"VIP", 0},
      {"Vip", 0},    {"ＧＭ", 0}, {"法輪功", 6}, {"法轮功", 0},
  };
  expectHits(list, cases);
}

TEST(NameCheck, MarksActOnTheLastByteBeforeThem) {
  const std::vector<std::string> list = {"色?情", "赌*博", "轮+子", "法轮?", "*李*洪*志*"};
  const Case cases[] = {
      {"色情", 1},   // the ideographs side by side
      {"色?情", 0},  // not the entry as written
      {"赌博", 2},
      {"赌*博", 0},
      {"轮子", 3},
      {"轮+子", 0},
      {"法轮", 4},  // the last ideograph may be any of the 64 that share its first
                    // two bytes
      {"法轭", 4},
      {"法", 0},
      {"*李洪志", 5},  // a leading "*" is a literal asterisk
      {"*李洪忆", 5},
      {"李洪志", 0},
      {"*李*洪*志*", 0},
  };
  expectHits(list, cases);
}

TEST(NameCheck, ParenthesesMatchNothingOfTheirOwn) {
  const std::vector<std::string> list = {"法(轮)功", "星岛日报(美国)", "星岛日报"};
  const Case cases[] = {
      {"法轮功", 1},
      {"法(轮)功", 0},
      {"星岛日报美国", 2},
      {"星岛日报(美国)", 3},  // written as listed, it is found by a later entry
  };
  expectHits(list, cases);
}

TEST(NameCheck, PercentQuoteAndAtSign) {
  const std::vector<std::string> list = {"%", "\"", "@"};
  const Case cases[] = {
      {"百分百%", 1}, {"%%", 1}, {"say\"hi", 2}, {"me@home", 3}, {"百分百", 0},
  };
  expectHits(list, cases);
  EXPECT_EQ(*Fixture(list).table.checkFilterByWord("50%").word, "%");  // as stored, not "%%"
}

// A group that is never closed: the entry counts as found when the rest of it matches, as in
// the player text filter; an entry malformed in another way counts as not found. Either way the
// walk goes on and no fault reaches the caller.
TEST(NameCheck, MalformedEntriesGiveAnAnswer) {
  const std::vector<std::string> list = {"银甲(守卫）", "外%", "[挂", "挂)", "外挂", "卫(兵"};
  // Without another pattern character, ")" is a plain byte: "挂)" is found as written.
  const Case cases[] = {
      {"银甲守卫）", 1}, {"银甲(守卫）", 0}, {"外挂", 5}, {"挂)", 4},
      {"卫兵", 6},       {"卫(兵", 0},       {"[挂", 0},
  };
  expectHits(list, cases);
  // The same list in the player text filter gives the same answers.
  FilterFontConfTable filter;
  filter.build(rowsFrom(std::span<const std::string>(list)));
  const Fixture names(list);
  for (const char* text : {"银甲守卫）", "银甲(守卫）", "外挂", "挂)", "卫兵", "卫(兵", "[挂"}) {
    EXPECT_EQ(names.table.checkFilterByWord(text).index, filter.checkFilterByWord(text).index)
        << text;
  }
}

TEST(NameCheck, NumbersAreCheckedAsTheirDecimalText) {
  const std::vector<std::string> list = {"89", "1e+", "-5", "2.5"};
  const Fixture fixture(list);
  const NameFiltersConfTable& table = fixture.table;
  EXPECT_EQ(table.checkFilterByWord(8964).index, 1u);
  EXPECT_EQ(table.checkFilterByWord(8964.0).index, 1u);
  EXPECT_EQ(table.checkFilterByWord(1e15).index, 2u);  // "1e+15"
  EXPECT_EQ(table.checkFilterByWord(-5).index, 3u);    // "-5", its hyphen a placeholder too
  EXPECT_EQ(table.checkFilterByWord(2.5).index, 4u);
  EXPECT_EQ(table.checkFilterByWord(3).index, 0u);
  EXPECT_EQ(table.checkFilterByWord(std::numeric_limits<double>::quiet_NaN()).index, 0u);
}

TEST(NameCheck, NoTextAtAllFindsNoEntry) {
  // "a*" is found in every text, the empty one included.
  const std::vector<std::string> list = {"外挂", "a*"};
  const Fixture fixture(list);
  const NameFiltersConfTable& table = fixture.table;
  ASSERT_EQ(table.checkFilterByWord("").index, 2u);
  const auto hit = table.checkFilterByWord();
  EXPECT_EQ(hit.word, std::nullopt);
  EXPECT_EQ(hit.index, 0u);
}

TEST(NameCheck, ListAndPositions) {
  const std::vector<std::string> list = {"外挂", "挂机", "私-服"};
  const Fixture fixture(list);
  const NameFiltersConfTable& table = fixture.table;
  EXPECT_EQ(&table.getData(), &table.data());
  EXPECT_EQ(table.getData(), list);
  EXPECT_EQ(table.getWordByIndex(1), table.data()[0]);
  EXPECT_EQ(table.getWordByIndex(3.0), table.data()[2]);
  for (double bad : {0.0, 4.0, 1.5, -1.0, std::nan("")})
    EXPECT_EQ(table.getWordByIndex(bad), std::nullopt) << bad;
  // A position is never converted: a text, even of digits, and no index give nothing.
  EXPECT_EQ(table.getWordByIndex("1"), std::nullopt);
  EXPECT_EQ(table.getWordByIndex(std::string("2")), std::nullopt);
  EXPECT_EQ(table.getWordByIndex(), std::nullopt);
  EXPECT_EQ(table.getWordByIndex(std::nullopt), std::nullopt);
}

TEST(NameCheck, FailedBuildKeepsEntriesAndNoOperations) {
  test::RecordingServices services;
  ScopedClientServices scoped(services);
  const std::vector<std::string> list = {"外挂", "挂机", "私-服"};
  NameFiltersConfTable table;
  EXPECT_FALSE(guardedBuild("NameFiltersConf", [&] {
    table.build(throwingAt(rowsFrom(std::span<const std::string>(list)), 3));
  }));
  EXPECT_EQ(services.tracebacks.size(), 1u);
  EXPECT_EQ(table.data(), (std::vector<std::string>{"外挂", "挂机"}));
  EXPECT_THROW(table.getData(), TableUnavailable);
  EXPECT_THROW(table.checkFilterByWord("外挂"), TableUnavailable);
  EXPECT_THROW(table.checkFilterByWord(), TableUnavailable);
  EXPECT_THROW(table.getWordByIndex(1), TableUnavailable);
  EXPECT_THROW(table.getWordByIndex("1"), TableUnavailable);
}

// ---------------------------------------------------------------------------------------------
// The shipped list.

class ShippedNameList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { NameFiltersConf.build(); }
};

TEST_F(ShippedNameList, StatedCases) {
  const auto& list = NameFiltersConf.getData();
  ASSERT_EQ(list.size(), 2925u);
  EXPECT_EQ(NameFiltersConf.getWordByIndex(2925), list.back());
  EXPECT_EQ(NameFiltersConf.getWordByIndex(2926), std::nullopt);
  const Case cases[] = {
      {"毛泽东", 1},
      {"100%", 2644},
      {"say\"hi", 2645},
      {"me@home", 2925},
      {"GM", 2913},
      {"gm", 2914},
      {"Gm", 2915},
      {"gM", 2916},
      {"法輪功", 998},  // written in traditional characters, found by a traditional entry
      {"龙宫守卫", 0},  // a word listed in traditional characters only
      {"紐約時報", 0},  // a word listed in simplified characters only
      {"台独", 186},
      {"台,独", 0},  // a separator that no variant of the word holds
      {"私#服", 2448},
      {"卖-国", 2293},
      {"林彬", 2250},  // "林彪*": the last ideograph in any of its 64 forms
      {"*李洪忆", 1963},
      {"星岛日报(美国)", 2740},
      {"世界日报纽约", 2683},
      {"夜空中的星", 0},
      {"", 0},
  };
  for (const Case& c : cases) {
    const auto hit = NameFiltersConf.checkFilterByWord(c.text);
    EXPECT_EQ(hit.index, c.index) << c.text;
    EXPECT_EQ(hit.word, c.index ? std::optional<std::string_view>(list[c.index - 1]) : std::nullopt)
        << c.text;
  }
  // One ASCII character of any kind between the two ideographs of the date at 2265.
  for (char c = ' '; c <= '~'; ++c) {
    const std::string name = std::string("六") + c + "四";
    EXPECT_EQ(NameFiltersConf.checkFilterByWord(name).index, 2265u) << name;
  }
  // No entry matches the text of a number.
  for (double n : {0.0, 8964.0, 1989.64, -64.0, 1e20, 1e-7})
    EXPECT_EQ(NameFiltersConf.checkFilterByWord(n).index, 0u) << n;
}

// The parts from which the client makes a name can spell a listed word only across their join:
// each part alone passes, the whole name does not.
TEST_F(ShippedNameList, AComposedNameIsCheckedWhole) {
  FirstNameConf.build();
  BoyNameConf.build();
  const std::string_view surname = FirstNameConf.getData().front();
  const auto& given = BoyNameConf.getData();
  ASSERT_EQ(surname, "李");
  ASSERT_NE(std::find(given.begin(), given.end(), "鹏"), given.end());
  EXPECT_EQ(NameFiltersConf.checkFilterByWord(surname).index, 0u);
  EXPECT_EQ(NameFiltersConf.checkFilterByWord("鹏").index, 0u);
  const auto hit = NameFiltersConf.checkFilterByWord(std::string(surname) + "鹏");
  ASSERT_NE(hit.word, std::nullopt);
  EXPECT_EQ(*hit.word, "李鹏");
}

}  // namespace
}  // namespace cfg
