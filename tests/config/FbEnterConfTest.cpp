/*
 * Checks the tables of places a player can enter: entry cards in groups, treasure runs, bounty
 * sets and idle maps with level bands. The group counts are tested on local tables, since the
 * order of questions and a rebuild matter there. The other tests read shared tables that the
 * fixture builds once. Besides sample values they check rules over whole tables, such as buffs
 * that do not repeat within a set and level bands without gaps or overlaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "cfgtables/config/FbEnterConf.hpp"
#include "cfgtables/config/GuajiMapConf.hpp"
#include "cfgtables/config/TianGangMiZangConf.hpp"
#include "cfgtables/config/XuanShangZhuiBuZRConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(FbEnterConf.getFbEnterInfo(a));
CFG_NUMBER_KEY(FbEnterConf.getFbEnterNum(a));
CFG_NUMBER_KEY(FbEnterConf.getFbEnterIdList(a));
CFG_NUMBER_KEY(TianGangMiZangConf.getDataByType(a));
CFG_NUMBER_KEY(XuanShangZhuiBuZRConf.getDataInfo(a));
CFG_NUMBER_KEY(GuajiMapConf.getInfo(a));

class PlaceTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FbEnterConf.build();
    TianGangMiZangConf.build();
    XuanShangZhuiBuZRConf.build();
    GuajiMapConf.build();
  }
};

// Two tables are asked in opposite order, group 2 first and then group 1 first. If one group's
// count leaked into another, or a repeated question added to the last answer, one of the sequences
// would give a wrong number.
TEST(FbEnterConfCounts, EachGroupKeepsItsOwnCountWhateverIsAskedFirst) {
  FbEnterConfTable first;
  first.build();
  EXPECT_EQ(first.getFbEnterNum(2), 3);
  EXPECT_EQ(first.getFbEnterNum(1), 2);
  EXPECT_EQ(first.getFbEnterNum(2), 3);
  EXPECT_EQ(first.getFbEnterNum(3), 2);

  FbEnterConfTable reverse;
  reverse.build();
  EXPECT_EQ(reverse.getFbEnterNum(1), 2);
  EXPECT_EQ(reverse.getFbEnterNum(2), 3);
  EXPECT_EQ(reverse.getFbEnterNum(1), 2);

  // An unknown group counts 0, and asking again does not change that.
  EXPECT_EQ(reverse.getFbEnterNum(4), 0);
  EXPECT_EQ(reverse.getFbEnterNum(4), 0);
  // A fraction is not cut down to group 1, which would give 2; the whole value 2.0 on the next
  // line does count as group 2.
  EXPECT_EQ(reverse.getFbEnterNum(1.5), 0);
  EXPECT_EQ(reverse.getFbEnterNum(2.0), 3);

  // A rebuild from other cards counts anew.
  const FbEnterConfTable::Entry cards[] = {{9, {.name = "龙宫", .groupType = 2}}};
  // The new rows hold one card, in group 2. Group 2 must drop from 3 to 1 and group 1 from 2 to 0,
  // though both were counted before the rebuild.
  reverse.build(rowsFrom<FbEnterConfTable::Entry>(cards));
  EXPECT_EQ(reverse.getFbEnterNum(2), 1);
  EXPECT_EQ(reverse.getFbEnterNum(1), 0);
}

TEST_F(PlaceTables, EntryCards) {
  std::vector<std::int64_t> group3 = FbEnterConf.getFbEnterIdList(3);
  // Sorted first so that the comparison does not depend on the order in which the ids are listed.
  std::sort(group3.begin(), group3.end());
  EXPECT_EQ(group3, (std::vector<std::int64_t>{6, 7}));
  EXPECT_EQ(FbEnterConf.getFbEnterIdList(2).size(), 3u);
  EXPECT_TRUE(FbEnterConf.getFbEnterIdList(4).empty());
  EXPECT_EQ(FbEnterConf.getFbEnterInfo(8), nullptr);
  EXPECT_EQ(FbEnterConf.getFbEnterInfo(0), nullptr);

  const auto* palace = FbEnterConf.getFbEnterInfo(6);
  ASSERT_NE(palace, nullptr);
  EXPECT_EQ(palace, FbEnterConf.data().at(6));
  EXPECT_EQ(palace->name, "仙宫");
  EXPECT_EQ(palace->fbArr.toVector(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(palace->energy, 0);
  const auto* dragon = FbEnterConf.getFbEnterInfo(7);
  const auto* dragonFirst = FbEnterConf.getFbEnterInfo(1);
  EXPECT_EQ(dragon->avatarid, dragonFirst->avatarid);
  EXPECT_EQ(dragon->bgurl, dragonFirst->bgurl);
  EXPECT_EQ(dragon->fbArr[0], 7);
  EXPECT_EQ(dragonFirst->desc, "星期一、三、五、日开启");
  for (const auto& [key, card] : FbEnterConf.data()) {
    EXPECT_EQ(card->btnDisabled, "newui/fb/fb_gray.png");
    EXPECT_EQ(card->rewards.toVector(), (std::vector<int>{1000, 1}));
    EXPECT_EQ(card->desc2, "");
    EXPECT_EQ(card->fbArr.size(), 6u);
  }
}

TEST_F(PlaceTables, TreasureRunsBountySetsAndIdleMaps) {
  const auto& runs = TianGangMiZangConf.getData();
  EXPECT_EQ(&runs, &TianGangMiZangConf.data());
  ASSERT_EQ(runs.size(), 3u);
  // Types start at 0 here, so 0 is a valid key and must not be taken for "none".
  EXPECT_EQ(runs.begin()->first, 0);
  EXPECT_EQ(TianGangMiZangConf.getDataByType(0)->name, "神兵秘藏");
  EXPECT_EQ(TianGangMiZangConf.getDataByType(0)->level, "90");
  EXPECT_EQ(TianGangMiZangConf.getDataByType(2)->rewardItem.toVector(),
            (std::vector<int>{200004, 6225, 6181, 735}));
  EXPECT_EQ(TianGangMiZangConf.getDataByType(3), nullptr);

  const auto& sets = XuanShangZhuiBuZRConf.getData();
  EXPECT_EQ(&sets, &XuanShangZhuiBuZRConf.data());
  EXPECT_EQ(XuanShangZhuiBuZRConf.getDataInfo(6), nullptr);
  EXPECT_EQ(XuanShangZhuiBuZRConf.getDataInfo(5)->buffList.size(), 48u);
  EXPECT_EQ(XuanShangZhuiBuZRConf.getDataInfo(2)->buffList[0], 104);
  EXPECT_EQ(XuanShangZhuiBuZRConf.getDataInfo(3)->buffList.back(), 25);
  const std::set<int> numbers = {1, 3, 5, 9, 14, 19, 25};
  for (const auto& [id, set] : sets) {
    std::vector<int> monsters;
    // Each set has its own block of ten: set 1 expects 1 to 6, set 2 expects 11 to 16.
    for (int k = 1; k <= 6; ++k) monsters.push_back(10 * (static_cast<int>(id) - 1) + k);
    EXPECT_EQ(set->gwList.toVector(), monsters);
    // The list holds pairs, so 48 numbers are 24 buffs and 54 are 27.
    EXPECT_EQ(set->buffList.size(), id == 5 ? 48u : 54u);
    std::set<int> buffs;
    // Steps from pair to pair. Writing i + 1 < size keeps the unsigned arithmetic from wrapping on
    // an empty list and never reads half a pair.
    for (std::size_t i = 0; i + 1 < set->buffList.size(); i += 2) {
      // insert reports false for a value already present, so a buff listed twice in one set fails
      // here.
      EXPECT_TRUE(buffs.insert(set->buffList[i]).second) << id;
      EXPECT_TRUE(numbers.contains(set->buffList[i + 1])) << id;
    }
  }

  EXPECT_EQ(GuajiMapConf.getInfo(12), nullptr);
  EXPECT_EQ(&GuajiMapConf.getData(), &GuajiMapConf.data());
  // Gives the index of the band that contains the level, both ends included, or 0 if there is
  // none. It walks all bands instead of stopping at the first match, so that a second match is
  // noticed as an overlap.
  const auto bandOf = [](int level) {
    int found = 0;
    for (const auto& [index, map] : GuajiMapConf.data()) {
      if (map->minlv <= level && level <= map->maxlv) {
        EXPECT_EQ(found, 0) << level;  // no overlap
        found = static_cast<int>(index);
      }
    }
    return found;
  };
  // Levels 34 and 35 lie on either side of a border: the first band ends at 34 and the second
  // begins at 35.
  EXPECT_EQ(bandOf(34), 1);
  EXPECT_EQ(bandOf(35), 2);
  EXPECT_EQ(bandOf(21), 0);
  EXPECT_EQ(bandOf(140), 0);
  // Together with the misses at 21 and 140 this shows that the bands cover 22 to 139 completely.
  for (int level = 22; level <= 139; ++level) EXPECT_NE(bandOf(level), 0) << level;
  EXPECT_EQ(GuajiMapConf.getInfo(10)->petlist.toVector(),
            (std::vector<int>{185, 181, 182, 179, 180, 187}));
}

}  // namespace
}  // namespace cfg
