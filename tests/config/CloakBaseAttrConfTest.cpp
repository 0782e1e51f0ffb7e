/*
 * Checks three appearance tables: the attribute ranges of cloaks, the sprite outfits and the glory
 * appearances. The shared tables are built once for the suite and then only read. Besides the
 * values, the tests cover which keys exist and whether the getters hand out the stored objects
 * themselves.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "cfgtables/config/CloakBaseAttrConf.hpp"
#include "cfgtables/config/JiYinGuangHuiConf.hpp"
#include "cfgtables/config/JingLingShiZhuangConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(CloakBaseAttrConf.getInfo(a));
CFG_NUMBER_KEY(JingLingShiZhuangConf.getInfo(a));
CFG_NUMBER_KEY(JiYinGuangHuiConf.getDataById(a));

class Appearances : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CloakBaseAttrConf.build();
    JingLingShiZhuangConf.build();
    JiYinGuangHuiConf.build();
  }
};

TEST_F(Appearances, CloakRanges) {
  const std::string_view names[] = {"力量", "体力", "敏捷", "耐力", "心力"};
  ASSERT_EQ(CloakBaseAttrConf.data().size(), 5u);
  // Keys run from 0 to 4, so 0 finds a real row here, unlike in the two other tables. The key must
  // also agree with the row's attkey.
  for (int key = 0; key < 5; ++key) {
    const auto* row = CloakBaseAttrConf.getInfo(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(row->attkey, key);
    EXPECT_EQ(row->name, names[key]);
    EXPECT_EQ(row->mmin, 10);
    EXPECT_EQ(row->mmax, 25);
    EXPECT_EQ(row->mstep, 1);
  }
  EXPECT_EQ(CloakBaseAttrConf.getInfo(0.0), CloakBaseAttrConf.getInfo(0));
  EXPECT_EQ(CloakBaseAttrConf.getInfo(5), nullptr);
  EXPECT_EQ(CloakBaseAttrConf.getInfo(0.5), nullptr);
}

TEST_F(Appearances, SpriteOutfits) {
  ASSERT_EQ(JingLingShiZhuangConf.data().size(), 5u);
  const auto* rabbit = JingLingShiZhuangConf.getInfo(3);
  ASSERT_NE(rabbit, nullptr);
  EXPECT_EQ(rabbit->name, "兔子精灵");
  EXPECT_EQ(rabbit->icon, (std::vector<int>{61002}));
  EXPECT_EQ(rabbit->body, (std::vector<int>{61004}));
  EXPECT_EQ(rabbit->unlockid, (std::vector<int>{33713}));
  EXPECT_EQ(rabbit->attr, (std::vector<int>{19, 20}));
  EXPECT_EQ(JingLingShiZhuangConf.getInfo(3.0), rabbit);
  EXPECT_EQ(JingLingShiZhuangConf.getInfo(0), nullptr);
  EXPECT_EQ(JingLingShiZhuangConf.getInfo(6), nullptr);
  // Each outfit has one description, which says its bonus holds worn or not.
  for (const auto& [id, row] : JingLingShiZhuangConf.data()) {
    // Stops the test if the description list is empty, because the next line reads its first
    // element.
    ASSERT_EQ(row->desc.size(), 1u) << id;
    EXPECT_NE(row->desc[0].find("无论是否穿戴"), std::string_view::npos) << id;
    // Both numbers follow from the id: outfit 3 has icon 60999 + 3 = 61002 and body 60998 + 6 =
    // 61004. Icons rise by one from outfit to outfit, bodies by two.
    EXPECT_EQ(row->icon[0], 60999 + row->id) << id;
    EXPECT_EQ(row->body[0], 60998 + 2 * row->id) << id;
  }
}

TEST_F(Appearances, GloryAppearancesAreHandedOutAsTheMap) {
  const auto& map = JiYinGuangHuiConf.getDataTb();
  // Comparing addresses shows that each call returns the same map, the one that data() gives, and
  // not a copy.
  EXPECT_EQ(&map, &JiYinGuangHuiConf.getDataTb());
  EXPECT_EQ(&map, &JiYinGuangHuiConf.data());
  ASSERT_EQ(map.size(), 3u);
  // The same effect number stands twice; the list keeps both entries in place.
  EXPECT_EQ(map.at(3)->effectId, (std::vector<int>{111919, 111919}));
  EXPECT_EQ(map.at(3), JiYinGuangHuiConf.getDataById(3));
  const auto* phoenix = JiYinGuangHuiConf.getDataById(2);
  EXPECT_EQ(phoenix->name, "烈焰凤凰");
  EXPECT_EQ(phoenix->sxParam, (std::vector<int>{9, 20, 11, 20}));
  // An appearance without a tip holds an empty text.
  EXPECT_EQ(phoenix->tipsDesc, "");
  EXPECT_EQ(JiYinGuangHuiConf.getDataById(4), nullptr);
}

}  // namespace
}  // namespace cfg
