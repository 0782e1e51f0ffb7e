/*
 * Checks two lookup tables against their shipped rows, then checks what each one keeps when a
 * build throws partway. The suite builds both global tables once and its tests only read them, so
 * row pointers from different calls can be compared directly. The last test uses local tables made
 * from two small rows, which leaves the global ones untouched by the failing builds.
 */
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/MingHunShuXingConf.hpp"
#include "cfgtables/config/MingHunSkillConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(MingHunShuXingConf.getDataByIndex(a));
CFG_NUMBER_KEY(MingHunSkillConf.getDataById(a));

class LifeSouls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MingHunShuXingConf.build();
    MingHunSkillConf.build();
  }
};

TEST_F(LifeSouls, AttributeKinds) {
  const auto& data = MingHunShuXingConf.getData();
  EXPECT_EQ(&data, &MingHunShuXingConf.getData());
  ASSERT_EQ(data.size(), 7u);
  const auto* lq = MingHunShuXingConf.getDataByIndex(13);
  ASSERT_NE(lq, nullptr);
  EXPECT_EQ(lq->name, "灵巧度");
  EXPECT_EQ(lq->paramA, (std::vector<int>{12, 16}));
  EXPECT_EQ(lq->paramC, (std::vector<int>{1, 3}));
  // A key may arrive as a floating-point number: 13.0 finds the row stored under 13, while 12.5
  // below finds nothing.
  EXPECT_EQ(MingHunShuXingConf.getDataByIndex(13.0), lq);
  EXPECT_EQ(data.at(13), lq);
  EXPECT_EQ(MingHunShuXingConf.getDataByIndex(7), nullptr);
  EXPECT_EQ(MingHunShuXingConf.getDataByIndex(12.5), nullptr);
  for (const auto& [index, row] : data) {
    EXPECT_EQ(row->paramB, (std::vector<int>{100, 100})) << index;
    EXPECT_LT(row->paramA[0], row->paramA[1]) << index;
    EXPECT_LT(row->paramC[0], row->paramC[1]) << index;
  }
}

TEST_F(LifeSouls, SkillTiersKeepEmptyListsAndTheDoublePercentSign) {
  const auto& data = MingHunSkillConf.getData();
  EXPECT_EQ(&data, &MingHunSkillConf.getData());
  ASSERT_EQ(data.size(), 6u);
  for (const auto& [id, row] : data) {
    EXPECT_EQ(row->starNum, (std::vector<int>{5, 8, 12, 17, 23, 30})) << id;
    // Six values, as many as starNum holds.
    EXPECT_EQ(row->effectNum_1.size(), 6u) << id;
    EXPECT_TRUE(row->effectNum_3.empty()) << id;
    EXPECT_EQ(row->sign_3, "") << id;
  }
  const auto* yuHun = MingHunSkillConf.getDataById(301860);
  ASSERT_NE(yuHun, nullptr);
  EXPECT_EQ(yuHun->effectNum_1, (std::vector<double>{3, 5.5, 8, 10.5, 13, 15.5}));
  // The sign is two percent characters kept as they stand, not folded into one; the size of 2
  // confirms it.
  EXPECT_EQ(yuHun->sign_1, "%%");
  EXPECT_EQ(yuHun->sign_1.size(), 2u);
  EXPECT_TRUE(yuHun->effectNum_2.empty());
  EXPECT_EQ(yuHun->sign_2, "");
  const auto* faHun = MingHunSkillConf.getDataById(301861.0);
  EXPECT_EQ(faHun->sign_1, "");
  EXPECT_EQ(faHun->effectNum_1, (std::vector<double>{500, 600, 700, 800, 900, 1000}));
  EXPECT_EQ(faHun->sign_2, "%%");
  EXPECT_EQ(MingHunSkillConf.getDataById(301857), nullptr);
  EXPECT_EQ(MingHunSkillConf.getDataById(301860.5), nullptr);
}

// The attribute table publishes only a complete build; the skill table keeps what it stored.
TEST(LifeSoulsFixture, FailedBuildsFollowTheirPublishingStyle) {
  const std::vector<LifeSoulAttributeRow> attributes = {{.index = 6}, {.index = 8}};
  MingHunShuXingConfTable attributeTable;
  // This first build succeeds, so the empty data() further down shows that the failed second build
  // also withdrew the two rows published here.
  attributeTable.build(rowsFrom(std::span(attributes)));
  EXPECT_THROW(attributeTable.build(throwingAt(rowsFrom(std::span(attributes)), 2)),
               std::runtime_error);
  EXPECT_TRUE(attributeTable.data().empty());
  EXPECT_THROW(attributeTable.getDataByIndex(6), TableUnavailable);

  const std::vector<LifeSoulSkillRow> skills = {{.id = 1}, {.id = 2}};
  MingHunSkillConfTable skillTable;
  EXPECT_THROW(skillTable.build(throwingAt(rowsFrom(std::span(skills)), 2)), std::runtime_error);
  // The supply throws in place of the second row, so only the row with id 1 was stored. It stays
  // visible through data(), while getData() refuses because the build never finished.
  ASSERT_EQ(skillTable.data().size(), 1u);
  EXPECT_EQ(skillTable.data().at(1)->id, 1);
  EXPECT_THROW(skillTable.getData(), TableUnavailable);
}

}  // namespace
}  // namespace cfg
