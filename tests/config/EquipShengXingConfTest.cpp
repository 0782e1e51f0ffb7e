/*
 * Tests the star-upgrade table, which keeps its rows in one sequence, confData, and finds them
 * through nested maps from id to quality to star level whose leaves point into that sequence.
 * After a build from a row source, the first lookup or getData makes the index; later calls use it
 * until parstConfData makes a new one. Several tests read one shared table and compare it with
 * positions worked out from a list of families, while others build their own tables for repeated
 * keys, unusual keys, late rows and failures. Rows found are mostly compared by address, so an
 * equal copy would not pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/shared/EquipShengXingData.hpp"
#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"
#include "support/StarUpgradeTestSupport.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

// Rows of the groups 7 to 12, the ones the table holds so far: positions 1 to 6,279.
constexpr std::size_t kRowsOf7To12 = 6279;

// A table built from groups 7 to 12, shared by the tests that only read it.
const EquipShengXingConfTable& table7To12() {
  static EquipShengXingConfTable table;
  // The comma expression runs the build and yields true. A local static is initialised only once,
  // at the first call, so all callers in one run get the same table and the same row addresses.
  static const bool built = (table.build(starup::rowGroups(7, 12)), true);
  (void)built;
  return table;
}

// Positions count from 1 and confData from 0, so position 1 is confData()[0]. The caller must keep
// the position between 1 and the number of rows; the loop over the families skips a larger one
// before it calls this.
const StarUpgradeRow& at(const EquipShengXingConfTable& t, int position) {
  return t.confData()[static_cast<std::size_t>(position - 1)];
}

using cfg::starup_test::keysOf;
using cfg::starup_test::range;

// Each family of the groups 7 to 12 as the position tables place it: nine ids from `firstId`,
// one block of 40 rows each, from position `firstPosition` on. The job-6 armour has its first
// four ids here, and the last of their rows (106108, quality 4, star level 10) comes later.
struct Family {
  int firstId;
  int firstPosition;
  // Expected as both stuffId and downStuffId in the family's rows.
  int material;
  // One name for each id from firstId on; the length of the list also tells the tests how many ids
  // the family has.
  std::vector<std::string> names;
};

// A full family has 9 ids of 40 rows, 360 positions, so each family starts 360 after the one
// before it. The 17 full ones end at 6120, and the last, with four ids, starts at 6121. Its 160
// rows would end at 6280, one more than the table holds. An entry added, dropped or moved
// therefore shifts the first positions of those after it.
const std::vector<Family>& families() {
  // clang-format off
  static const std::vector<Family> list = {
      {100005, 1, 611,
       {"天罡头盔", "破军头盔", "七杀头盔", "神谕头盔", "圣金头盔", "玉虚头盔", "星耀头盔", "霜芒头盔", "玄月头盔"}},
      {100305, 361, 614,
       {"天罡腰带", "破军腰带", "七杀腰带", "神谕腰带", "圣金腰带", "玉虚腰带", "星耀腰带", "霜芒腰带", "玄月腰带"}},
      {100405, 721, 615,
       {"天罡护腕", "破军护腕", "七杀护腕", "神谕护腕", "圣金护腕", "玉虚护腕", "星耀护腕", "霜芒护腕", "玄月护腕"}},
      {100505, 1081, 616,
       {"天罡鞋子", "破军鞋子", "七杀鞋子", "神谕鞋子", "圣金鞋子", "玉虚鞋子", "星耀鞋子", "霜芒鞋子", "玄月鞋子"}},
      {101205, 1441, 613,
       {"干将剑", "七星龙渊", "魏武青虹", "轩辕夏禹", "金霄凌云", "冲虚乘风", "星耀剑", "霜芒剑", "玄月剑"}},
      {102205, 1801, 613,
       {"碧玺杖", "青玉镇邪", "末日审判", "玄天破邪", "灵天圣佑", "若虚法罗", "星耀杖", "霜芒杖", "玄月杖"}},
      {103205, 2161, 613,
       {"落日弓", "穿云逐月", "灭日九殇", "天羽流芳", "金乌耀日", "破虚裂穹", "星耀弓", "霜芒弓", "玄月弓"}},
      {104205, 2521, 613,
       {"九转葫芦", "龙泽万世", "开阳泽世", "星穹圣泽", "金阳朔风", "灵虚普渡", "星耀葫芦", "霜芒葫芦", "玄月葫芦"}},
      {105205, 2881, 613,
       {"乾坤铃", "天星追风", "混沌破日", "无极洪荒", "玄天圣宝", "清虚乾元", "星耀铃", "霜芒铃", "玄月铃"}},
      {106205, 3241, 613,
       {"青铜拳套", "九风拳套", "麒麟拳套", "疾风拳套", "破天圣武", "灭虚断魂", "星耀拳套", "霜芒拳套", "玄月拳套"}},
      {107205, 3601, 613,
       {"乾坤扇", "秋水无痕", "霜余淬血", "云渺星瀚", "金阙扶摇", "冥虚摄魄", "星耀扇", "霜芒扇", "玄月扇"}},
      // The eighth job's first weapon block bears the fans' names.
      {108205, 3961, 613,
       {"乾坤扇", "秋水无痕", "霜余淬血", "云渺星瀚", "金阙扶摇", "冥虚摄魄", "星耀扇", "霜芒扇", "玄月扇"}},
      {101105, 4321, 612,
       {"天罡战铠", "破军战铠", "七杀战铠", "神谕战铠", "圣金战铠", "玉虚战铠", "星耀战铠", "霜芒战铠", "玄月战铠"}},
      {102105, 4681, 612,
       {"天罡术服", "破军术服", "七杀术服", "神谕术服", "圣金术服", "玉虚术服", "星耀术服", "霜芒术服", "玄月术服"}},
      {103105, 5041, 612,
       {"天罡胄", "破军胄", "七杀胄", "神谕胄", "圣金胄", "玉虚胄", "星耀胄", "星芒胄", "玄月胄"}},
      {104105, 5401, 612,
       {"天罡医袍", "破军医袍", "七杀医袍", "神谕医袍", "圣金医袍", "玉虚医袍", "星耀医袍", "霜芒医袍", "玄月医袍"}},
      {105105, 5761, 612,
       {"天罡道袍", "破军道袍", "七杀道袍", "神谕道袍", "圣金道袍", "玉虚道袍", "星耀道袍", "霜芒道袍", "玄月道袍"}},
      {106105, 6121, 612,
       {"天罡武服", "破军武服", "七杀武服", "神谕武服"}},
  };
  // clang-format on
  return list;
}

TEST(EquipShengXingConf, EveryRowStandsAtItsPositionAndIsWhatTheLookupFinds) {
  const auto& t = table7To12();
  ASSERT_EQ(t.confData().size(), kRowsOf7To12);
  // Indexed by position, hence one element more than there are rows; seen[0] is not used.
  std::vector<int> seen(kRowsOf7To12 + 1, 0);
  for (const Family& f : families()) {
    for (int k = 0; k < static_cast<int>(f.names.size()); ++k) {
      const int id = f.firstId + k;
      for (int q = 1; q <= 4; ++q) {
        for (int s = 1; s <= 10; ++s) {
          // 40 rows for each id, 10 for each quality, then the star level. For 100310 at quality 3
          // and star level 5, k is 5 and the position is 361 + 200 + 20 + 5 - 1 = 585.
          const int position = f.firstPosition + 40 * k + 10 * (q - 1) + s - 1;
          const StarUpgradeRow* found = t.getDataByType(id, q, s);
          // Reached once, by 106108 at quality 4 and star level 10: 6121 + 120 + 30 + 10 - 1 =
          // 6280. Skipping it also keeps the uses of seen and at() below within their bounds.
          if (position > static_cast<int>(kRowsOf7To12)) {
            EXPECT_EQ(found, nullptr) << id << " " << q << " " << s;
            continue;
          }
          ++seen[position];
          const StarUpgradeRow& row = at(t, position);
          // Compares addresses: the lookup must give the element of confData itself. It is an
          // ASSERT, so a wrong row stops the test here instead of failing in each field.
          ASSERT_EQ(found, &row) << "position " << position;
          EXPECT_EQ(row.id, id) << position;
          EXPECT_EQ(row.name, f.names[k]) << position;
          EXPECT_EQ(row.quality, q) << position;
          EXPECT_EQ(row.starLv, s) << position;
          EXPECT_EQ(row.stuffId, f.material) << position;
          EXPECT_EQ(row.downStuffId, f.material) << position;
        }
      }
    }
  }
  // Each position was reached exactly once, so the families leave no gap and do not overlap.
  for (std::size_t p = 1; p <= kRowsOf7To12; ++p) EXPECT_EQ(seen[p], 1) << "position " << p;
}

// Lookups across every family, seam and partial block, with the values the position tables
// and the series give.
TEST(EquipShengXingConf, LookupsGiveTheRowsAndTermsOfTheirPositions) {
  struct Case {
    int id, quality, starLv, position;
    cfg::Text name;
    // In these cases starRate depends on quality and star level, the fields from stuffCnt on
    // depend on the star level alone. At star level 6, starRate is 23 for quality 2 and 30 for
    // quality 3, but stuffMoney is 95000 in both, which is 5000 + 15000 * 6. downStarLv is 0 at
    // the levels 3, 6 and 9 and 1 at the others listed.
    int starRate, stuffId, stuffCnt, stuffMoney, upRate, downStarLv, downStuffCnt, downStuffMoney;
  } const cases[] = {
      {100005, 1, 1, 1, "天罡头盔", 6, 611, 1, 20000, 100, 1, 0, 10000},
      {100010, 2, 7, 217, "玉虚头盔", 26, 611, 2, 110000, 20, 1, 6, 220000},
      {100013, 4, 10, 360, "玄月头盔", 48, 611, 3, 155000, 3, 1, 12, 420000},
      {100305, 1, 1, 361, "天罡腰带", 6, 614, 1, 20000, 100, 1, 0, 10000},
      {100305, 2, 6, 376, "天罡腰带", 23, 614, 2, 95000, 26, 0, 4, 160000},
      {100310, 3, 5, 585, "玉虚腰带", 26, 614, 2, 80000, 35, 1, 3, 120000},
      {100311, 4, 9, 639, "星耀腰带", 44, 614, 3, 140000, 8, 0, 10, 350000},
      {100405, 1, 1, 721, "天罡护腕", 6, 615, 1, 20000, 100, 1, 0, 10000},
      {100409, 3, 6, 906, "圣金护腕", 30, 615, 2, 95000, 26, 0, 4, 160000},
      {100413, 4, 10, 1080, "玄月护腕", 48, 615, 3, 155000, 3, 1, 12, 420000},
      {100505, 1, 1, 1081, "天罡鞋子", 6, 616, 1, 20000, 100, 1, 0, 10000},
      {100506, 1, 1, 1121, "破军鞋子", 6, 616, 1, 20000, 100, 1, 0, 10000},
      {100506, 2, 10, 1140, "破军鞋子", 35, 616, 3, 155000, 3, 1, 12, 420000},
      {100506, 3, 1, 1141, "破军鞋子", 10, 616, 1, 20000, 100, 1, 0, 10000},
      {100509, 2, 6, 1256, "圣金鞋子", 23, 616, 2, 95000, 26, 0, 4, 160000},
      {100513, 4, 10, 1440, "玄月鞋子", 48, 616, 3, 155000, 3, 1, 12, 420000},
      {101205, 1, 1, 1441, "干将剑", 6, 613, 1, 20000, 100, 1, 0, 10000},
      {101207, 3, 6, 1546, "魏武青虹", 30, 613, 2, 95000, 26, 0, 4, 160000},
      {101210, 2, 7, 1657, "冲虚乘风", 26, 613, 2, 110000, 20, 1, 6, 220000},
      {102208, 3, 9, 1949, "玄天破邪", 42, 613, 3, 140000, 8, 0, 10, 350000},
      {102209, 4, 7, 1997, "灵天圣佑", 36, 613, 2, 110000, 20, 1, 6, 220000},
      {102213, 4, 10, 2160, "玄月杖", 48, 613, 3, 155000, 3, 1, 12, 420000},
      {103205, 1, 1, 2161, "落日弓", 6, 613, 1, 20000, 100, 1, 0, 10000},
      {103208, 1, 3, 2283, "天羽流芳", 12, 613, 1, 50000, 58, 0, 1, 50000},
      {103208, 1, 4, 2284, "天羽流芳", 15, 613, 1, 65000, 45, 1, 2, 80000},
      {104205, 4, 10, 2560, "九转葫芦", 48, 613, 3, 155000, 3, 1, 12, 420000},
      {105213, 3, 6, 3226, "玄月铃", 30, 613, 2, 95000, 26, 0, 4, 160000},
      {106205, 1, 1, 3241, "青铜拳套", 6, 613, 1, 20000, 100, 1, 0, 10000},
      {106206, 1, 3, 3283, "九风拳套", 12, 613, 1, 50000, 58, 0, 1, 50000},
      {106206, 1, 4, 3284, "九风拳套", 15, 613, 1, 65000, 45, 1, 2, 80000},
      {106209, 3, 6, 3426, "破天圣武", 30, 613, 2, 95000, 26, 0, 4, 160000},
      {106213, 4, 10, 3600, "玄月拳套", 48, 613, 3, 155000, 3, 1, 12, 420000},
      {107205, 1, 1, 3601, "乾坤扇", 6, 613, 1, 20000, 100, 1, 0, 10000},
      {107208, 2, 6, 3736, "云渺星瀚", 23, 613, 2, 95000, 26, 0, 4, 160000},
      {107213, 4, 10, 3960, "玄月扇", 48, 613, 3, 155000, 3, 1, 12, 420000},
      {108205, 1, 1, 3961, "乾坤扇", 6, 613, 1, 20000, 100, 1, 0, 10000},
      {108209, 2, 9, 4139, "金阙扶摇", 32, 613, 3, 140000, 8, 0, 10, 350000},
      {108213, 1, 2, 4282, "玄月扇", 9, 613, 1, 35000, 75, 1, 1, 26000},
      {108213, 1, 3, 4283, "玄月扇", 12, 613, 1, 50000, 58, 0, 1, 50000},
      {108213, 2, 5, 4295, "玄月扇", 20, 613, 2, 80000, 35, 1, 3, 120000},
      {108213, 4, 10, 4320, "玄月扇", 48, 613, 3, 155000, 3, 1, 12, 420000},
      {101105, 1, 1, 4321, "天罡战铠", 6, 612, 1, 20000, 100, 1, 0, 10000},
      {101109, 3, 6, 4506, "圣金战铠", 30, 612, 2, 95000, 26, 0, 4, 160000},
      {102113, 4, 10, 5040, "玄月术服", 48, 612, 3, 155000, 3, 1, 12, 420000},
      {103111, 1, 2, 5282, "星耀胄", 9, 612, 1, 35000, 75, 1, 1, 26000},
      {103111, 1, 3, 5283, "星耀胄", 12, 612, 1, 50000, 58, 0, 1, 50000},
      {103112, 4, 10, 5360, "星芒胄", 48, 612, 3, 155000, 3, 1, 12, 420000},
      {104105, 2, 7, 5417, "天罡医袍", 26, 612, 2, 110000, 20, 1, 6, 220000},
      {105109, 3, 6, 5946, "圣金道袍", 30, 612, 2, 95000, 26, 0, 4, 160000},
      {106108, 4, 9, 6279, "神谕武服", 44, 612, 3, 140000, 8, 0, 10, 350000},
  };
  const auto& t = table7To12();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << ", " << c.quality << ", " << c.starLv);
    const StarUpgradeRow* row = t.getDataByType(c.id, c.quality, c.starLv);
    // The position is written out in the case, not computed from the families, so this checks the
    // placing a second way. The ASSERT also guards the dereference of row below.
    ASSERT_EQ(row, &at(t, c.position));
    // The cases leave out what is the same for all of them: downStuffId equals stuffId, both rates
    // are 750, and the four lists at the end are empty.
    const StarUpgradeRow expected{.id = c.id,
                                  .name = c.name,
                                  .quality = c.quality,
                                  .starLv = c.starLv,
                                  .starRate = c.starRate,
                                  .stuffId = c.stuffId,
                                  .stuffCnt = c.stuffCnt,
                                  .stuffMoney = c.stuffMoney,
                                  .upRate = c.upRate,
                                  .downStarLv = c.downStarLv,
                                  .downStuffId = c.stuffId,
                                  .downStuffCntRate = 750,
                                  .downStuffCnt = c.downStuffCnt,
                                  .downStuffMoneyRate = 750,
                                  .downStuffMoney = c.downStuffMoney,
                                  .attr = {},
                                  .xlid = {},
                                  .xlcnt = {},
                                  .skills = {}};
    EXPECT_EQ(*row, expected);
  }
}

TEST(EquipShengXingConf, KeysOutsideTheRowsFindNothing) {
  const auto& t = table7To12();
  for (const Family& f : families()) {
    const int id = f.firstId;
    SCOPED_TRACE(id);
    // Valid keys are the qualities 1 to 4 and the star levels 1 to 10; these calls stand one step
    // outside at each end, with the other key valid.
    EXPECT_EQ(t.getDataByType(id, 1, 0), nullptr);
    EXPECT_EQ(t.getDataByType(id, 1, 11), nullptr);
    EXPECT_EQ(t.getDataByType(id, 0, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id, 5, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id, 0), nullptr);
    EXPECT_EQ(t.getDataByType(id, 5), nullptr);
    // The ids of tiers 04 and 14 next to the family.
    EXPECT_EQ(t.getDataByType(id - 1), nullptr);
    EXPECT_EQ(t.getDataByType(id + 9), nullptr);
    EXPECT_EQ(t.getDataByType(id - 1, 1, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id + 9, 1, 1), nullptr);
  }
  EXPECT_EQ(t.getDataByType(999999, 1, 1), nullptr);
  // Keys are whole numbers: a whole-valued real finds the row, a fraction or NaN nothing.
  EXPECT_EQ(t.getDataByType(100005.0, 1.0, 1.0), &at(t, 1));
  EXPECT_EQ(t.getDataByType(100005.5, 1, 1), nullptr);
  EXPECT_EQ(t.getDataByType(100005, 1.5), nullptr);
  EXPECT_EQ(t.getDataByType(100005, 1, std::nan("")), nullptr);
  // 1e12 is beyond a 32-bit int and infinity beyond any; both must find nothing and not be cut
  // down to some other key.
  EXPECT_EQ(t.getDataByType(1e12), nullptr);
  EXPECT_EQ(t.getDataByType(std::numeric_limits<double>::infinity()), nullptr);
}

TEST(EquipShengXingConf, EachSetOfArgumentsGivesItsLevelOfTheIndex) {
  const auto& t = table7To12();
  // The arguments decide the type of the result: an id alone gives its map of qualities, id and
  // quality the map of star levels, and all three the row.
  const StarUpgradeQualityMap* helmet = t.getDataByType(100005);
  ASSERT_NE(helmet, nullptr);
  // The pointer leads into the table's own index, not to a copy of the map.
  EXPECT_EQ(helmet, &t.getData().at(100005));
  EXPECT_EQ(keysOf(helmet), range(1, 4));
  EXPECT_EQ(keysOf(t.getDataByType(100005, 2)), range(1, 10));
  EXPECT_EQ(t.getDataByType(100005, 2), &helmet->at(2));
  // With no quality the star level is looked up as a quality: a star map, never a row.
  EXPECT_EQ(t.getDataByType(100005, std::nullopt, 3), &helmet->at(3));
  // 7 is a valid star level but not a quality, so this finds nothing, whereas the 3 above happens
  // to be both.
  EXPECT_EQ(t.getDataByType(100005, std::nullopt, 7), nullptr);
  EXPECT_EQ(t.getDataByType(100005, std::nullopt, 0), nullptr);
  // An absent id gives nothing, whatever else is given.
  EXPECT_EQ(t.getDataByType(), nullptr);
  EXPECT_EQ(t.getDataByType(std::nullopt, 1), nullptr);
  EXPECT_EQ(t.getDataByType(std::nullopt, std::nullopt, 1), nullptr);
  EXPECT_EQ(t.getDataByType(std::nullopt, 1, 1), nullptr);
  // Blocks split between two groups answer whole; the block cut short answers without its
  // last row.
  for (int id : {100506, 103208, 106206, 108213, 103111}) {
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(keysOf(t.getDataByType(id, q)), range(1, 10)) << id;
  }
  EXPECT_EQ(keysOf(t.getDataByType(106108)), range(1, 4));
  EXPECT_EQ(keysOf(t.getDataByType(106108, 4)), range(1, 9));
}

TEST(EquipShengXingConf, IndexOfGroups7To12HoldsEveryRowOnce) {
  const auto& t = table7To12();
  const StarUpgradeIndex& index = t.getData();
  // 17 families of nine ids and one of four: 17 * 9 + 4 = 157.
  EXPECT_EQ(index.size(), 157u);
  // A set of addresses: it reaches the number of rows only if the leaves lead to that many
  // different rows. The loop at the end then shows that these are the rows of confData and no
  // others.
  std::set<const StarUpgradeRow*> leaves;
  for (const auto& [id, qualities] : index) {
    for (const auto& [quality, stars] : qualities) {
      for (const auto& [starLv, row] : stars) leaves.insert(row);
    }
  }
  EXPECT_EQ(leaves.size(), kRowsOf7To12);
  for (const StarUpgradeRow& row : t.confData()) EXPECT_TRUE(leaves.count(&row)) << row.id;
}

// Each group alone: its count, its first and last row, and the partial blocks at its ends.
TEST(EquipShengXingConf, EachGroupAppendsItsShare) {
  struct Key {
    int id, quality, starLv;
  };
  struct Case {
    int group;
    // The six counts add up to 6,279, and each group goes on where the one before it stops: group
    // 8 ends with 103208, 1, 3 and group 9 begins with 103208, 1, 4. Moving a row from one group
    // to the next changes two cases here, not only one.
    std::size_t rows;
    Key first, last;
    int splitId;                      // a block this group holds only part of
    std::vector<int> splitQualities;  // the qualities of that block here
    int splitQuality;
    std::vector<int> splitStars;  // the star levels of one of those qualities here
  } const cases[] = {
      {7, 1140, {100005, 1, 1}, {100506, 2, 10}, 100506, {1, 2}, 2, range(1, 10)},
      {8, 1143, {100506, 3, 1}, {103208, 1, 3}, 103208, {1}, 1, {1, 2, 3}},
      {9, 1000, {103208, 1, 4}, {106206, 1, 3}, 106206, {1}, 1, {1, 2, 3}},
      {10, 999, {106206, 1, 4}, {108213, 1, 2}, 108213, {1}, 1, {1, 2}},
      {11, 1000, {108213, 1, 3}, {103111, 1, 2}, 103111, {1}, 1, {1, 2}},
      {12, 997, {103111, 1, 3}, {106108, 4, 9}, 106108, {1, 2, 3, 4}, 4, range(1, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    EquipShengXingConfTable t;
    // Both ends of rowGroups are included, so equal numbers select a single group.
    t.build(starup::rowGroups(c.group, c.group));
    ASSERT_EQ(t.confData().size(), c.rows);
    const StarUpgradeRow& first = t.confData()[0];
    const StarUpgradeRow& last = t.confData()[c.rows - 1];
    EXPECT_EQ(t.getDataByType(c.first.id, c.first.quality, c.first.starLv), &first);
    EXPECT_EQ(t.getDataByType(c.last.id, c.last.quality, c.last.starLv), &last);
    EXPECT_EQ(keysOf(t.getDataByType(c.splitId)), c.splitQualities);
    EXPECT_EQ(keysOf(t.getDataByType(c.splitId, c.splitQuality)), c.splitStars);
  }
  EquipShengXingConfTable t;
  t.build(starup::rowGroups(8, 8));
  // The other half of the block that group 7 ends with: qualities 1 and 2 of 100506 belong to
  // group 7, 3 and 4 to group 8.
  EXPECT_EQ(keysOf(t.getDataByType(100506)), (std::vector<int>{3, 4}));
  EXPECT_EQ(t.getDataByType(100505, 1, 1), nullptr);
  // The groups go from 7 to 16; a range that starts below or ends above them throws instead of
  // being shortened.
  EXPECT_THROW(starup::rowGroups(6, 12), std::out_of_range);
  EXPECT_THROW(starup::rowGroups(7, 17), std::out_of_range);
}

// Makes a row with the values of the module's own series and the helmet material, so a test needs
// to give only the keys and the name. Tests that need other values change the fields afterwards.
StarUpgradeRow fixtureRow(int id, Text name, int quality, int starLv) {
  return starup::seriesRow(id, name, starup::kHelmetStuff, quality, starLv);
}

TEST(EquipShengXingConf, TheFirstLookupBuildsTheIndexAndARebuildMakesANewOne) {
  EquipShengXingConfTable t;
  t.build(starup::rowGroups(7, 7));
  EXPECT_FALSE(t.isParse());
  // data() shows the index in place without making one, so it is still empty here. The first
  // lookup puts another index in its place and does not fill this one, which is why the reference
  // stays usable and empty further down.
  const StarUpgradeIndex& loadTime = t.data();
  EXPECT_TRUE(loadTime.empty());

  EXPECT_EQ(t.getDataByType(), nullptr);  // builds the index, also with no id
  EXPECT_TRUE(t.isParse());
  const StarUpgradeIndex& first = t.getData();
  EXPECT_EQ(&first, &t.data());
  EXPECT_EQ(&first, &t.getData());
  EXPECT_TRUE(loadTime.empty());
  // The 1,140 rows of group 7 are 28 whole blocks of 40 and half of another, which makes 29 ids.
  EXPECT_EQ(first.size(), 29u);

  // A row appended after the first lookup is not seen until the index is built again.
  const StarUpgradeRow extra[] = {fixtureRow(999005, "试炼头盔", 1, 1)};
  // Appending must not move the rows already stored, because the index holds their addresses; the
  // last check of this test follows such an address to confData()[0].
  t.appendRows(rowsFrom<StarUpgradeRow>(extra));
  ASSERT_EQ(t.confData().size(), 1141u);
  EXPECT_EQ(t.getDataByType(999005), nullptr);
  EXPECT_EQ(&t.getData(), &first);

  // The explicit call is what brings in the appended row; once isParse() is true, lookups and
  // getData keep to the index they have.
  t.parstConfData();
  EXPECT_TRUE(t.isParse());
  EXPECT_EQ(t.getDataByType(999005, 1, 1), &t.confData()[1140]);
  EXPECT_NE(&t.getData(), &first);
  // The index taken before the rebuild is kept as it was.
  EXPECT_EQ(first.size(), 29u);
  EXPECT_EQ(first.count(999005), 0u);
  EXPECT_EQ(first.at(100005).at(1).at(1), &t.confData()[0]);
}

// A row made at run time takes its name as every supplied text does, at any length: the table
// keeps the copy, so the name reads back intact once the buffer it came from is gone (under
// ASan, a view of the freed buffer is reported).
TEST(EquipShengXingConf, ASuppliedRowsLongNameOutlivesItsBuffer) {
  std::string expected;
  // Both characters take three bytes in UTF-8, so 100 of them make 300 bytes, far more than common
  // string implementations store without heap memory.
  for (int i = 0; i < 100; ++i) expected += i % 2 ? "星" : "耀";
  ASSERT_EQ(expected.size(), 300u);
  EquipShengXingConfTable t;
  {
    // Held through a pointer, so that reset() can free it before the table is built.
    auto buffer = std::make_unique<std::string>(expected);
    SuppliedRows<StarUpgradeRow> rows;
    StarUpgradeRow row = fixtureRow(999005, {}, 2, 3);
    // The text has to be taken while the buffer is intact; from here on the row's name must not
    // depend on it.
    row.name = rows.text(*buffer);
    rows.add(row);
    buffer->assign(buffer->size(), 'x');  // what a view of the buffer would now read
    buffer.reset();
    // rows is moved in and ends with this block, so whatever the name refers to has to belong to
    // the table from now on.
    t.build(std::move(rows));
  }
  const StarUpgradeRow* row = t.getDataByType(999005, 2, 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, expected);
}

TEST(EquipShengXingConf, OfTwoRowsWithOneKeyTheLaterWins) {
  const StarUpgradeRow rows[] = {
      fixtureRow(100005, "甲", 1, 1),
      fixtureRow(100005, "甲", 1, 2),
      fixtureRow(100005, "乙", 1, 1),
  };
  EquipShengXingConfTable t;
  t.build(rowsFrom<StarUpgradeRow>(rows));
  // All three rows stay in confData and only the index chooses between them: under 1, 1 the third
  // replaces the first, while the second keeps 1, 2.
  ASSERT_EQ(t.confData().size(), 3u);
  EXPECT_EQ(t.getDataByType(100005, 1, 1), &t.confData()[2]);
  EXPECT_EQ(t.getDataByType(100005, 1, 2), &t.confData()[1]);
  EXPECT_EQ(t.confData()[0].name, "甲");
  EXPECT_EQ(keysOf(t.getDataByType(100005, 1)), (std::vector<int>{1, 2}));
}

// Keys the module's rows never have: star levels and qualities with gaps, negative and large
// keys, one id in several runs with repeats between them, rows out of order. Every lookup gives
// what a map of maps filled row by row (the later row winning) gives.
TEST(EquipShengXingConf, AnyKeysIndexAsAMapOfMapsFilledRowByRow) {
  struct Key {
    int id, quality, starLv;
  };
  // The lookups below also ask for a key one below or above a stored one, so the keys have to stay
  // clear of the limits of int; 2000000000 + 1 still fits in 32 bits.
  const Key keys[] = {{7, 1, 1},
                      {7, 1, 3},
                      {7, 1, 7},
                      {7, 2, 2},
                      {9, -3, 0},
                      {9, 40, 100},
                      {7, 1, 3},
                      {8, 0, 0},
                      {9, -3, 0},
                      {7, 5, 1},
                      {7, 2, 2},
                      {8, 0, 1},
                      {9, 2, -8},
                      {7, 1, 1},
                      {-4, 1, 1},
                      {8, 0, 2},
                      {9, 40, 2},
                      {100, 1, 1},
                      {7, 2, 1},
                      {-4, 1, 1},
                      {8, 1, 0},
                      {8, 1, 1},
                      {8, 1, 2},
                      {8, 0, 0},
                      {2000000000, 3, 2000000000},
                      {-2000000000, -2000000000, 1}};
  std::vector<StarUpgradeRow> rows;
  // Each row is made with quality 1 and star level 1 and gets its real keys by assignment below,
  // so the unusual keys never pass through the series.
  for (const Key& k : keys) rows.push_back(fixtureRow(k.id, "试", 1, 1));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].quality = keys[i].quality;
    rows[i].starLv = keys[i].starLv;
    rows[i].stuffCnt = static_cast<int>(i);  // tells the rows apart
  }
  EquipShengXingConfTable t;
  t.build(rowsFrom<StarUpgradeRow>(rows));
  std::map<int, std::map<int, std::map<int, const StarUpgradeRow*>>> want;
  // Taken from confData and not from the local rows, because the index points to the table's own
  // rows. The assignment overwrites, so the later row wins: {7, 1, 3} is both row 1 and row 6,
  // counted from 0, and row 6 remains.
  for (const StarUpgradeRow& row : t.confData()) want[row.id][row.quality][row.starLv] = &row;

  const StarUpgradeIndex& index = t.getData();
  ASSERT_EQ(index.size(), want.size());
  // The index is walked in step with the std::map, which also checks that its keys come in
  // ascending order at each level. The sizes are asserted equal before each walk, so these
  // iterators cannot run past the end.
  auto id = index.begin();
  for (const auto& [wantId, wantQualities] : want) {
    ASSERT_EQ(id->first, wantId);
    const StarUpgradeQualityMap* byQuality = t.getDataByType(wantId);
    // The lookup has to give the very map that the walk has reached, so addresses are compared
    // here and at the next level.
    ASSERT_EQ(byQuality, &id->second);
    ASSERT_EQ(byQuality->size(), wantQualities.size()) << wantId;
    auto quality = byQuality->begin();
    for (const auto& [wantQuality, wantStars] : wantQualities) {
      ASSERT_EQ(quality->first, wantQuality) << wantId;
      EXPECT_EQ(t.getDataByType(wantId, wantQuality), &quality->second);
      EXPECT_EQ(&byQuality->at(wantQuality), &quality->second);
      ASSERT_EQ(quality->second.size(), wantStars.size());
      auto star = quality->second.begin();
      for (const auto& [wantStar, wantRow] : wantStars) {
        EXPECT_EQ(star->first, wantStar);
        EXPECT_EQ(star->second, wantRow);
        EXPECT_EQ(t.getDataByType(wantId, wantQuality, wantStar), wantRow)
            << wantId << " " << wantQuality << " " << wantStar;
        ++star;
      }
      // Keys between and beside the stored ones find nothing.
      for (int probe : {wantStars.begin()->first - 1, wantStars.rbegin()->first + 1}) {
        EXPECT_EQ(t.getDataByType(wantId, wantQuality, probe), nullptr) << probe;
      }
      for (int probe = wantStars.begin()->first; probe < wantStars.rbegin()->first; ++probe) {
        if (!wantStars.count(probe)) {
          EXPECT_EQ(t.getDataByType(wantId, wantQuality, probe), nullptr);
        }
      }
      ++quality;
    }
    EXPECT_EQ(t.getDataByType(wantId, wantQualities.rbegin()->first + 1), nullptr);
    ++id;
  }
  // 6 falls between the stored ids -4 and 7, and 101 lies just past 100.
  EXPECT_EQ(t.getDataByType(6), nullptr);
  EXPECT_EQ(t.getDataByType(101, 1, 1), nullptr);
}

// The build step over the module's own rows, straight into `confData`, and the same rows handed
// over by their row source give the same table.
TEST(EquipShengXingConf, TheModuleRowsAndTheirSourceBuildTheSameTable) {
  EquipShengXingConfTable straight;
  straight.build();
  EquipShengXingConfTable sourced;
  // Without arguments, rowGroups supplies all the groups.
  sourced.build(starup::rowGroups());
  ASSERT_EQ(straight.confData().size(), 10278u);
  ASSERT_EQ(sourced.confData().size(), straight.confData().size());
  auto a = straight.confData().begin();
  // Safe to advance both together only because the sizes were asserted equal; rows are compared by
  // value, as the two tables have their own.
  for (const StarUpgradeRow& row : sourced.confData()) EXPECT_EQ(row, *a++);
  EXPECT_EQ(straight.getData().size(), 234u);
}

// The rows and the index that the library's build writes for the module are what the row
// groups' descriptors make and what the index built at run time from those rows holds: the same
// rows in the same order, and the same keys at every level leading to rows at the same
// positions.
TEST(EquipShengXingConf, TheWrittenRowsAndIndexAreThoseTheDescriptorsAndTheRunTimeIndexGive) {
  using Append = void (*)(std::vector<StarUpgradeRow>&);
  // The order counts: the groups are appended one after another, and a row's position in confData
  // follows from it. A further group has to be added here, or the sizes below differ.
  const Append groups[] = {starup::appendRows07, starup::appendRows08, starup::appendRows09,
                           starup::appendRows10, starup::appendRows11, starup::appendRows12,
                           starup::appendRows13, starup::appendRows14, starup::appendRows15,
                           starup::appendRows16};
  std::vector<StarUpgradeRow> made;
  for (const Append append : groups) append(made);

  EquipShengXingConfTable written;
  written.build();
  ASSERT_EQ(written.confData().size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) ASSERT_EQ(written.confData()[i], made[i]) << i;

  EquipShengXingConfTable atRunTime;
  // Goes in as plain rows, so this table has to make its index itself, at the first getData below.
  atRunTime.build(rowsFrom(made));
  // The tables keep their rows at different addresses, so a leaf is compared by its distance from
  // the first row of its own table. The subtraction requires the rows to lie in one array.
  const auto positionIn = [](const EquipShengXingConfTable& t, const StarUpgradeRow* row) {
    return row - &t.confData()[0];
  };
  const StarUpgradeIndex& a = written.getData();
  const StarUpgradeIndex& b = atRunTime.getData();
  ASSERT_EQ(a.size(), b.size());
  // From here the two indexes are walked in step, one iterator per level. Each inner size is
  // asserted before its loop, which keeps the second iterator within its map.
  auto idB = b.begin();
  for (const auto& [id, qualities] : a) {
    ASSERT_EQ(id, idB->first);
    ASSERT_EQ(qualities.size(), idB->second.size()) << id;
    auto qualityB = idB->second.begin();
    for (const auto& [quality, stars] : qualities) {
      ASSERT_EQ(quality, qualityB->first) << id;
      ASSERT_EQ(stars.size(), qualityB->second.size()) << id << " " << quality;
      auto starB = qualityB->second.begin();
      for (const auto& [starLv, row] : stars) {
        ASSERT_EQ(starLv, starB->first) << id << " " << quality;
        EXPECT_EQ(positionIn(written, row), positionIn(atRunTime, starB->second));
        // The nested maps and the lookup must agree: the row found by its three keys is the leaf
        // just visited.
        EXPECT_EQ(written.getDataByType(id, quality, starLv), row);
        ++starB;
      }
      ++qualityB;
    }
    ++idB;
  }
}

using Recorder = test::TracebackRecorder;

TEST(EquipShengXingConf, ABuildThatFailsKeepsItsRowsAndOffersNoOperation) {
  Recorder recorder;
  // Declared after the recorder, so it is destroyed first and never outlives the object it was
  // given.
  ScopedClientServices scope(recorder);
  EquipShengXingConfTable t;
  // A table that was never built refuses as a failed one does, instead of giving an empty index.
  EXPECT_THROW(t.getData(), TableUnavailable);  // never built

  constexpr std::size_t k = 1141;  // the first row of group 8
  // The exception is reported as a single traceback, made of the table's name and the error's text
  // with the number of the failing row, counted from 1.
  EXPECT_FALSE(
      guardedBuild(t.tableName(), [&] { t.build(throwingAt(starup::rowGroups(7, 12), k)); }));
  ASSERT_EQ(recorder.tracebacks.size(), 1u);
  EXPECT_EQ(recorder.tracebacks[0], "EquipShengXingConf: row source failed at row 1141");

  // The rows before the failing one stay: 1,140, which is the whole of group 7, so the last one
  // kept is that group's final row.
  ASSERT_EQ(t.confData().size(), k - 1);
  const StarUpgradeRow& last = t.confData()[k - 2];
  EXPECT_EQ(last.id, 100506);
  EXPECT_EQ(last.quality, 2);
  EXPECT_EQ(last.starLv, 10);
  // Each form of the lookup refuses, even for a row that did arrive: 100005, 1, 1 is the first row
  // of confData.
  EXPECT_THROW(t.getDataByType(100005, 1, 1), TableUnavailable);
  EXPECT_THROW(t.getDataByType(100005, 1), TableUnavailable);
  EXPECT_THROW(t.getDataByType(100005, std::nullopt, 1), TableUnavailable);
  EXPECT_THROW(t.getDataByType(100005), TableUnavailable);
  EXPECT_THROW(t.getData(), TableUnavailable);
  // The kept rows cannot be indexed by hand either; the refused call leaves isParse() false and
  // the index empty.
  EXPECT_THROW(t.parstConfData(), TableUnavailable);
  EXPECT_FALSE(t.isParse());
  EXPECT_TRUE(t.data().empty());
}

}  // namespace
}  // namespace cfg
