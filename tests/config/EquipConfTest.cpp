#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/config/EquipConf.hpp"
#include "cfgtables/config/EquipMaterialsConf.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/PairList.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_TEXT_KEY(EquipConf.getEquipDataById(a));
CFG_NUMBER_KEY(EquipConf.getEquipPropertys(a, 1));
CFG_NUMBER_KEY(EquipConf.getEquipPropertys(1001, a));

using Row = EquipConfTable::Row;
using Sums = std::map<int, std::int64_t>;

// Two chains. 1001 (quality 0) and 1002 (quality 1) are the rows of the worked example. 2001 to
// 2003 (qualities 0 to 2) have no tier 2002, an odd pair list and an index repeated in one row,
// an amount of 0, a lower-tier star 6 and a top-tier star 0 and 3 that must not count.
// (An array, so that the rows' lists live as long as the rows.)
constexpr Row kChainRows[] = {
    {.id = 1001, .quality = 0, .star = 0, .propertys = cfg::list<8, 0>},
    {.id = 1001, .quality = 0, .star = 1, .propertys = cfg::list<8, 150>},
    {.id = 1001, .quality = 0, .star = 2, .propertys = cfg::list<8, 200>},
    {.id = 1002, .quality = 1, .star = 1, .propertys = cfg::list<7, 300, 8, 300>},
    {.id = 1002, .quality = 1, .star = 2, .propertys = cfg::list<8, 400, 4, 5000>},
    {.id = 2001, .quality = 0, .star = 1, .propertys = cfg::list<5, 10, 5, 20, 9>},
    {.id = 2001, .quality = 0, .star = 5, .propertys = cfg::list<6, 0>},
    {.id = 2001, .quality = 0, .star = 6, .propertys = cfg::list<7, 999>},
    {.id = 2003, .quality = 2, .star = 0, .propertys = cfg::list<11, 77>},
    {.id = 2003, .quality = 2, .star = 1, .propertys = cfg::list<5, 1>},
    {.id = 2003, .quality = 2, .star = 2, .propertys = cfg::list<12, 3>},
    {.id = 2003, .quality = 2, .star = 3, .propertys = cfg::list<13, 4>},
};

class EquipConfChain : public ::testing::Test {
 protected:
  void SetUp() override { table.build(rowsFrom<Row>(kChainRows)); }
  EquipConfTable table;
};

TEST_F(EquipConfChain, PropertySumsOverTheQualityChain) {
  struct Case {
    double equipId, starLv;
    Sums sums;
    int count;
  } cases[] = {
      {1002, 2, {{8, 1050}, {7, 300}, {4, 5000}}, 3},
      {1002.0, 2.0, {{8, 1050}, {7, 300}, {4, 5000}}, 3},
      {1002, 1, {{8, 650}, {7, 300}}, 2},
      {1001, 2, {{8, 350}}, 1},
      // Star 0 of the top tier counts no star of its own, although its row has a pair.
      {1001, 0, {}, 0},
      {2003, 0, {{5, 30}, {6, 0}}, 2},
      // The odd last entry 9 is never read, 7 (star 6 of a lower tier), 11 (star 0) and 13 (above
      // the asked star) never count, and the missing tier 2002 is skipped.
      {2003, 2, {{5, 31}, {6, 0}, {12, 3}}, 3},
      {2003, 3, {{5, 31}, {6, 0}, {12, 3}, {13, 4}}, 4},
      // No row at the named key.
      {1002, 0, {}, 0},
      {2002, 1, {}, 0},
      {1002, 1.5, {}, 0},
      {1002.5, 1, {}, 0},
      {std::nan(""), 1, {}, 0},
  };
  for (const Case& c : cases) {
    const EquipConfTable::Propertys got = table.getEquipPropertys(c.equipId, c.starLv);
    EXPECT_EQ(got.sums, c.sums) << c.equipId << "_" << c.starLv;
    EXPECT_EQ(got.count, c.count) << c.equipId << "_" << c.starLv;
  }
}

