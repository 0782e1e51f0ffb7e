/*
 * Checks a table that holds each recipe once and reaches it two ways, by id through a map and by
 * position through a list. The suite builds the global table once and its tests only read it,
 * following the attribute bounds of every row from one quality to the next. The last test breaks a
 * local build partway to show that stored rows stay visible through the raw containers while the
 * lookups throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cfgtables/config/MountEquipRecipeConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(MountEquipRecipeConf.getDataById(a));
CFG_NUMBER_KEY(MountEquipRecipeConf.getTbDataByIndex(a));

using Row = MountEquipRecipeConfTable::Row;

class MountEquipRecipes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MountEquipRecipeConf.build(); }
};

TEST_F(MountEquipRecipes, ListAndMapHoldTheSameRows) {
  const std::vector<const Row*>& list = MountEquipRecipeConf.getTbData();
  EXPECT_EQ(&list, &MountEquipRecipeConf.getTbData());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(MountEquipRecipeConf.data().size(), 4u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->id, 210000 + static_cast<int>(i));
    // Positions count from 1, so list[0] is asked for as 1.
    EXPECT_EQ(MountEquipRecipeConf.getTbDataByIndex(static_cast<double>(i + 1)), list[i]);
    EXPECT_EQ(MountEquipRecipeConf.getDataById(list[i]->id),
              list[i]);  // one record, two containers
  }
  EXPECT_EQ(MountEquipRecipeConf.getTbDataByIndex(1)->id, 210000);
  // 5 is just past the four rows, and 0 and -1 come before the first; a fraction or NaN matches no
  // position.
  for (double index : {5.0, 0.0, -1.0, 1.5, std::nan("")}) {
    EXPECT_EQ(MountEquipRecipeConf.getTbDataByIndex(index), nullptr) << index;
  }
  for (double id : {210004.0, 209999.0, 210000.5}) {
    EXPECT_EQ(MountEquipRecipeConf.getDataById(id), nullptr) << id;
  }
  EXPECT_EQ(MountEquipRecipeConf.getDataById(210003.0)->name, "追风蹄铁");
}

// The two attributes' bounds rise from quality to quality, each quality starting where the one
// below ends; the special attributes come as eleven triples at the qualities 1 to 4.
TEST_F(MountEquipRecipes, BoundsChainFromQualityToQuality) {
  const std::vector<int> special = {16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 30};
  for (const Row* row : MountEquipRecipeConf.getTbData()) {
    // Each quality is a separate member, so pointers to them go into arrays that the loop can
    // index by q.
    const List<int>* bounds[] = {&row->quality_0, &row->quality_1, &row->quality_2, &row->quality_3,
                                 &row->quality_4};
    const List<int>* specials[] = {&row->qualityTs_0, &row->qualityTs_1, &row->qualityTs_2,
                                   &row->qualityTs_3, &row->qualityTs_4};
    EXPECT_TRUE(row->qualityTs_0.empty()) << row->id;
    for (int q = 0; q <= 4; ++q) {
      const List<int>& b = *bounds[q];
      ASSERT_EQ(b.size(), 6u) << row->id;
      // A bounds list is two triples of attribute, lower bound and upper bound, starting at 0 and
      // 3.
      for (std::size_t t = 0; t < 6; t += 3) {
        EXPECT_LT(b[t + 1], b[t + 2]) << row->id << " quality " << q;
        if (q > 0) {
          EXPECT_EQ((*bounds[q - 1])[t], b[t]) << row->id;
          // For id 210000, quality 1 runs from 60 to 105, so quality 2 has to start at 105.
          EXPECT_EQ((*bounds[q - 1])[t + 2], b[t + 1]) << row->id << " quality " << q;
        }
      }
      // Quality 0 has no special triples, and indexing its empty list would read out of bounds.
      if (q == 0) continue;
      const List<int>& s = *specials[q];
      ASSERT_EQ(s.size(), 33u) << row->id;
      // Triple t starts at 3 * t, so t = 10 reads elements 30 to 32, the last of the 33.
      for (std::size_t t = 0; t < 11; ++t) {
        EXPECT_EQ(s[3 * t], special[t]) << row->id;
        EXPECT_LT(s[3 * t + 1], s[3 * t + 2]) << row->id;
        // The chain starts at quality 2, since the list below quality 1 is the empty one.
        if (q > 1) {
          EXPECT_EQ((*specials[q - 1])[3 * t + 2], s[3 * t + 1]) << row->id;
        }
      }
    }
    EXPECT_EQ(row->stuffId_1, (std::vector<int>{0}));
    EXPECT_EQ(row->stuffId_4, (std::vector<int>{210005, 1}));
    EXPECT_EQ(row->cost, 35000);
    EXPECT_EQ(row->lingShiXqDesc, "0");
  }
  const Row* crown = MountEquipRecipeConf.getDataById(210000);
  EXPECT_EQ(crown->quality_0[1], 12);
  EXPECT_EQ(crown->quality_1[1], 60);
  EXPECT_EQ(crown->quality_1[2], 105);
  EXPECT_EQ(crown->quality_4[1], 219);
  EXPECT_EQ(crown->quality_4[2], 300);
}

TEST(MountEquipRecipeFixture, AFailedBuildKeepsItsRowsButOffersNoLookup) {
  MountEquipRecipeConfTable table;
  EXPECT_THROW(table.build(throwingAt(MountEquipRecipeConfTable::moduleRows(), 3)),
               std::runtime_error);
  ASSERT_EQ(table.tbData().size(), 2u);
  EXPECT_EQ(table.data().size(), 2u);
  // Both containers received the second row before the throw, and they share the same record.
  EXPECT_EQ(table.data().at(210001), table.tbData()[1]);
  EXPECT_THROW(table.getDataById(210000), TableUnavailable);
  EXPECT_THROW(table.getTbDataByIndex(1), TableUnavailable);
  EXPECT_THROW(table.getTbData(), TableUnavailable);
}

}  // namespace
}  // namespace cfg
