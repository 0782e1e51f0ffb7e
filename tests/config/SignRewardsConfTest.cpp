/*
 * Checks the sign-in rewards: the calendar of rows, the month lists with their cache, the lookup
 * of one day and the help text. getMonthData selects the rows of a month on first use and keeps
 * the list under the argument it was given, while getDataById must leave that cache untouched.
 * Each fixture test starts with a fresh build and thus an empty cache, so the cache counts in a
 * test come from its own calls. The lists point into data(), which is why a rebuild has to empty
 * the cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/config/SignRewardsConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::SignRewardsConf.getMonthData(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::SignRewardsConf.getDataById(a, 1));
CFG_NUMBER_OR_TEXT_KEY(cfg::SignRewardsConf.getDataById(1, a));
CFG_NUMBER_OR_TEXT_KEY(cfg::SignRewardsConf.getDataById(a, "1"));
CFG_NUMBER_OR_TEXT_KEY(cfg::SignRewardsConf.getDataById("1", a));
CFG_OPTIONAL_NUMBER_KEY(cfg::SignRewardsConf.getDataById(a, 1));
CFG_OPTIONAL_NUMBER_KEY(cfg::SignRewardsConf.getDataById(1, a));
CFG_OPTIONAL_NUMBER_KEY(cfg::SignRewardsConf.getDataById(a, "1"));
CFG_OPTIONAL_NUMBER_KEY(cfg::SignRewardsConf.getDataById("1", a));

using Row = SignRewardsConfTable::Row;
using MonthList = SignRewardsConfTable::MonthList;

// The set drops repeated days and sorts them, so its size counts distinct days and its last
// element is the latest day.
std::set<int> days(const MonthList& list) {
  std::set<int> out;
  for (const Row* row : list) out.insert(row->day);
  return out;
}

class SignRewards : public ::testing::Test {
 protected:
  void SetUp() override { t.build(); }
  // Number and text arguments are cached in separate maps, and a full count needs both.
  std::size_t cached() const { return t.monData().numbers.size() + t.monData().texts.size(); }
  SignRewardsConfTable t;
};

TEST_F(SignRewards, OneRowPerDayOfALeapYearWithTheRewardOfItsDayNumber) {
  ASSERT_EQ(t.data().size(), 366u);
  // February has 29 days here, which brings the sum to 366, the number of rows.
  const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::size_t at = 0;
  std::map<int, std::pair<int, int>> rewardOfDay;
  std::map<int, int> rowsOfItem;
  for (int mon = 1; mon <= 12; ++mon) {
    // `at` is not reset between months, so the rows must lie in calendar order without a gap.
    for (int day = 1; day <= lengths[mon - 1]; ++day, ++at) {
      const Row& row = t.data()[at];
      ASSERT_EQ(row.mon, mon);
      ASSERT_EQ(row.day, day);
      EXPECT_EQ(row.vip, 0);
      // January has all 31 days and therefore fixes the reward of every day number. Later months
      // insert nothing and are compared with it.
      const auto [it, first] = rewardOfDay.try_emplace(day, row.itemid, row.count);
      if (!first) {
        EXPECT_EQ(it->second, std::pair(row.itemid, row.count)) << mon << "/" << day;
      }
      ++rowsOfItem[row.itemid];
    }
  }
  // Money every fifth day from day 1, rising; the other days give other items.
  int money = 0;
  for (const auto& [day, reward] : rewardOfDay) {
    // A remainder of 1 picks days 1, 6, 11, 16, 21, 26 and 31.
    EXPECT_EQ(reward.first == 10000, day % 5 == 1) << day;
    if (reward.first == 10000) {
      EXPECT_GT(reward.second, money) << day;
      money = reward.second;
    }
  }
  for (const auto& [item, n] : rowsOfItem) {
    // Item 10000 has six days in all twelve months plus day 31 in seven, 72 + 7 = 79. Item 604
    // belongs to day 30, which February lacks, hence 11. The count of 12 means that each other
    // item serves a single day number.
    EXPECT_EQ(n, item == 10000 ? 79 : item == 604 ? 11 : 12) << item;
  }
}

TEST_F(SignRewards, MonthListsAreCachedUnderTheArgumentAsGiven) {
  // This reference is used again after further months are cached, so adding an entry must not move
  // the existing lists.
  const MonthList& january = t.getMonthData(1);
  EXPECT_EQ(days(january).size(), 31u);
  EXPECT_EQ(*days(january).rbegin(), 31);
  EXPECT_EQ(t.getMonthData(2).size(), 29u);
  EXPECT_EQ(days(t.getMonthData(4)).size(), 30u);
  // January comes first in data(), so day 1 is element 0. Comparing addresses shows that the list
  // refers to the table's rows and holds no copies.
  for (const Row* row : january) EXPECT_EQ(row, &t.data()[static_cast<std::size_t>(row->day - 1)]);

  EXPECT_EQ(&t.getMonthData(1), &january);
  EXPECT_EQ(&t.getMonthData(1.0), &january);  // one number, one entry
  const MonthList& text = t.getMonthData("1");
  EXPECT_NE(&text, &january);  // a text is an entry of its own, with the same rows
  // The multisets compare which rows are listed and how often, but not their order.
  EXPECT_EQ(std::multiset<const Row*>(text.begin(), text.end()),
            std::multiset<const Row*>(january.begin(), january.end()));
  EXPECT_EQ(&t.getMonthData("1"), &text);
  // " 1" means the same month as "1" but is cached under its exact spelling, so it gets a list of
  // its own.
  EXPECT_NE(&t.getMonthData(" 1"), &text);
  EXPECT_EQ(t.getMonthData(" 1").size(), 31u);
  // The repeated 1 and the 1.0 add nothing to the count.
  EXPECT_EQ(t.monData().numbers.size(), 3u);  // 1, 2, 4
  EXPECT_EQ(t.monData().texts.size(), 2u);    // "1", " 1"
}

TEST_F(SignRewards, AMonthThatMatchesNothingIsCachedEmptyAndNoMonthOrNaNStoresNothing) {
  // The calls run while the array is being filled, all before the first check. A pointer taken
  // early must therefore survive the entries added after it.
  struct Case {
    const char* call;
    const MonthList* first;
    const MonthList* again;
  } stored[] = {
      {"13", &t.getMonthData(13), &t.getMonthData(13)},
      {"0", &t.getMonthData(0), &t.getMonthData(0)},
      {"1.5", &t.getMonthData(1.5), &t.getMonthData(1.5)},
      {"\"x\"", &t.getMonthData("x"), &t.getMonthData("x")},
      {"\"\"", &t.getMonthData(""), &t.getMonthData("")},
  };
  for (const Case& c : stored) {
    EXPECT_TRUE(c.first->empty()) << c.call;
    EXPECT_EQ(c.first, c.again) << c.call;
  }
  // Five arguments leave five entries although each was asked for twice: three numbers and two
  // texts.
  EXPECT_EQ(cached(), std::size(stored));

  EXPECT_TRUE(t.getMonthData().empty());
  // NaN does not equal itself, so an entry stored under it could not be found again and each call
  // would add another.
  EXPECT_TRUE(t.getMonthData(std::nan("")).empty());
  EXPECT_EQ(cached(), std::size(stored));
}

TEST_F(SignRewards, DayLookupsConvertBothArgumentsAndLeaveTheCacheAlone) {
  // The lookups run while the array is being filled; the loop only compares their results.
  struct Case {
    const char* call;
    const Row* got;
    int itemid, count;  // 0: no row
  } cases[] = {
      {"(2, 30)", t.getDataById(2, 30), 0, 0},
      {"(2, 29)", t.getDataById(2, 29), 10033, 1},
      {"(\"12\", \"31\")", t.getDataById("12", "31"), 10000, 5000000},
      {"(1, \"2\")", t.getDataById(1, "2"), 60068, 5},
      {"(\"7\", 31.0)", t.getDataById("7", 31.0), 10000, 5000000},
      {"(1, \"x\")", t.getDataById(1, "x"), 0, 0},
      {"(1, 1.5)", t.getDataById(1, 1.5), 0, 0},
      {"(13, 1)", t.getDataById(13, 1), 0, 0},
      {"(NaN, 1)", t.getDataById(std::nan(""), 1), 0, 0},
      // Without a month or a day: no row, not the first day or the first month.
      {"()", t.getDataById(), 0, 0},
      {"(1)", t.getDataById(1), 0, 0},
      {"(\"1\")", t.getDataById("1"), 0, 0},
      {"(nullopt, 1)", t.getDataById(std::nullopt, 1), 0, 0},
      {"(nullopt, \"1\")", t.getDataById(std::nullopt, "1"), 0, 0},
      {"(1, nullopt)", t.getDataById(1, std::nullopt), 0, 0},
  };
  for (const Case& c : cases) {
    // An itemid of 0 marks a case that must find no row, and its count is then not read.
    if (c.itemid == 0) {
      EXPECT_EQ(c.got, nullptr) << c.call;
      continue;
    }
    ASSERT_NE(c.got, nullptr) << c.call;
    EXPECT_EQ(c.got->itemid, c.itemid) << c.call;
    EXPECT_EQ(c.got->count, c.count) << c.call;
  }
  // March 3 follows 31 + 29 days and two more, so it is element 62.
  EXPECT_EQ(t.getDataById(3, 3), &t.data()[31 + 29 + 2]);
  EXPECT_EQ(cached(), 0u);
}

TEST_F(SignRewards, ABuildEmptiesTheMonthCache) {
  t.getMonthData(1);
  t.getMonthData("2");
  // The cached lists point at rows of the previous build, so keeping them would leave pointers to
  // rows that are no longer the table's.
  t.build();
  // The count has to be taken before the next line, whose getMonthData call fills the cache again.
  EXPECT_EQ(cached(), 0u);
  EXPECT_EQ(t.getMonthData(1).front(), &t.data()[0]);
}

TEST(SignRewardsConf, HelpTextHasThreeParagraphsTheSecondOfTwoLinesTheThirdANote) {
  const std::string_view des = SignRewardsConfTable::des;
  std::vector<std::string_view> paragraphs;
  for (std::size_t from = 0;;) {
    const std::size_t at = des.find("\n\n", from);
    // For the last paragraph `at` is npos and substr stops at the end of the text. The paragraph
    // is stored before the break, so it is not lost.
    paragraphs.push_back(des.substr(from, at - from));
    if (at == std::string_view::npos) break;
    from = at + 2;
  }
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs[0].find('\n'), std::string_view::npos);
  // One line break inside the paragraph means two lines.
  EXPECT_EQ(std::count(paragraphs[1].begin(), paragraphs[1].end(), '\n'), 1);
  EXPECT_TRUE(paragraphs[2].starts_with("注："));
  EXPECT_NE(paragraphs[2].find("06:00"), std::string_view::npos);
}

}  // namespace
}  // namespace cfg
