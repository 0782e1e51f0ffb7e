// The lint of the boy given-name list: its two segments, the form of each entry, and the
// one-character segment derived from the two-character names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/NameListLint.hpp"

namespace cfg {
namespace embedded {
std::string_view BoyNameConf();
}
namespace {

using test::Entries;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr std::size_t kNames = 1414;      // two-character names, positions 1 to 1,414
constexpr std::size_t kCharacters = 556;  // their characters, positions 1,415 to 1,970

// The characters of `names`, each once: those that stand second, in the order in which they
// first stand second; then those that only ever stand first, in the order of the first name
// that each begins (scripts/gen-boy-name-chars writes the same).
std::vector<std::string_view> characterInventory(const Entries& names) {
  std::vector<std::string_view> inventory;
  std::set<std::string_view> listed;
  for (std::size_t place : {1, 0}) {
    for (std::string_view name : names) {
      const auto c = test::characters(name);
      if (c.size() != 2) continue;
      if (place == 0 && listed.contains(c[0])) continue;
      if (listed.insert(c[place]).second) inventory.push_back(c[place]);
    }
  }
  return inventory;
}

std::vector<std::string> boyListProblems(const Entries& list) {
  std::vector<std::string> problems;
  if (list.size() != kNames + kCharacters) {
    problems.push_back(std::to_string(list.size()) + " entries, not " +
                       std::to_string(kNames + kCharacters));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const auto p = test::givenNameProblem(list[i], i < kNames ? 2 : 1)) {
      problems.push_back(test::problemAt(i, *p, list[i]));
    }
  }
  const auto more = test::repeats(list);
  problems.insert(problems.end(), more.begin(), more.end());
  const std::size_t namesEnd = std::min(kNames, list.size());
  const auto grouped = test::groupedRuns(list, 0, namesEnd);
  problems.insert(problems.end(), grouped.begin(), grouped.end());

  const Entries names(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(namesEnd));
  const auto inventory = characterInventory(names);
  if (inventory.size() != kCharacters) {
    problems.push_back("the names use " + std::to_string(inventory.size()) + " characters, not " +
                       std::to_string(kCharacters));
  }
  for (std::size_t k = 0; k < inventory.size() && namesEnd + k < list.size(); ++k) {
    if (list[namesEnd + k] != inventory[k]) {
      problems.push_back(test::problemAt(
          namesEnd + k, "the derivation gives " + std::string(inventory[k]) + " here",
          list[namesEnd + k]));
      break;  // every later position follows from this one
    }
  }
  return problems;
}

TEST(BoyNameList, ShippedListHasTheStatedForm) {
  const std::string_view text = embedded::BoyNameConf();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(boyListProblems(test::listEntries(text)), std::vector<std::string>{});
}

TEST(BoyNameList, LintFindsEachFault) {
  const Entries shipped = test::listEntries(embedded::BoyNameConf());
  ASSERT_EQ(shipped.size(), kNames + kCharacters);
  // Three names that the list does not hold, all beginning with one character.
  const std::set<std::string_view> held(shipped.begin(), shipped.end());
  for (std::string_view name : {"浩琨", "浩琰", "浩珩"}) ASSERT_FALSE(held.contains(name)) << name;

  test::expectEachFound(
      shipped,
      {
          {"swapped characters",
           {{kNames + 1, shipped[kNames + 1]}, {kNames + 2, shipped[kNames]}},
           "line 1415: the derivation gives"},
          {"a repeat", {{5, shipped[5]}}, "line 6: repeated"},
          {"a one-character name", {{1, shipped[kNames]}}, "line 1: not 2 character(s) of 3 bytes"},
          {"a two-character entry among the characters",
           {{kNames + 4, shipped[0]}},
           "line 1418: not 1 character(s)"},
          {"a space", {{8, "浩 然"}}, "line 8: not 2 character(s)"},
          {"a carriage return", {{8, "浩然\r"}}, "line 8: not 2 character(s)"},
          {"ASCII", {{8, "ab"}}, "line 8: not 2 character(s)"},
          {"not an ideograph", {{8, "\u3007\u3007"}}, "line 8: not a CJK ideograph"},
          {"outside GBK", {{8, "浩\u9FCF"}}, "line 8: a character outside GBK"},
          {"broken UTF-8", {{8, "\xE6\xB5\xE7\x84\xB6\xB6"}}, "line 8: not UTF-8"},
          {"a grouped run", {{1, "浩琨"}, {2, "浩琰"}, {3, "浩珩"}}, "line 3: third in a row"},
      },
      boyListProblems);
  Entries shorter = shipped;
  shorter.pop_back();
  EXPECT_THAT(boyListProblems(shorter), Contains(HasSubstr("1969 entries, not 1970")));
  Entries fewerNames(shipped.begin() + 1, shipped.end());
  EXPECT_THAT(boyListProblems(fewerNames), Contains(HasSubstr("line 1414: not 2 character(s)")));
}

TEST(BoyNameList, TheInventoryPutsSecondsFirstThenCharactersThatOnlyBegin) {
  const Entries names = {"浩然", "子轩", "浩宇", "宇轩", "文浩", "子墨"};
  EXPECT_EQ(characterInventory(names),
            (std::vector<std::string_view>{"然", "轩", "宇", "浩", "墨", "子", "文"}));
}

}  // namespace
}  // namespace cfg
