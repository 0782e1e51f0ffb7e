#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {
namespace {

using Row = ExtraAttributesConfTable::Row;

class PlayerLevel : public ClientServices {
 public:
  int level = 1;
  int myLevel() override { return level; }
  void tracebackHandler(std::string_view) override {}
};

std::size_t count(std::string_view text, std::string_view word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(ExtraAttributesConf, ModuleRowsAreIdsOneToEightyNineEachWithOneWorkingFormula) {
  ExtraAttributesConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 89u);
  EXPECT_EQ(table.data().at(1), &ExtraAttributesConfTable::moduleRows().rows()[0])
      << "the module's own row";
  std::int64_t expected = 1;
  for (const auto& [id, row] : table.data()) {
    SCOPED_TRACE(row->description);
    EXPECT_EQ(id, expected++);
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(count(row->description, "Formula"), 1u);
    for (double level : {1.0, 45.0, 150.0}) {
      const auto bonus = evaluateLevelFormula(row->formula, level);
      ASSERT_TRUE(bonus) << row->formula;
      EXPECT_GT(*bonus, 0) << row->formula;
    }
  }
}

TEST(ExtraAttributesConf, FillsTheBonusAtThePlayersLevel) {
  ExtraAttributesConfTable table;
  table.build();
  PlayerLevel player;
  ScopedClientServices scoped(player);
  struct Case {
    double id;
    int level;
    const char* text;
  } cases[] = {
      {1, 45, "主角灵巧度+9"},
      {2, 45, "战斗中，星将物伤减免+4.5%"},
      {7, 45, "主角灵巧度+42"},
      {8, 1, "战斗中，星将物伤减免+0.3%"},
      {4, 1, "主角灵巧度+15"},
      {10, 1, "战斗中，星将攻击力+2%"},
      {10, 150, "战斗中，星将攻击力+2%"},
      {15.0, 1, "战斗中，星将精神力+6%"},
      // The rest of the given rows, each at one level.
      {3, 45, "战斗中，星将魔伤减免+4.5%"},
      {4, 45, "主角灵巧度+26"},
      {5, 45, "战斗中，星将物伤减免+9%"},
      {6, 45, "战斗中，星将魔伤减免+9%"},
      {9, 45, "战斗中，星将魔伤减免+13.5%"},
      {11, 45, "战斗中，星将精神力+2%"},
      {12, 45, "战斗中，星将攻击力+4%"},
      {13, 45, "战斗中，星将精神力+4%"},
      {14, 45, "战斗中，星将攻击力+6%"},
      {0, 45, ""},
      {90, 45, ""},
      {-1, 45, ""},
      {1.5, 45, ""},
      {std::nan(""), 45, ""},
  };
  for (const auto& c : cases) {
    player.level = c.level;
    EXPECT_EQ(table.getExtraAttributeTextById(c.id), c.text) << c.id << " at " << c.level;
  }
}

TEST(ExtraAttributesConf, ReadsTheLevelAnewAtEveryCall) {
  ExtraAttributesConfTable table;
  table.build();
  PlayerLevel player;
  ScopedClientServices scoped(player);
  player.level = 45;
  EXPECT_EQ(table.getExtraAttributeTextById(1), "主角灵巧度+9");
  player.level = 100;
  EXPECT_EQ(table.getExtraAttributeTextById(1), "主角灵巧度+15");
}

TEST(ExtraAttributesConf, FixtureRows) {
  const Row rows[] = {
      {1, "先+Formula", "level"},
      {2, "无值Formula。", ""},
      {3, "Formula与Formula", "level*2"},
      {1, "后+Formula", "level+1"},
  };
  ExtraAttributesConfTable table;
  table.build(rowsFrom(std::span<const Row>(rows)));
  PlayerLevel player;
  ScopedClientServices scoped(player);
  player.level = 7;
  // The later of two rows under one id replaces the earlier.
  EXPECT_EQ(table.getExtraAttributeTextById(1), "后+8");
  // A formula that gives no value fills in the empty text.
  EXPECT_EQ(table.getExtraAttributeTextById(2), "无值。");
  EXPECT_EQ(table.getExtraAttributeTextById(3), "14与14");
}

TEST(ExtraAttributesConf, TheMethodOutlivesAFailedBuild) {
  PlayerLevel player;
  ScopedClientServices scoped(player);
  ExtraAttributesConfTable table;
  // Before any build, the method answers with the empty text rather than throwing.
  EXPECT_EQ(table.getExtraAttributeTextById(1), "");
  table.build();
  ASSERT_EQ(table.getExtraAttributeTextById(10), "战斗中，星将攻击力+2%");
  // A build that fails part way publishes no row, not even the ones before the failure.
  EXPECT_FALSE(guardedBuild("ExtraAttributesConf", [&] {
    table.build(throwingAt(ExtraAttributesConfTable::moduleRows(), 20));
  }));
  EXPECT_FALSE(table.built());
  EXPECT_TRUE(table.data().empty());
  EXPECT_EQ(table.getExtraAttributeTextById(10), "");
}

}  // namespace
}  // namespace cfg
