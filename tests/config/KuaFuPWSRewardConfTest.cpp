/*
 * Covers three cross-server tables: reward tiers by sub-tier and kind, reward packs, and a map of
 * linked places. The fixture builds the global tables once and its tests only read them, while the
 * CrossServerBuild tests use local tables because they need unbuilt or failed ones. The tables
 * treat a miss differently: the tier lookups return nullptr or an empty list, the link check
 * returns false, and the place lookups fall back to place 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/KuaFuPWSRewardConf.hpp"
#include "cfgtables/config/KuaFuRewardConf.hpp"
#include "cfgtables/config/KuaFuSJZBConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(KuaFuPWSRewardConf.getDataBySLevelType(a, 1));
CFG_NUMBER_OR_TEXT_KEY(KuaFuPWSRewardConf.getDataBySLevelType(4, a));
CFG_NUMBER_OR_TEXT_KEY(KuaFuPWSRewardConf.getDataBySLevelType("4", a));
CFG_NUMBER_OR_TEXT_KEY(KuaFuPWSRewardConf.getDataByType(a));
CFG_NUMBER_OR_TEXT_KEY(KuaFuSJZBConf.checkLinkTwoChengChi(a, 4));
CFG_NUMBER_OR_TEXT_KEY(KuaFuSJZBConf.checkLinkTwoChengChi(1, a));
CFG_NUMBER_OR_TEXT_KEY(KuaFuSJZBConf.checkLinkTwoChengChi("1", a));
CFG_OPTIONAL_NUMBER_KEY(KuaFuSJZBConf.getChengChiDataById(a));
CFG_OPTIONAL_NUMBER_KEY(KuaFuSJZBConf.getChengChiNameById(a));
CFG_OPTIONAL_NUMBER_KEY(KuaFuSJZBConf.getChengChiImgPathById(a));

class CrossServerTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    KuaFuPWSRewardConf.build();
    KuaFuRewardConf.build();
    KuaFuSJZBConf.build();
  }
};

TEST_F(CrossServerTables, TiersBySubTierAndKind) {
  const auto* row = KuaFuPWSRewardConf.getDataBySLevelType(4, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->sName, "不屈白银III");
  EXPECT_EQ(row->itemId, 32338);
  EXPECT_EQ(row, KuaFuPWSRewardConf.data().at(4));
  // The arguments are compared unconverted: a text matches no stored number.
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType("4", 1), nullptr);
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType(4, "1"), nullptr);
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType("4", "1"), nullptr);
  EXPECT_TRUE(KuaFuPWSRewardConf.getDataByType("1").empty());
  EXPECT_FALSE(KuaFuPWSRewardConf.getDataByType(1).empty());
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType(12, 1)->sName, "华贵铂金I");
  // Sub-tier 4 exists for both kinds, so the kind is needed to pick the row.
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType(4, 2)->cType, 2);
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType(4, 3), nullptr);
  EXPECT_EQ(KuaFuPWSRewardConf.getDataBySLevelType(4.5, 1), nullptr);
  EXPECT_TRUE(KuaFuPWSRewardConf.getDataByType(3).empty());

  for (int kind : {1, 2}) {
    const auto rows = KuaFuPWSRewardConf.getDataByType(kind);
    ASSERT_EQ(rows.size(), 21u);
    for (const auto* r : rows) {
      EXPECT_EQ(r->cType, kind);
      // Sub-tiers are numbered straight through, three to a tier. Sub-tier 4 belongs to tier 2, so
      // within is 4 - 3 = 1 and the suffix is III; sub-tier 12 belongs to tier 4, so within is 12
      // - 9 = 3 and the suffix is I.
      const int within = r->sLevel - 3 * (r->bLevel - 1);
      // Has to stop the test on failure, because within is used as an index into the three
      // suffixes below.
      ASSERT_TRUE(within >= 1 && within <= 3) << r->index;
      const char* suffix[] = {"III", "II", "I"};
      EXPECT_EQ(r->sName, std::string(r->bName) + suffix[within - 1]) << r->index;
      // All three sub-tiers of a tier carry the item of its first one: for tier 2 that is sub-tier
      // 4 of the same kind.
      EXPECT_EQ(r->itemId,
                KuaFuPWSRewardConf.getDataBySLevelType(3 * (r->bLevel - 1) + 1, kind)->itemId);
    }
  }
  // For the first twelve rows the index equals the sub-tier, and all are of kind 1.
  for (int index = 1; index <= 12; ++index) {
    const auto* r = KuaFuPWSRewardConf.data().at(index);
    EXPECT_EQ(r->sLevel, index);
    EXPECT_EQ(r->cType, 1);
    EXPECT_EQ(r->money + r->gold, 0);
  }
}

TEST_F(CrossServerTables, RewardPacksLiveInDataTb) {
  // This table keeps its rows in dataTb, so data() is empty even after a successful build.
  EXPECT_TRUE(KuaFuRewardConf.data().empty());
  const auto& packs = KuaFuRewardConf.getDataTb();
  EXPECT_EQ(&packs, &KuaFuRewardConf.dataTb());
  ASSERT_EQ(packs.size(), 7u);
  EXPECT_EQ(packs.at(1)->title, "跨服赛参与礼包");
  EXPECT_EQ(packs.at(1)->items.size(), 13u * 4);
  EXPECT_EQ(packs.at(7)->title, "梁山争霸八强礼包");
  EXPECT_EQ(packs.at(3)->items.toVector(),
            (std::vector<int>{32051, 1, 0,     0,  719, 10, 0,     0,  605, 2,
                              0,     0, 18002, 10, 0,   0,  33534, 10, 0,   0}));
  for (const auto& [index, pack] : packs) {
    ASSERT_EQ(pack->items.size() % 4, 0u);
    // Items are stored flat in groups of four, and the last two numbers of each group are 0. The
    // size check above keeps i + 3 inside the list.
    for (std::size_t i = 0; i < pack->items.size(); i += 4) {
      EXPECT_EQ(pack->items[i + 2], 0);
      EXPECT_EQ(pack->items[i + 3], 0);
    }
  }
}

TEST_F(CrossServerTables, LinksAreReadFromTheFirstPlaceOnly) {
  const auto& t = KuaFuSJZBConf;
  // The two arguments are treated differently. The second is converted, so "4" and " 8 " with its
  // spaces count as numbers, while the first is compared as it is and "1" matches no place. Nor
  // does the check fall back to place 1: 1.5 with 4 is false although 1 with 4 is true.
  struct Case {
    bool got, want;
  } cases[] = {
      {t.checkLinkTwoChengChi(5, 20), true},     {t.checkLinkTwoChengChi(20, 5), false},
      {t.checkLinkTwoChengChi(1, "4"), true},    {t.checkLinkTwoChengChi(1, 4.0), true},
      {t.checkLinkTwoChengChi(1, " 8 "), true},  {t.checkLinkTwoChengChi(1, "4.5"), false},
      {t.checkLinkTwoChengChi(1, "x"), false},   {t.checkLinkTwoChengChi(29, 1), false},
      {t.checkLinkTwoChengChi(1, 1), false},     {t.checkLinkTwoChengChi(28, 25), true},
      {t.checkLinkTwoChengChi(1.5, 4), false},   {t.checkLinkTwoChengChi("1", 4), false},
      {t.checkLinkTwoChengChi("1", "4"), false}, {t.checkLinkTwoChengChi(25, 28), true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;

  // Every link is mutual but 5 -> 20; place 28 is reached from 21, 23 and 25 only.
  std::vector<int> toCentre;
  for (const auto& [id, place] : t.data()) {
    for (int link : place->linkIds) {
      if (link == 28) toCentre.push_back(static_cast<int>(id));
      // Asks for each link in the opposite direction. While place 5 is visited, its link to 20 is
      // the one case where the way back must be missing.
      EXPECT_EQ(t.checkLinkTwoChengChi(link, id), !(id == 5 && link == 20)) << id << "->" << link;
    }
  }
  EXPECT_EQ(toCentre, (std::vector<int>{21, 23, 25}));
}

TEST_F(CrossServerTables, PlaceLookupsFallBackToPlaceOneWithoutALogLine) {
  test::RecordingServices services;
  ScopedClientServices scope(services);
  const auto& t = KuaFuSJZBConf;
  const auto* camp = t.data().at(1);
  // The lookup returns a reference, so there is no null to test for. Comparing addresses shows
  // that the fallback is the stored row of place 1 itself.
  EXPECT_EQ(&t.getChengChiDataById(1), camp);
  EXPECT_EQ(&t.getChengChiDataById(0), camp);
  EXPECT_EQ(&t.getChengChiDataById(29), camp);
  EXPECT_EQ(&t.getChengChiDataById(2.5), camp);
  EXPECT_EQ(&t.getChengChiDataById(std::nullopt), camp);
  EXPECT_EQ(&t.getChengChiDataById("4"), camp) << "a text id is not converted";
  // The name and image lookups fall back in the same way: the text "4" gives the name of place 1,
  // not that of place 4.
  EXPECT_EQ(t.getChengChiNameById("4"), "大本营");
  EXPECT_EQ(t.getChengChiNameById(0), "大本营");
  EXPECT_EQ(t.getChengChiNameById(1), "大本营");
  EXPECT_EQ(t.getChengChiImgPathById(99), "gdDby_1");
  EXPECT_EQ(t.getChengChiImgPathById(3), "gdDby_3");
  EXPECT_EQ(t.getChengChiDataById(28).name, "永宁城");
  EXPECT_EQ(t.getChengChiImgPathById(28), "zxccImg");
  EXPECT_EQ(t.getChengChiImgPathById(19), "gjccImg_1");
  EXPECT_EQ(t.data().size(), 28u);
  EXPECT_TRUE(services.logs.empty());
}

TEST(CrossServerBuild, TextArgumentsFindNothingOnlyOnceBuilt) {
  KuaFuPWSRewardConfTable tiers;
  // Availability is checked before the argument. A text can't match in any case, yet on an unbuilt
  // table it has to throw and not return nullptr.
  EXPECT_THROW(tiers.getDataBySLevelType("4", 1), TableUnavailable);
  EXPECT_THROW(tiers.getDataBySLevelType(4, "1"), TableUnavailable);
  EXPECT_THROW(tiers.getDataByType("1"), TableUnavailable);
  tiers.build();
  EXPECT_EQ(tiers.getDataBySLevelType("4", 1), nullptr);
  EXPECT_NE(tiers.getDataBySLevelType(4, 1), nullptr);
}

TEST(CrossServerBuild, AMapWithoutPlaceOneFailsToBuild) {
  test::RecordingServices services;
  ScopedClientServices scope(services);
  // The only row has id 2. Place 1 is what the lookups fall back to, so build() must refuse a map
  // without it.
  const KuaFuSJZBConfTable::Row rows[] = {{2, "大本营", cfg::list<7>, "gdDby_2"}};
  KuaFuSJZBConfTable table;
  EXPECT_FALSE(
      guardedBuild("KuaFuSJZBConf", [&] { table.build(rowsFrom<KuaFuSJZBConfTable::Row>(rows)); }));
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getChengChiDataById(2), TableUnavailable);
  // The text "2" would just give false on a built table. Here the failed build takes precedence
  // and the call throws.
  EXPECT_THROW(table.checkLinkTwoChengChi("2", 7), TableUnavailable);
  // guardedBuild swallows the exception but reports it once through the installed services, and
  // the report names the missing place.
  ASSERT_EQ(services.tracebacks.size(), 1u);
  EXPECT_NE(services.tracebacks[0].find("place 1"), std::string::npos);
}

}  // namespace
}  // namespace cfg
