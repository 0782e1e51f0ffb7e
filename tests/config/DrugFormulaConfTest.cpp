/*
 * Checks two recipe tables that find a row by id or by its place in build order, counted from 1.
 * The fixture's tests only read the global tables, so they share one build; the failure test works
 * on a local table and leaves the global ones alone. List, place lookup and id lookup are expected
 * to lead to the same row objects, hence the many comparisons of pointers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/DrugFormulaConf.hpp"
#include "cfgtables/config/ItemsMakeRecipeConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(DrugFormulaConf.getDataById(a));
CFG_OPTIONAL_NUMBER_KEY(DrugFormulaConf.getTbDataByIndex(a));
CFG_NUMBER_KEY(ItemsMakeRecipeConf.getDataById(a));
CFG_OPTIONAL_NUMBER_KEY(ItemsMakeRecipeConf.getTbDataByIndex(a));

class CraftingRecipes : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the addresses compared in the tests all come
  // from one build.
  static void SetUpTestSuite() {
    DrugFormulaConf.build();
    ItemsMakeRecipeConf.build();
  }
};

// Places follow the rows, not the ids: place 9 of the drug list is 90010, since 90009 is not used,
// and place 9 of the festival list is 6269, after the jump from 6104. Place 16 is past the 15 drug
// formulas but is the last festival recipe. 16.0 counts as 16, while 1.5, 0, -1 and an absent
// place find nothing.
TEST_F(CraftingRecipes, PlacesInBuildOrder) {
  const std::optional<NumberArg> none;
  struct Case {
    std::optional<NumberArg> index;
    int drug, festival;  // the ids found; 0 for none
  } cases[] = {
      {1, 90001, 6097},  {8, 90008, 6104}, {9, 90010, 6269}, {14, 90015, 6274},
      {15, 90020, 6275}, {16.0, 0, 6276},  {17, 0, 0},       {0, 0, 0},
      {-1, 0, 0},        {1.5, 0, 0},      {none, 0, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto* drug = DrugFormulaConf.getTbDataByIndex(cases[i].index);
    const auto* festival = ItemsMakeRecipeConf.getTbDataByIndex(cases[i].index);
    EXPECT_EQ(drug ? drug->id : 0, cases[i].drug) << "case " << i;
    EXPECT_EQ(festival ? festival->id : 0, cases[i].festival) << "case " << i;
  }
}

TEST_F(CraftingRecipes, DrugFormulas) {
  const auto& list = DrugFormulaConf.getTbData();
  // The same list is handed out at each call, not a fresh copy.
  EXPECT_EQ(&list, &DrugFormulaConf.getTbData());
  ASSERT_EQ(list.size(), 15u);
  EXPECT_EQ(DrugFormulaConf.data().size(), 15u);
  for (const auto* row : list) {
    SCOPED_TRACE(row->id);
    // The list and the id lookup must lead to one object, so pointers are compared, not contents.
    EXPECT_EQ(DrugFormulaConf.getDataById(row->id), row);
    EXPECT_EQ(row->spStuff, (std::vector<int>{610, 1}));
    EXPECT_EQ(row->stuff.size(), 6u);
    EXPECT_FALSE(row->desc.empty());
  }
  const auto* xueLian = DrugFormulaConf.getDataById(90015);
  EXPECT_EQ(xueLian->name, "雪莲香散");
  EXPECT_EQ(xueLian->sortIndex, 309);
  EXPECT_EQ(xueLian->stuff, (std::vector<int>{80014, 10, 80008, 10, 80413, 2}));
  // A whole-valued real finds the row just as the integer does.
  EXPECT_EQ(DrugFormulaConf.getDataById(90001.0)->cost, 10000);
  EXPECT_EQ(DrugFormulaConf.getDataById(90009), nullptr);  // inside a gap of the ids
  EXPECT_EQ(DrugFormulaConf.getDataById(90016), nullptr);
}

// Festival recipes: sortIndex is the place; mooncakes take flour or snow-skin powder, one of
// the four fillings in turn and sugar; rice dumplings take rice, a filling in turn, leaves, and
// from 6273 a salted yolk.
TEST_F(CraftingRecipes, FestivalRecipes) {
  const auto& list = ItemsMakeRecipeConf.getTbData();
  EXPECT_EQ(&list, &ItemsMakeRecipeConf.getTbData());
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(ItemsMakeRecipeConf.getDataById(6097), ItemsMakeRecipeConf.getTbDataByIndex(1));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const FestivalRecipeRow* row = list[i];
    SCOPED_TRACE(row->id);
    // Steps through the four fillings: i = 5 has turn 1 and so {6092, 1}, i = 14 has turn 2 and so
    // {6267, 1}.
    const int turn = static_cast<int>(i % 4);
    EXPECT_EQ(row->sortIndex, static_cast<int>(i) + 1);
    EXPECT_EQ(ItemsMakeRecipeConf.getDataById(row->id), row);
    // The ids come in two runs: i from 0 to 7 gives 6097 to 6104, and i from 8 to 15 gives 6269 to
    // 6276, which is why the second run subtracts 8.
    if (i < 8) {
      EXPECT_EQ(row->id, 6097 + static_cast<int>(i));
      EXPECT_EQ(row->actType, 1);
      EXPECT_EQ(row->stuffId_1, i < 4 ? (std::vector<int>{6090, 2}) : (std::vector<int>{6096, 1}));
      EXPECT_EQ(row->stuffId_2, (std::vector<int>{6091 + turn, 1}));
      EXPECT_EQ(row->stuffId_3, (std::vector<int>{6095, i < 4 ? 1 : 2}));
      EXPECT_TRUE(row->stuffId_4.empty());
    } else {
      EXPECT_EQ(row->id, 6269 + static_cast<int>(i) - 8);
      EXPECT_EQ(row->actType, 2);
      EXPECT_EQ(row->stuffId_1, (std::vector<int>{6262, 2}));
      EXPECT_EQ(row->stuffId_2, (std::vector<int>{6265 + turn, 1}));
      EXPECT_EQ(row->stuffId_3, (std::vector<int>{6264, 1}));
      EXPECT_EQ(row->stuffId_4, i < 12 ? std::vector<int>{} : (std::vector<int>{6263, 1}));
    }
  }
  // The first id after 6104, inside the gap before 6269.
  EXPECT_EQ(ItemsMakeRecipeConf.getDataById(6105), nullptr);
}

// Both containers are filled straight: a failed build keeps the earlier rows in each.
TEST(CraftingRecipesFixture, AFailedBuildKeepsItsEarlierRowsInBothContainers) {
  // The ids are out of order, so a place cannot be mistaken for an id: place 1 is id 3.
  const std::vector<DrugFormulaRow> rows = {{.id = 3}, {.id = 1}, {.id = 2}};
  DrugFormulaConfTable table;
  // The source throws at the third row, when the rows with ids 3 and 1 are already stored.
  EXPECT_THROW(table.build(throwingAt(rowsFrom(std::span(rows)), 3)), std::runtime_error);
  ASSERT_EQ(table.tbData().size(), 2u);
  // tbData() counts from 0, so [1] is the second row; data().at(1) asks for the id 1. Both lead to
  // the same row.
  EXPECT_EQ(table.tbData()[1]->id, 1);
  EXPECT_EQ(table.data().at(1), table.tbData()[1]);
  // The plain containers still show the partial rows, but the getters refuse until a build
  // completes.
  EXPECT_THROW(table.getTbData(), TableUnavailable);
  // A new build starts afresh: the table ends with 3 rows, not with the 2 earlier ones and 3 more.
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getTbData().size(), 3u);
  EXPECT_EQ(table.getTbDataByIndex(1)->id, 3);
}

}  // namespace
}  // namespace cfg
