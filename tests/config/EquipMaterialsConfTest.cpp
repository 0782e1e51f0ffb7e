/*
 * Checks the equipment materials found by id: one row in detail, the ends of the id range, the
 * form shared by the shipped rows, and the state after a failed build. The fixture's tests only
 * read the global table, built once for the suite, while the failing build has a table of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "cfgtables/config/EquipMaterialsConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(EquipMaterialsConf.getEquipMaterialsDataById(a));

using Stage = EquipMaterialsConfTable::Stage;

class EquipMaterials : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EquipMaterialsConf.build(); }
};

TEST_F(EquipMaterials, TheWhiteHelmetScrollAndItsStages) {
  const auto* row = EquipMaterialsConf.getEquipMaterialsDataById(1000);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "白色头盔卷轴");
  EXPECT_EQ(row->level, (std::vector<Stage>{{100006, "英灵问世·酒肉和尚"},
                                            {100017, "英灵问世·酒肉和尚(精英)"}}));
  EXPECT_EQ(EquipMaterialsConf.getEquipMaterialsDataById(1000.0), row);
  EXPECT_EQ(EquipMaterialsConf.data().at(1000), row);
  // 999 and 1169 are the neighbours of the range 1000 to 1168; 1000.5 is not rounded, and NaN
  // gives null like any unknown id.
  for (double id : {999.0, 1169.0, 1000.5, -1000.0, std::nan("")}) {
    EXPECT_EQ(EquipMaterialsConf.getEquipMaterialsDataById(id), nullptr) << id;
  }
}

TEST_F(EquipMaterials, EveryRowHasTheTableForm) {
  // An ASSERT, because begin() and prev(end()) below must not be used on an empty map.
  ASSERT_FALSE(EquipMaterialsConf.data().empty());
  EXPECT_EQ(EquipMaterialsConf.data().begin()->first, 1000);
  EXPECT_EQ(std::prev(EquipMaterialsConf.data().end())->first, 1168);
  for (const auto& [id, row] : EquipMaterialsConf.data()) {
    EXPECT_EQ(row->id, id);
    // True of the shipped rows as they are; a row with materials or a cost would need these two
    // checks changed.
    EXPECT_TRUE(row->materials.empty()) << id;
    EXPECT_EQ(row->cost, 0) << id;
    EXPECT_FALSE(row->name.empty()) << id;
    EXPECT_FALSE(row->level.empty()) << id;
    for (const Stage& stage : row->level) EXPECT_FALSE(stage.name.empty()) << id;
  }
}

TEST(EquipMaterialsFixture, AFailedBuildPublishesNothing) {
  EquipMaterialsConfTable table;
  // A complete build first, so that the failed one has rows to lose: the table ends empty, not
  // with the old rows.
  table.build();
  EXPECT_THROW(table.build(throwingAt(EquipMaterialsConfTable::moduleRows(), 2)),
               std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getEquipMaterialsDataById(1000), TableUnavailable);
}

}  // namespace
}  // namespace cfg
