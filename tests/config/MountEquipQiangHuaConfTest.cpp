/*
 * Checks a table whose range rows, each covering a span of star levels for one id and quality,
 * become one row per level with values taken from formula texts. After build() only the range rows
 * are held; the first getDataByType() call or an explicit parstConfData() fills the index of id,
 * quality and star level. That expansion also leaves its last level and quality in the shared
 * evaluationContext(), so tests that read the context expand first, and the one that compares two
 * expansions resets it before each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/MountEquipQiangHuaConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"
#include "support/StarUpgradeTestSupport.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(MountEquipQiangHuaConf.getDataByType(a, 1, 1));
CFG_OPTIONAL_NUMBER_KEY(MountEquipQiangHuaConf.getDataByType(210000, a, 1));
CFG_OPTIONAL_NUMBER_KEY(MountEquipQiangHuaConf.getDataByType(210000, 1, a));

using Row = MountEquipQiangHuaConfTable::Row;
using cfg::starup_test::keysOf;
using cfg::starup_test::range;

// The four formula results of one level, gathered so that a single comparison covers them. They
// are optional because a formula may return nothing, which is not the same as returning 0.
struct Terms {
  std::optional<double> starRate, stuffCnt, upRate, downStuffCnt;
};
Terms termsOf(const Row& row) { return {row.starRate, row.stuffCnt, row.upRate, row.downStuffCnt}; }
// Comparing the optionals themselves keeps absent apart from 0: two absent values are equal, and
// an absent one equals no number.
bool operator==(const Terms& a, const Terms& b) {
  return a.starRate == b.starRate && a.stuffCnt == b.stuffCnt && a.upRate == b.upRate &&
         a.downStuffCnt == b.downStuffCnt;
}
// Lets a failed comparison print readable terms: {0, absent, 103, 3} comes out as "0 absent 103 3
// ".
std::ostream& operator<<(std::ostream& out, const Terms& t) {
  const auto put = [&](const std::optional<double>& v) {
    if (v) {
      out << *v << ' ';
    } else {
      out << "absent ";
    }
  };
  put(t.starRate), put(t.stuffCnt), put(t.upRate), put(t.downStuffCnt);
  return out;
}

class MountEquipModule : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object, so every test starts with a table that is built
  // but not yet expanded.
  void SetUp() override { table.build(); }
  MountEquipQiangHuaConfTable table;
};

TEST_F(MountEquipModule, EveryStarLevelFromTheRangeRowsFormulas) {
  // In these cases starRate is 4 * starLv + 1 (level 50 gives 201), stuffCnt is 5 plus one for
  // each full ten levels (level 79 gives 5 + 7 = 12), and downStuffCnt is the level itself. upRate
  // changes in steps, and the neighbouring levels 9 and 10, 19 and 20, and 89 and 90 check both
  // sides of one.
  struct Case {
    int id, quality, starLv;
    Terms terms;
  } cases[] = {
      {210000, 1, 1, {5, 5, 100, 1}},     {210003, 4, 99, {397, 14, 7, 99}},
      {210000, 1, 9, {37, 5, 100, 9}},    {210000, 1, 10, {41, 6, 85, 10}},
      {210001, 2, 19, {77, 6, 85, 19}},   {210001, 3, 20, {81, 7, 70, 20}},
      {210002, 4, 50, {201, 10, 30, 50}}, {210002, 1, 79, {317, 12, 15, 79}},
      {210003, 2, 89, {357, 13, 10, 89}}, {210003, 3, 90, {361, 14, 7, 90}},
  };
  for (const Case& c : cases) {
    const Row* row = table.getDataByType(c.id, c.quality, c.starLv);
    ASSERT_NE(row, nullptr) << c.id << " " << c.quality << " " << c.starLv;
    EXPECT_EQ(termsOf(*row), c.terms) << c.id << " " << c.quality << " " << c.starLv;
    EXPECT_EQ(row->id, c.id);
    EXPECT_EQ(row->quality, c.quality);
    EXPECT_EQ(row->starLv, c.starLv);
  }
  // The range row's other fields, copied into every level.
  const Row* row = table.getDataByType(210002, 3, 42);
  ASSERT_NE(row, nullptr);
  // Index 10 counts the range rows by id and then by quality: eight rows for the two lower ids,
  // then qualities 1 and 2 of this id.
  EXPECT_EQ(row->name, table.confData()[10].name);
  EXPECT_EQ(row->stuffId, 210005);
  EXPECT_EQ(row->stuffMoney, 35000);
  EXPECT_EQ(row->downStarLv, 0);
  EXPECT_EQ(row->downStuffId, 210005);
  EXPECT_EQ(row->downStuffCntRate, 1000);
  EXPECT_EQ(row->downStuffMoneyRate, 750);
  // Equals 35000 * 750 / 1000, but is compared as a plain field of the range row.
  EXPECT_EQ(row->downStuffMoney, 26250);
  EXPECT_TRUE(row->attr.empty() && row->xlid.empty() && row->xlcnt.empty() && row->skills.empty());
}

TEST_F(MountEquipModule, OnlyAllThreeKeysOfTheIndexGiveARow) {
  EXPECT_FALSE(table.isParse());
  // Reading data() does not start the expansion, which is why it can be seen empty here.
  EXPECT_TRUE(table.data().empty());
  // A call lacking an argument gives nothing, but still builds the index.
  EXPECT_EQ(table.getDataByType(), nullptr);
  EXPECT_TRUE(table.isParse());
  EXPECT_EQ(table.confData().size(), 16u);
  EXPECT_EQ(keysOf(&table.data()), range(210000, 210003));
  std::size_t entries = 0;
  for (const auto& [id, byQuality] : table.data()) {
    EXPECT_EQ(keysOf(&byQuality), range(1, 4)) << id;
    for (const auto& [quality, byStar] : byQuality) {
      EXPECT_EQ(keysOf(&byStar), range(1, 99)) << id << " " << quality;
      entries += byStar.size();
    }
  }
  // 4 ids * 4 qualities * 99 levels.
  EXPECT_EQ(entries, 1584u);

  const Row* row = table.getDataByType(210000, 1, 1);
  EXPECT_EQ(table.getDataByType(210000.0, 1.0, 1.0), row);
  EXPECT_EQ(table.data().at(210000).at(1).at(1), row);
  // The numeric cases each spoil one key. Levels 0 and 100 lie just outside 1 to 99, and qualities
  // 0 and 5 just outside 1 to 4. A fraction must not be cut to a whole number, or 1.5 would find
  // level 1, and NaN equals no key.
  struct Missing {
    std::optional<NumberArg> id, quality, starLv;
  } missing[] = {
      {210000, 1, 0},
      {210000, 1, 100},
      {210000, 5, 1},
      {210000, 0, 1},
      {210004, 1, 1},
      {210000, 1, 1.5},
      {210000.5, 1, 1},
      {210000, 1, std::nan("")},
      {std::nullopt, 1, 1},
      {210000, std::nullopt, 1},
      {210000, 1, std::nullopt},
      {210000, std::nullopt, std::nullopt},
  };
  for (const Missing& m : missing) {
    EXPECT_EQ(table.getDataByType(m.id, m.quality, m.starLv), nullptr);
  }
}

TEST_F(MountEquipModule, TheContextKeepsTheLastValuesAndARebuildKeepsOldRows) {
  table.parstConfData();
  EXPECT_EQ(evaluationContext().starLv, 99);
  EXPECT_EQ(evaluationContext().starQuality, 4);
  const Row* before = table.getDataByType(210001, 2, 30);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(table.getDataByType(210001, 2, 30), before);  // the stored row, every time

  table.parstConfData();
  const Row* after = table.getDataByType(210001, 2, 30);
  ASSERT_NE(after, nullptr);
  // The second expansion makes new row objects instead of rewriting the old ones. The lines below
  // still read through the old pointer, so the table has to keep earlier rows alive for callers
  // that hold them.
  EXPECT_NE(after, before);
  EXPECT_EQ(before->upRate, 55);  // still readable
  EXPECT_EQ(termsOf(*after), termsOf(*before));
}

// The rows that the library's build wrote for the module's range rows are those that the
// expansion at run time makes of them (the same rows copied in, so expanded at run time), and
// leave the evaluation context as that expansion does.
TEST(MountEquipWritten, TheWrittenRowsAreThoseTheExpansionMakes) {
  MountEquipQiangHuaConfTable written, atRunTime;
  written.build();
  atRunTime.build(rowsFrom(std::span(MountEquipQiangHuaConfTable::moduleRows().rows())));
  // Reset before each of the two expansions, so that the values compared are the ones that
  // expansion left. Without the resets, an expansion that never touched the context would pass on
  // the other's leftovers.
  evaluationContext() = {};
  atRunTime.parstConfData();
  // A copy, because the shared context is cleared and filled again before the comparison.
  const EvaluationContext afterRunTime = evaluationContext();
  evaluationContext() = {};
  written.parstConfData();
  EXPECT_EQ(evaluationContext().starLv, afterRunTime.starLv);
  EXPECT_EQ(evaluationContext().starQuality, afterRunTime.starQuality);
  std::size_t compared = 0;
  for (const auto& [id, qualities] : atRunTime.data()) {
    for (const auto& [quality, stars] : qualities) {
      for (const auto& [starLv, made] : stars) {
        const Row* row = written.getDataByType(id, quality, starLv);
        ASSERT_NE(row, nullptr) << id << " " << quality << " " << starLv;
        // Distinct pointers show that the tables hold separate rows, so the field checks below do
        // not compare a row with itself.
        EXPECT_NE(row, made);
        EXPECT_EQ(std::tie(row->id, row->quality, row->starLv, row->stuffId, row->stuffMoney,
                           row->downStarLv, row->downStuffId, row->downStuffCntRate,
                           row->downStuffMoneyRate, row->downStuffMoney),
                  std::tie(made->id, made->quality, made->starLv, made->stuffId, made->stuffMoney,
                           made->downStarLv, made->downStuffId, made->downStuffCntRate,
                           made->downStuffMoneyRate, made->downStuffMoney));
        EXPECT_EQ(row->name, made->name);
        EXPECT_EQ(termsOf(*row), termsOf(*made));
        EXPECT_TRUE(row->attr == made->attr && row->xlid == made->xlid &&
                    row->xlcnt == made->xlcnt && row->skills == made->skills);
        ++compared;
      }
    }
  }
  // Guards against an empty or partial index, over which the loops would pass without comparing
  // everything.
  EXPECT_EQ(compared, 1584u);
}

// Range rows that show the expansion's rules: a formula that does not compile, a chain without
// "else", a formula that reads the quality, a later range row over an earlier one's levels, and
// (last) a range whose start is past its end.
constexpr Text kBroken = "return starLv *";
// The order of these rows matters. "first" ends at level 5 and "second" starts at 4, so whichever
// comes later owns levels 4 and 5. The empty range has to stay last, because the context check
// relies on nothing being evaluated after "third".
constexpr StarUpgradeRangeRow kFixture[] = {
    {.id = 1,
     .name = "first",
     .quality = 1,
     .starLvBeg = 1,
     .starLvEnd = 5,
     .starRate = kBroken,
     .stuffCnt = "if starLv < 3 then return 1 end",
     .upRate = "return starQuality*100+starLv",
     .downStuffCnt = "return starLv",
     .attr = cfg::list<0, 1, 10, 100, 50>},
    {.id = 1,
     .name = "second",
     .quality = 1,
     .starLvBeg = 4,
     .starLvEnd = 6,
     .starRate = "return 1000",
     .stuffCnt = "return 2",
     .upRate = "return 3",
     .downStuffCnt = "return 4"},
    {.id = 1,
     .name = "third",
     .quality = 2,
     .starLvBeg = 7,
     .starLvEnd = 7,
     .starRate = "return starLv",
     .stuffCnt = "return starLv",
     .upRate = "return starQuality*100+starLv",
     .downStuffCnt = "return starLv"},
    {.id = 2,
     .name = "empty",
     .quality = 3,
     .starLvBeg = 5,
     .starLvEnd = 4,
     .starRate = "return 1",
     .stuffCnt = "return 1",
     .upRate = "return 1",
     .downStuffCnt = "return 1"},
};

TEST(MountEquipFixture, ExpansionRules) {
  // Declared before the scope that refers to it, so it is destroyed after that scope ends.
  test::RecordingServices services;
  ScopedClientServices scope(services);
  MountEquipQiangHuaConfTable table;
  table.build(rowsFrom<StarUpgradeRangeRow>(kFixture));
  table.parstConfData();

  const std::optional<double> absent;
  // upRate reveals the quality and level a formula saw: 1 * 100 + 3 = 103 for "first" at level 3,
  // and 2 * 100 + 7 = 207 for "third".
  struct Case {
    int quality, starLv;
    std::string_view name;
    Terms terms;
  } cases[] = {
      // The broken formula gives 0 at every level; the chain gives nothing from level 3.
      {1, 1, "first", {0, 1, 101, 1}},
      {1, 2, "first", {0, 1, 102, 2}},
      {1, 3, "first", {0, absent, 103, 3}},
      // The second range row replaces the first at 4 and 5.
      {1, 4, "second", {1000, 2, 3, 4}},
      {1, 5, "second", {1000, 2, 3, 4}},
      {1, 6, "second", {1000, 2, 3, 4}},
      {2, 7, "third", {7, 7, 207, 7}},
  };
  for (const Case& c : cases) {
    const Row* row = table.getDataByType(1, c.quality, c.starLv);
    ASSERT_NE(row, nullptr) << c.quality << " " << c.starLv;
    EXPECT_EQ(row->name, c.name) << c.starLv;
    EXPECT_EQ(termsOf(*row), c.terms) << c.quality << " " << c.starLv;
  }
  EXPECT_EQ(table.getDataByType(1, 1, 1)->attr, (std::vector<int>{0, 1, 10, 100, 50}));
  EXPECT_EQ(keysOf(&table.data()), std::vector<int>{1});  // no maps for id 2
  EXPECT_EQ(keysOf(&table.data().at(1)), (std::vector<int>{1, 2}));
  // The ranges 1 to 5 and 4 to 6 merge into one map of six levels, with 4 and 5 held once.
  EXPECT_EQ(keysOf(&table.data().at(1).at(1)), range(1, 6));
  // The empty range set nothing: the context holds the third row's values.
  EXPECT_EQ(evaluationContext().starLv, 7);
  EXPECT_EQ(evaluationContext().starQuality, 2);

  // The formula that does not compile gave its zeros silently: no log line, no traceback.
  ASSERT_FALSE(compileStarFormula(kBroken).compiled());
  EXPECT_EQ(services.logs, std::vector<std::string>{});
  EXPECT_EQ(services.tracebacks, std::vector<std::string>{});
}

TEST(MountEquipFixture, AFailedBuildKeepsItsRowsButOffersNoLookup) {
  MountEquipQiangHuaConfTable table;
  EXPECT_THROW(table.getDataByType(210000, 1, 1), TableUnavailable);  // never built
  // The supply throws at the third range row, so the two before it remain in confData().
  EXPECT_THROW(table.build(throwingAt(MountEquipQiangHuaConfTable::moduleRows(), 3)),
               std::runtime_error);
  EXPECT_EQ(table.confData().size(), 2u);
  EXPECT_FALSE(table.isParse());
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getDataByType(210000, 1, 1), TableUnavailable);
  // An explicit expansion is refused as well, so the partial set of range rows is not turned into
  // an index.
  EXPECT_THROW(table.parstConfData(), TableUnavailable);
}

}  // namespace
}  // namespace cfg
