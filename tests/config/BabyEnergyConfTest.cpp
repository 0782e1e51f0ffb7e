/*
 * Checks three shipped tables that are read by whole-number keys: five element rows, five study
 * subjects and four study grades. The tables are shared objects, built once for the suite and
 * afterwards only read by the tests. The subject test also reads the ability table, because each
 * subject's text must agree with the attribute found under the same number.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/BabyEnergyConf.hpp"
#include "cfgtables/config/BabyLearnConf.hpp"
#include "cfgtables/config/BabyLearnLevelConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(BabyEnergyConf.getInfo(a));
CFG_NUMBER_KEY(BabyLearnConf.getInfo(a));
CFG_NUMBER_KEY(BabyLearnLevelConf.getInfo(a));

class Babies : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. AbilityKeysConf has to be built here too, since
  // the study subject test looks up attributes in it.
  static void SetUpTestSuite() {
    AbilityKeysConf.build();
    BabyEnergyConf.build();
    BabyLearnConf.build();
    BabyLearnLevelConf.build();
  }
};

TEST_F(Babies, ElementFocuses) {
  const std::string_view names[] = {"金", "木", "水", "火", "土"};
  ASSERT_EQ(BabyEnergyConf.data().size(), 5u);
  for (int id = 1; id <= 5; ++id) {
    const auto* row = BabyEnergyConf.getInfo(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->name, names[id - 1]);
    EXPECT_EQ(row->icon, 5121 + id);
    // Two lines: the heading, then the random items as name*count joined by "、".
    const std::string_view heading = "【专精效果】：\n宝贝制造时，随机获得：";
    ASSERT_EQ(row->desc.substr(0, heading.size()), heading) << id;
    // The heading already holds one line break, so equal first and last positions mean that no
    // item brings in another.
    EXPECT_EQ(row->desc.find('\n'), row->desc.rfind('\n')) << id;
    // Takes one item per pass: "a*2、b*13" gives "a*2", then "b*13". For the last item find returns
    // npos, so substr takes all that is left and the remainder becomes empty, which ends the loop.
    for (std::string_view items = row->desc.substr(heading.size()); !items.empty();) {
      const auto end = items.find("、");
      const std::string_view item = items.substr(0, end);
      const auto star = item.find('*');
      ASSERT_NE(star, std::string_view::npos) << item;
      EXPECT_GT(star, 0u) << item;
      EXPECT_EQ(item.find_first_not_of("0123456789", star + 1), std::string_view::npos) << item;
      // The digit search above also returns npos when nothing follows the star, so "a*" would pass
      // it; this check demands at least one digit.
      EXPECT_LT(star + 1, item.size()) << item;
      items =
          end == std::string_view::npos ? "" : items.substr(end + std::string_view("、").size());
    }
  }
  EXPECT_EQ(BabyEnergyConf.getInfo(0), nullptr);
  EXPECT_EQ(BabyEnergyConf.getInfo(6), nullptr);
}

TEST_F(Babies, StudySubjectsRaiseTheAptitudeOfTheirAttribute) {
  const auto* fencing = BabyLearnConf.getInfo(0);  // key 0 is a real key
  ASSERT_NE(fencing, nullptr);
  EXPECT_EQ(fencing->name, "击剑");
  ASSERT_EQ(BabyLearnConf.data().size(), 5u);
  for (const auto& [id, row] : BabyLearnConf.data()) {
    // The subject's own key serves as the attribute index, so a subject moved to another key would
    // be compared with another attribute's name.
    const auto* attribute = AbilityKeysConf.getTbDataByIndex(static_cast<double>(id));
    ASSERT_NE(attribute, nullptr) << id;
    EXPECT_EQ(attribute->abilityType, 1) << id;  // a primary attribute
    EXPECT_EQ(row->desc, "提升宝贝的" + std::string(attribute->name) + "资质") << id;
  }
  EXPECT_EQ(BabyLearnConf.getInfo(4)->name, "棋弈");
  EXPECT_EQ(BabyLearnConf.getInfo(5), nullptr);
}

TEST_F(Babies, StudyGrades) {
  const std::string_view names[] = {"初级", "中级", "高级", "大师"};
  ASSERT_EQ(BabyLearnLevelConf.data().size(), 4u);
  for (int id = 1; id <= 4; ++id) {
    const auto* row = BabyLearnLevelConf.getInfo(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->name, names[id - 1]);
    EXPECT_EQ(row->count, 5);
    // The value runs one ahead of the grade: 2 for grade 1, up to 5 for grade 4.
    EXPECT_EQ(row->ts, id + 1);
  }
  EXPECT_EQ(BabyLearnLevelConf.getInfo(0), nullptr);
  EXPECT_EQ(BabyLearnLevelConf.getInfo(5), nullptr);
}

}  // namespace
}  // namespace cfg
