/*
 * Checks the pet combination table, where a recipe is found by its own number and not by the pets
 * that go into it. Sample recipes are compared field by field, and a missing, fractional or
 * unknown number must give null. A last pass over the whole table checks rules that hold for every
 * recipe.
 */
#include <gtest/gtest.h>

#include <optional>

#include "cfgtables/config/CombinTZConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(CombinTZConf.getInfo(a));

TEST(CombinTZConf, RecipesByNumber) {
  CombinTZConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 11u);
  struct Case {
    std::optional<NumberArg> index;
    int pet1, lv1, pet2, lv2, petget;  // petget 0: no recipe
  } cases[] = {
      {1, 141, 43, 152, 43, 1005},
      // The same inputs give different pets by different recipes.
      {2, 141, 43, 157, 43, 1006},
      {3.0, 141, 43, 157, 43, 1013},
      {4, 151, 50, 158, 50, 1007},
      {5, 151, 50, 158, 50, 1004},
      {7, 158, 60, 180, 60, 1008},
      {11, 192, 110, 192, 110, 1012},
      {0, 0, 0, 0, 0, 0},
      {12, 0, 0, 0, 0, 0},
      {1.5, 0, 0, 0, 0, 0},
      {std::nullopt, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const PetCombinationRow* row = table.getInfo(c.index);
    // Marks a failure with the recipe number; -1 stands for the case without one.
    SCOPED_TRACE(c.index ? c.index->value() : -1);
    if (c.petget == 0) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, table.getInfo(c.index));
    EXPECT_EQ(row->index, c.index->value());
    EXPECT_EQ(row->pet1, c.pet1);
    EXPECT_EQ(row->lv1, c.lv1);
    EXPECT_EQ(row->pet2, c.pet2);
    EXPECT_EQ(row->lv2, c.lv2);
    EXPECT_EQ(row->petget, c.petget);
  }
  EXPECT_EQ(table.getInfo(), nullptr);
  // Walks the recipes in the order of the table. Both pets need the same level, and that level may
  // stay or rise but not fall from one recipe to the next. The first pet number is not above the
  // second; they may be equal, as in recipe 11, which takes pet 192 twice.
  int level = 0;
  for (const auto& [index, row] : table.data()) {
    EXPECT_EQ(row->lv1, row->lv2);
    EXPECT_GE(row->lv1, level);
    EXPECT_LE(row->pet1, row->pet2);
    level = row->lv1;
  }
}

}  // namespace
}  // namespace cfg
