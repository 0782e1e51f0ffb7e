// The three quiz banks: ActivityAnswerConf, AnswerConf and JieRiDaTiConf.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/config/ActivityAnswerConf.hpp"
#include "cfgtables/config/AnswerConf.hpp"
#include "cfgtables/config/JieRiDaTiConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

// The first bank takes a number or a text as id and may be called without one. The other two have
// no line for a missing id.
CFG_NUMBER_OR_TEXT_KEY(cfg::ActivityAnswerConf.getDataById(a));
CFG_OPTIONAL_NUMBER_KEY(cfg::ActivityAnswerConf.getDataById(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::AnswerConf.getDataById(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::JieRiDaTiConf.getDataById(a));

// The ids of a bank, which must run from 1 to `last`.
template <class Map>
void expectIdsOneTo(const Map& data, std::int64_t last) {
  // A failed ASSERT leaves only this helper, and the calling test goes on. It also keeps the loop
  // from running over a bank of the wrong size.
  ASSERT_EQ(data.size(), static_cast<std::size_t>(last));
  std::int64_t id = 1;
  for (const auto& [key, row] : data) {
    // This needs a container that iterates in ascending key order. Together with the size check it
    // rules out gaps.
    EXPECT_EQ(key, id++);
    EXPECT_EQ(row->id, key);
  }
}

// The parts are views into the given text, so they are valid only as long as that text is.
// "101|x|1" gives three parts, and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    // For the last part `at` is npos, and substr cuts the oversized length down to the end of the
    // text.
    parts.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

bool isDigits(std::string_view text) {
  // The empty text needs its own test, since a search in it finds no offending character either.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

TEST(QuizBank, RuleQuestionsConvertTheirIdAndFlagOneChoiceOfFour) {
  ActivityAnswerConfTable t;
  t.build();
  expectIdsOneTo(t.data(), 50);
  for (const auto& [id, row] : t.data()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(row->question.ends_with("？"));
    ASSERT_EQ(row->answer.size(), 4u);
    int right = 0;
    for (std::string_view choice : row->answer) {
      // A choice is its text, a bar and a flag. The search runs from the end, so a bar within the
      // text would do no harm.
      const std::size_t bar = choice.rfind('|');
      ASSERT_NE(bar, std::string_view::npos);
      ASSERT_GT(bar, 0u);
      const std::string_view flag = choice.substr(bar + 1);
      EXPECT_TRUE(flag == "0" || flag == "1") << choice;
      // The comparison adds 1 or 0, so after four choices the sum is the number of right answers.
      right += flag == "1";
    }
    EXPECT_EQ(right, 1);
  }
  EXPECT_EQ(t.getDataById("3"), t.getDataById(3));
  EXPECT_NE(t.getDataById(3), nullptr);
  // Spaces around the digits are ignored when a text id is converted.
  EXPECT_EQ(t.getDataById(" 3 "), t.getDataById(3.0));
  EXPECT_EQ(t.getDataById(std::string("50")), t.getDataById(50));
  EXPECT_EQ(t.getDataById("x"), nullptr);
  // "3.5" is a readable number but no id, so it must miss and not fall back to question 3.
  EXPECT_EQ(t.getDataById("3.5"), nullptr);
  EXPECT_EQ(t.getDataById(), nullptr);
  EXPECT_EQ(t.getDataById(51), nullptr);
}

TEST(QuizBank, HeroQuestionsUseOneGroupPerHeroAskedFor) {
  AnswerConfTable t;
  t.build();
  expectIdsOneTo(t.data(), 100);
  std::map<std::string_view, std::string_view> nameOfHero;
  std::set<std::size_t> groupCounts;
  for (const auto& [id, row] : t.data()) {
    SCOPED_TRACE(id);
    const std::string_view desc = row->desc;
    ASSERT_TRUE(desc.starts_with("请找出"));
    // The digit after "请找出" tells how many heroes are asked for. Each of these characters takes
    // three bytes in UTF-8, so "出" starts at byte 6 and the digit stands at byte 9. A character
    // other than 1, 2 or 3 ends up in groupCounts and fails the comparison after the loop.
    const std::size_t asked = static_cast<std::size_t>(desc[desc.find("出") + 3] - '0');
    groupCounts.insert(asked);
    const List<Text>* groups[] = {&row->option_1, &row->option_2, &row->option_3};
    for (std::size_t g = 0; g < 3; ++g) {
      const auto& group = *groups[g];
      if (g >= asked) {
        // An unused group is not an empty list but holds one empty text. With one hero asked for,
        // groups 2 and 3 look like this.
        EXPECT_EQ(group, (std::vector<std::string_view>{""})) << "group " << g + 1;
        continue;
      }
      ASSERT_EQ(group.size(), 3u) << "group " << g + 1;
      int right = 0;
      for (std::string_view choice : group) {
        const auto parts = split(choice, '|');
        ASSERT_EQ(parts.size(), 3u) << choice;
        EXPECT_TRUE(isDigits(parts[0])) << choice;
        const int hero = std::stoi(std::string(parts[0]));
        EXPECT_TRUE((hero >= 101 && hero <= 152) || hero == 1002) << choice;
        EXPECT_TRUE(parts[2] == "0" || parts[2] == "1") << choice;
        right += parts[2] == "1";
        // A hero is shown under one name throughout the bank.
        const auto [known, fresh] = nameOfHero.try_emplace(parts[0], parts[1]);
        // try_emplace leaves an existing entry alone, so known->second is the name seen first and
        // a later different name fails.
        EXPECT_EQ(known->second, parts[1]) << choice;
      }
      EXPECT_EQ(right, 1) << "group " << g + 1;
    }
  }
  // Each group count must occur at least once, so the branch for unused groups is really
  // exercised.
  EXPECT_EQ(groupCounts, (std::set<std::size_t>{1, 2, 3}));
  // This bank does not convert text ids, whereas ActivityAnswerConf finds a question under "3".
  EXPECT_EQ(t.getDataById("1"), nullptr);
  EXPECT_NE(t.getDataById(1), nullptr);
  EXPECT_EQ(t.getDataById(101), nullptr);
}

TEST(QuizBank, RiddlesNameTheKindOfAnswerAndTheNumberOfTheRightOption) {
  JieRiDaTiConfTable t;
  t.build();
  expectIdsOneTo(t.data(), 50);
  const std::set<std::string_view> kinds = {"(打一字)", "(打一成语)", "(打一节气)", "(打一省份)"};
  std::set<std::string_view> seen;
  for (const auto& [id, row] : t.data()) {
    SCOPED_TRACE(id);
    // The hint is the last bracket of the riddle, so an earlier bracket in the text would not be
    // mistaken for it.
    const std::size_t open = row->desc.rfind('(');
    ASSERT_NE(open, std::string_view::npos);
    const std::string_view hint = row->desc.substr(open);
    EXPECT_TRUE(kinds.contains(hint)) << hint;
    seen.insert(hint);
    EXPECT_GE(row->rightOption, 1);
    EXPECT_LE(row->rightOption, 4);
    const std::set<std::string_view> options = {row->option_1, row->option_2, row->option_3,
                                                row->option_4};
    // A set drops duplicates, so four entries mean four different options.
    EXPECT_EQ(options.size(), 4u);
    EXPECT_FALSE(options.contains(""));
    if (hint == "(打一字)") {
      // One Chinese character takes three bytes in UTF-8, so size 3 stands for a single-character
      // answer.
      for (std::string_view option : options) EXPECT_EQ(option.size(), 3u) << option;
    }
  }
  EXPECT_EQ(seen, kinds);
  EXPECT_EQ(t.getDataById(1)->option_3, "告");
  // rightOption counts from 1, so 3 points at option_3, checked just above.
  EXPECT_EQ(t.getDataById(1)->rightOption, 3);
  EXPECT_EQ(t.getDataById("1"), nullptr);
  EXPECT_EQ(t.getDataById(51), nullptr);
}

}  // namespace
}  // namespace cfg
