// The lint of the girl given-name list: its length and the form of each entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/NameListLint.hpp"

namespace cfg {
namespace embedded {
std::string_view GirlNameConf();
}
namespace {

using test::Entries;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr std::size_t kNames = 2505;

// Collects every problem as a text instead of stopping at the first; an empty result means that
// the list passes. The list is a parameter so that the same checks can run on damaged copies.
std::vector<std::string> girlListProblems(const Entries& list) {
  std::vector<std::string> problems;
  if (list.size() != kNames) {
    problems.push_back(std::to_string(list.size()) + " entries, not " + std::to_string(kNames));
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const auto p = test::givenNameProblem(list[i], 2)) {
      problems.push_back(test::problemAt(i, *p, list[i]));
    }
  }
  const auto more = test::repeats(list);
  problems.insert(problems.end(), more.begin(), more.end());
  // The range covers the whole list. A run is reported at its third name, as with three names in
  // succession that end in the same character.
  const auto grouped = test::groupedRuns(list, 0, list.size());
  problems.insert(problems.end(), grouped.begin(), grouped.end());
  return problems;
}

TEST(GirlNameList, ShippedListHasTheStatedForm) {
  const std::string_view text = embedded::GirlNameConf();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(girlListProblems(test::listEntries(text)), std::vector<std::string>{});
}

TEST(GirlNameList, LintFindsEachFault) {
  const Entries shipped = test::listEntries(embedded::GirlNameConf());
  ASSERT_EQ(shipped.size(), kNames);
  test::expectEachFound(
      shipped,
      {
          {"a repeat", {{2505, shipped[0]}}, "line 2505: repeated"},
          {"one character", {{10, "雪"}}, "line 10: not 2 character(s)"},
          {"three characters", {{10, "雪梅儿"}}, "line 10: not 2 character(s)"},
          {"a full-width letter", {{10, "雪\uFF21"}}, "line 10: not a CJK ideograph"},
          {"outside GBK", {{10, "\u9FD0雪"}}, "line 10: a character outside GBK"},
          {"a grouped run", {{1, "雪鸢"}, {2, "冰鸢"}, {3, "云鸢"}}, "line 3: third in a row"},
      },
      girlListProblems);
  Entries longer = shipped;
  // Replacing entries cannot change the length, so this fault needs an added one: 2505 + 1 = 2506.
  // Contains allows further problems beside it, for instance if the added name is already in the
  // list.
  longer.push_back("雪鸢");
  EXPECT_THAT(girlListProblems(longer), Contains(HasSubstr("2506 entries, not 2505")));
}

}  // namespace
}  // namespace cfg