TEST_F(EquipConfChain, LookupByCompositeKeyText) {
  const Row* row = table.getEquipDataById("1002_1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, table.data().at("1002_1"));
  EXPECT_EQ(table.getEquipDataById(std::string("1002_1")), row);  // the stored row, every time
  EXPECT_EQ(row->propertys, (std::vector<int>{7, 300, 8, 300}));
  for (const char* missing : {"1002", "1002_1.0", "1002_01", " 1002_1", "1002_1_0", ""}) {
    EXPECT_EQ(table.getEquipDataById(missing), nullptr) << missing;
  }
}

TEST(EquipConfFixture, LaterRowUnderOneKeyWinsAndAFailedBuildPublishesNothing) {
  const Row rows[] = {{.id = 1001, .name = "first", .star = 1},
                      {.id = 1001, .name = "second", .star = 1}};
  EquipConfTable table;
  table.build(rowsFrom<Row>(rows));
  EXPECT_EQ(table.data().size(), 1u);
  EXPECT_EQ(table.getEquipDataById("1001_1")->name, "second");

  EXPECT_THROW(table.build(throwingAt(EquipConfTable::moduleRows(), 5)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getEquipDataById("1001_0"), TableUnavailable);
  EXPECT_THROW(table.getEquipPropertys(1001, 1), TableUnavailable);
}

class EquipConfModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EquipConf.build();
    EquipMaterialsConf.build();
  }
};

TEST_F(EquipConfModule, WholeChainsOfTheShippedPieces) {
  // The helmet: every tier adds 40 + 40q + 10s life at star s and 10 + 10q defence at stars 2
  // and 4; the top tier counts only its stars up to the one asked.
  EXPECT_EQ(EquipConf.getEquipPropertys(1005, 5).sums, (Sums{{6, 3750}, {10, 300}}));
  EXPECT_EQ(EquipConf.getEquipPropertys(1005, 5).count, 2);
  EXPECT_EQ(EquipConf.getEquipPropertys(1003, 1).sums, (Sums{{6, 1030}, {10, 60}}));
  EXPECT_EQ(EquipConf.getEquipPropertys(1001, 0).count, 0);
  EXPECT_EQ(EquipConf.getEquipPropertys(1006, 0).count, 0);
  EXPECT_EQ(EquipConf.getEquipDataById("1001_0")->name, "青铜头盔");
}

// Each piece has its tiers 0 to Q at consecutive ids with the star steps 0 to 5, levels rising
// with the step; every material it names is an EquipMaterialsConf row; gem lists agree.
TEST_F(EquipConfModule, ShippedRowsHaveTheTableForm) {
  std::vector<Row> rows;
  EquipConfTable::moduleRows()([&](Row r) { rows.push_back(r); });
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(compositeKey(rows.back().id, rows.back().star), "13755_5");
  EXPECT_EQ(EquipConf.data().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const std::string key = compositeKey(r.id, r.star);
    EXPECT_EQ(EquipConf.getEquipDataById(key)->name, r.name) << key;
    EXPECT_TRUE(r.star >= 0 && r.star <= 5) << key;
    for (int q = 0; q <= r.quality; ++q) {
      const Row* tier = EquipConf.getEquipDataById(compositeKey(r.id - r.quality + q, r.star));
      ASSERT_NE(tier, nullptr) << key << " tier " << q;
      EXPECT_EQ(tier->quality, q) << key;
      EXPECT_EQ(tier->type, r.type) << key;
      EXPECT_EQ(tier->job, r.job) << key;
    }
    if (i > 0 && rows[i - 1].id - rows[i - 1].quality == r.id - r.quality) {
      EXPECT_GT(r.level, rows[i - 1].level) << key;
    }
    forEachPair(r.materials, [&](int material, int count) {
      EXPECT_NE(EquipMaterialsConf.getEquipMaterialsDataById(material), nullptr) << key;
      EXPECT_GT(count, 0) << key;
    });
    EXPECT_EQ(r.materials.size() % 2, 0u) << key;
    EXPECT_EQ(r.propertys.size() % 2, 0u) << key;
    EXPECT_EQ(r.maxStoneLv.size(), r.stoneType.size()) << key;
    EXPECT_EQ(r.stoneInlayDesc.empty(), r.stoneType.empty()) << key;
  }
}

}  // namespace
}  // namespace cfg
