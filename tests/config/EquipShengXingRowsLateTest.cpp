// The star-upgrade rows from the late armours to the spirit robes (groups 13 to 16), checked
// position by position against the data they were taken from, and the complete table they end.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/shared/EquipShengXingData.hpp"
#include "cfgtables/shared/StarUpgradeRow.hpp"
#include "support/StarUpgradeTestSupport.hpp"

namespace cfg {
namespace {

// Positions in the whole row list are counted from 1; groups 13 to 16 start right after the
// first 6,279 rows.
constexpr int kFirstPosition = 6280;
constexpr int kLastPosition = 10278;

struct Group {
  int group;
  int firstPosition;
  int lastPosition;
};

constexpr Group kGroups[] = {
    {13, 6280, 7200},
    {14, 7201, 8118},
    {15, 8119, 9193},
    {16, 9194, 10278},
};

std::vector<StarUpgradeRow> rowsOf(int group) {
  const auto rows = starup::rowGroups(group, group).rows();
  return {rows.begin(), rows.end()};
}

// The series as printed: starRate by quality and star level, and the terms by star level.
constexpr int kStarRate[4][10] = {
    {6, 9, 12, 15, 18, 21, 24, 27, 30, 33},
    {8, 11, 14, 17, 20, 23, 26, 29, 32, 35},
    {10, 14, 18, 22, 26, 30, 34, 38, 42, 46},
    {12, 16, 20, 24, 28, 32, 36, 40, 44, 48},
};

struct StarTerms {
  int stuffCnt, stuffMoney, upRate, downStarLv, downStuffCnt, downStuffMoney;
};
constexpr StarTerms kByStar[10] = {
    {1, 20000, 100, 1, 0, 10000},  {1, 35000, 75, 1, 1, 26000},   {1, 50000, 58, 0, 1, 50000},
    {1, 65000, 45, 1, 2, 80000},   {2, 80000, 35, 1, 3, 120000},  {2, 95000, 26, 0, 4, 160000},
    {2, 110000, 20, 1, 6, 220000}, {3, 125000, 13, 1, 8, 280000}, {3, 140000, 8, 0, 10, 350000},
    {3, 155000, 3, 1, 12, 420000},
};

// One id's consecutive rows, at the positions the data lists them. An equipment block runs
// quality 1 to 4, star level 1 to 10, and `firstRow` (1 to 40) is the block row it starts
// with; an accessory runs quality 4, star level 0 to 10.
struct Span {
  int first;
  int last;
  int id;
  cfg::Text name;
  int firstRow = 1;
};

constexpr Span kSpans[] = {
    {6280, 6280, 106108, "神谕武服", 40},
    {6281, 6320, 106109, "圣金武服"},
    {6321, 6360, 106110, "玉虚武服"},
    {6361, 6400, 106111, "星耀武服"},
    {6401, 6440, 106112, "霜芒武服"},
    {6441, 6480, 106113, "玄月武服"},
    {6481, 6520, 107105, "天罡布衣"},
    {6521, 6560, 107106, "破军布衣"},
    {6561, 6600, 107107, "七杀布衣"},
    {6601, 6640, 107108, "神谕布衣"},
    {6641, 6680, 107109, "圣金布衣"},
    {6681, 6720, 107110, "玉虚布衣"},
    {6721, 6760, 107111, "星耀布衣"},
    {6761, 6800, 107112, "霜芒布衣"},
    {6801, 6840, 107113, "玄月布衣"},
    // The eighth job's armour, block 1, under the cloth garbs' names.
    {6841, 6880, 108105, "天罡布衣"},
    {6881, 6920, 108106, "破军布衣"},
    {6921, 6960, 108107, "七杀布衣"},
    {6961, 7000, 108108, "神谕布衣"},
    {7001, 7040, 108109, "圣金布衣"},
    {7041, 7080, 108110, "玉虚布衣"},
    {7081, 7120, 108111, "星耀布衣"},
    {7121, 7160, 108112, "霜芒布衣"},
    {7161, 7200, 108113, "玄月布衣"},
    // Rings and necklaces.
    {7201, 7211, 200000, "铂金对戒"},
    {7212, 7222, 200001, "钻石对戒"},
    {7223, 7233, 200002, "黄金对戒"},
    {7234, 7244, 200003, "黑玉蛇戒"},
    {7245, 7255, 200004, "骷髅魔戒"},
    {7256, 7266, 200005, "神圣翠戒"},
    {7267, 7277, 200006, "神泪之戒"},
    {7278, 7288, 200007, "灵眸神戒"},
    {7289, 7299, 200008, "玄灵古戒"},
    {7300, 7310, 201000, "仗义之链"},
    {7311, 7321, 201001, "肝胆相照"},
    {7322, 7332, 201002, "同心项链"},
    {7333, 7343, 201003, "水晶珠链"},
    {7344, 7354, 201004, "五色香囊"},
    {7355, 7365, 201005, "烈焰血璧"},
    {7366, 7376, 201006, "六芒星印"},
    {7377, 7387, 201007, "朱焰妖瞳"},
    {7388, 7398, 201008, "九龙玉壁"},
    // The eighth job's armour, blocks 2 and 3.
    {7399, 7438, 108105, "天罡机甲"},
    {7439, 7478, 108106, "破军机甲"},
    {7479, 7518, 108107, "七杀机甲"},
    {7519, 7558, 108108, "神谕机甲"},
    {7559, 7598, 108109, "圣金机甲"},
    {7599, 7638, 108110, "玉虚机甲"},
    {7639, 7678, 108111, "星耀机甲"},
    {7679, 7718, 108112, "霜芒机甲"},
    {7719, 7758, 108113, "玄月机甲"},
    {7759, 7798, 108105, "天罡机甲"},
    {7799, 7838, 108106, "破军机甲"},
    {7839, 7878, 108107, "七杀机甲"},
    {7879, 7918, 108108, "神谕机甲"},
    {7919, 7958, 108109, "圣金机甲"},
    {7959, 7998, 108110, "玉虚机甲"},
    {7999, 8038, 108111, "星耀机甲"},
    {8039, 8078, 108112, "霜芒机甲"},
    {8079, 8118, 108113, "玄月机甲"},
    // The eighth job's weapons, blocks 2 and 3.
    {8119, 8158, 108205, "离火枪"},
    {8159, 8198, 108206, "覆云枪"},
    {8199, 8238, 108207, "破穹枪"},
    {8239, 8278, 108208, "裂霄枪"},
    {8279, 8318, 108209, "圣金枪"},
    {8319, 8358, 108210, "凌虚枪"},
    {8359, 8398, 108211, "星耀枪"},
    {8399, 8438, 108212, "霜芒枪"},
    {8439, 8478, 108213, "玄月枪"},
    {8479, 8518, 108205, "离火枪"},
    {8519, 8558, 108206, "覆云枪"},
    {8559, 8598, 108207, "破穹枪"},
    {8599, 8638, 108208, "裂霄枪"},
    {8639, 8678, 108209, "圣金枪"},
    {8679, 8718, 108210, "凌虚枪"},
    {8719, 8758, 108211, "星耀枪"},
    {8759, 8798, 108212, "霜芒枪"},
    {8799, 8838, 108213, "玄月枪"},
    // Halberds; the last one runs on into the heavy armour's group.
    {8839, 8878, 109205, "关刀6"},
    {8879, 8918, 109206, "关刀7"},
    {8919, 8958, 109207, "关刀8"},
    {8959, 8998, 109208, "关刀9"},
    {8999, 9038, 109209, "关刀10"},
    {9039, 9078, 109210, "关刀11"},
    {9079, 9118, 109211, "关刀12"},
    {9119, 9158, 109212, "关刀13"},
    {9159, 9193, 109213, "关刀14"},
    {9194, 9198, 109213, "关刀14", 36},
    // Heavy armour, books, spirit robes.
    {9199, 9238, 109105, "天罡铠甲"},
    {9239, 9278, 109106, "破军铠甲"},
    {9279, 9318, 109107, "七杀铠甲"},
    {9319, 9358, 109108, "神谕铠甲"},
    {9359, 9398, 109109, "圣金铠甲"},
    {9399, 9438, 109110, "玉虚铠甲"},
    {9439, 9478, 109111, "星耀铠甲"},
    {9479, 9518, 109112, "霜芒铠甲"},
    {9519, 9558, 109113, "玄月铠甲"},
    {9559, 9598, 112205, "黄帝内经"},
    {9599, 9638, 112206, "梅花易数"},
    {9639, 9678, 112207, "太玄经"},
    {9679, 9718, 112208, "推背图"},
    {9719, 9758, 112209, "山海经"},
    {9759, 9798, 112210, "鬼谷子"},
    {9799, 9838, 112211, "奇门遁甲"},
    {9839, 9878, 112212, "周易"},
    {9879, 9918, 112213, "无字天书"},
    {9919, 9958, 112105, "天罡灵袍"},
    {9959, 9998, 112106, "破军灵袍"},
    {9999, 10038, 112107, "七杀灵袍"},
    {10039, 10078, 112108, "神谕灵袍"},
    {10079, 10118, 112109, "圣金灵袍"},
    {10119, 10158, 112110, "玉虚灵袍"},
    {10159, 10198, 112111, "星耀灵袍"},
    {10199, 10238, 112112, "霜芒灵袍"},
    {10239, 10278, 112113, "玄月灵袍"},
};

// --- The complete table --------------------------------------------------------------------

const EquipShengXingConfTable& completeTable() {
  static EquipShengXingConfTable table;
  static const bool built = (table.build(), true);
  (void)built;
  return table;
}

const StarUpgradeRow& at(int position) {
  return completeTable().confData()[static_cast<std::size_t>(position - 1)];
}

bool isAccessory(int id) { return id >= 200000; }

// The material by kind: rings and necklaces 618, body armour 612, weapons 613.
int materialOf(int id) {
  if (isAccessory(id)) return 618;
  return (id / 100) % 10 == 1 ? 612 : 613;
}

constexpr List<int> kRingAttr = cfg::list<0, 2, 20, 150, 50,   // LI
                                          4, 2, 15, 120, 50,   // XIN
                                          2, 1, 10, 150, 50,   // MIN
                                          9, 3, 30, 150, 50,   // GJ
                                          11, 3, 25, 120, 50,  // JS
                                          13, 1, 10, 150, 50,  // LQ
                                          23, 1, 10, 100, 70,  // WLA
                                          25, 1, 10, 100, 70,  // FSA
                                          30, 1, 10, 100, 70,  // ZLXG
                                          22, 1, 10, 100, 70,  // ZLIAO
                                          18, 1, 10, 100, 70   // FL
                                          >;
constexpr List<int> kNecklaceAttr = cfg::list<1, 2, 20, 150, 50,    // TI
                                              3, 2, 20, 150, 50,    // NAI
                                              12, 5, 40, 150, 60,   // JR
                                              10, 3, 30, 150, 50,   // FS
                                              6, 20, 120, 100, 50,  // MHP
                                              24, 1, 10, 100, 120,  // WLS
                                              26, 1, 10, 100, 120,  // FSS
                                              17, 1, 10, 100, 120,  // ZK
                                              19, 1, 10, 100, 120   // FK
                                              >;
constexpr List<int> kOneItem = cfg::list<204>;
constexpr List<int> kOneCount = cfg::list<1>;

struct AccessorySkills {
  int id;
  List<int> toStar7;
  List<int> fromStar8;
};
const AccessorySkills kAccessorySkills[] = {
    {200000, cfg::list<9000, 1, 9004, 0>, cfg::list<9000, 1, 9004, 1>},
    {200001, cfg::list<9002, 1, 9005, 0>, cfg::list<9002, 1, 9005, 1>},
    {200002, cfg::list<9003, 1, 9007, 0>, cfg::list<9003, 1, 9007, 1>},
    {200003, cfg::list<9010, 0>, cfg::list<9010, 1>},
    {200004, cfg::list<9015, 0>, cfg::list<9015, 1>},
    {200005, cfg::list<9013, 0>, cfg::list<9013, 1>},
    {200006, cfg::list<9014, 0>, cfg::list<9014, 1>},
    {200007, cfg::list<9016, 1, 9017, 0>, cfg::list<9016, 1, 9017, 1>},
    {200008, {}, {}},
    {201000, {}, {}},
    {201001, {}, {}},
    {201002, {}, {}},
    {201003, cfg::list<9009, 0>, cfg::list<9009, 1>},
    {201004, cfg::list<9012, 0>, cfg::list<9012, 1>},
    {201005, {}, {}},
    {201006, {}, {}},
    {201007, {}, {}},
    {201008, {}, {}},
};

// The row that the data lists at `position` of `span`.
StarUpgradeRow expectedRow(const Span& span, int position) {
  StarUpgradeRow row;
  row.id = span.id;
  row.name = span.name;
  const int n = span.firstRow - 1 + (position - span.first);
  row.quality = isAccessory(span.id) ? 4 : n / 10 + 1;
  row.starLv = isAccessory(span.id) ? n : n % 10 + 1;
  if (row.starLv > 0) {  // an accessory's star-0 row keeps all eleven terms at 0
    const StarTerms& t = kByStar[row.starLv - 1];
    row.starRate = kStarRate[row.quality - 1][row.starLv - 1];
    row.stuffId = row.downStuffId = materialOf(span.id);
    row.stuffCnt = t.stuffCnt;
    row.stuffMoney = t.stuffMoney;
    row.upRate = t.upRate;
    row.downStarLv = t.downStarLv;
    row.downStuffCntRate = row.downStuffMoneyRate = 750;
    row.downStuffCnt = t.downStuffCnt;
    row.downStuffMoney = t.downStuffMoney;
  }
  if (isAccessory(span.id)) {
    row.attr = span.id < 201000 ? kRingAttr : kNecklaceAttr;
    row.xlid = kOneItem;
    row.xlcnt = kOneCount;
    for (const AccessorySkills& s : kAccessorySkills) {
      if (s.id == span.id) row.skills = row.starLv <= 7 ? s.toStar7 : s.fromStar8;
    }
  }
  return row;
}

std::string listText(const List<int>& list) {
  std::string text = "[";
  for (int v : list) text += (text.size() > 1 ? "," : "") + std::to_string(v);
  return text + "]";
}

// Every field, in the row's order, so that a mismatch shows which one differs.
std::string rowText(const StarUpgradeRow& r) {
  std::string text = std::to_string(r.id);
  text += ' ';
  text += r.name;
  for (int v : {r.quality, r.starLv, r.starRate, r.stuffId, r.stuffCnt, r.stuffMoney, r.upRate,
                r.downStarLv, r.downStuffId, r.downStuffCntRate, r.downStuffCnt,
                r.downStuffMoneyRate, r.downStuffMoney}) {
    text += " " + std::to_string(v);
  }
  for (const auto* list : {&r.attr, &r.xlid, &r.xlcnt, &r.skills}) text += " " + listText(*list);
  return text;
}

// Checks every position from 6,280 to the end against the spans; reports the first position
// that differs in each span.
void expectRowsAsListed() {
  int expectedFirst = kFirstPosition;
  for (const Span& span : kSpans) {
    ASSERT_EQ(span.first, expectedFirst) << "spans leave a gap before " << span.first;
    expectedFirst = span.last + 1;
    for (int p = span.first; p <= span.last; ++p) {
      const std::string expected = rowText(expectedRow(span, p));
      const std::string actual = rowText(at(p));
      if (actual != expected) {
        ADD_FAILURE() << "position " << p << "\n  holds    " << actual << "\n  expected "
                      << expected;
        break;
      }
    }
  }
  EXPECT_EQ(expectedFirst, kLastPosition + 1);
}

TEST(StarUpgradeLateRows, EachGroupFillsItsStretchOfPositions) {
  for (const Group& g : kGroups) {
    EXPECT_EQ(static_cast<int>(rowsOf(g.group).size()), g.lastPosition - g.firstPosition + 1)
        << "group starting at " << g.firstPosition;
  }
}

using cfg::starup_test::keysOf;
using cfg::starup_test::range;

// The rows of a star map, in key order.
std::vector<const StarUpgradeRow*> rowsIn(const StarUpgradeStarMap* stars) {
  std::vector<const StarUpgradeRow*> rows;
  if (stars) {
    for (const auto& [starLv, row] : *stars) rows.push_back(row);
  }
  return rows;
}

// The rows of the complete table at positions `first` to `last`.
std::vector<const StarUpgradeRow*> rowsAt(int first, int last) {
  std::vector<const StarUpgradeRow*> rows;
  for (int p = first; p <= last; ++p) rows.push_back(&at(p));
  return rows;
}

TEST(StarUpgradeCompleteTable, HoldsEveryRowOnceAndIndexesTheLastOfEachKey) {
  const EquipShengXingConfTable& t = completeTable();
  ASSERT_EQ(t.confData().size(), 10278u);
  const StarUpgradeIndex& index = t.getData();
  EXPECT_EQ(index.size(), 234u);
  std::set<const StarUpgradeRow*> leaves;
  for (const auto& [id, qualities] : index) {
    for (const auto& [quality, stars] : qualities) {
      for (const auto& [starLv, row] : stars) leaves.insert(row);
    }
  }
  EXPECT_EQ(leaves.size(), 8838u);
  // The index holds a row exactly when no later row has its key.
  std::set<std::tuple<int, int, int>> later;
  for (int p = 10278; p >= 1; --p) {
    const StarUpgradeRow& row = at(p);
    const bool last = later.insert({row.id, row.quality, row.starLv}).second;
    EXPECT_EQ(leaves.count(&row) == 1, last) << "position " << p;
  }
  EXPECT_EQ(later.size(), 8838u);
}

TEST(StarUpgradeCompleteTable, RowsPerMaterialAndTheSeriesOfEveryRowOutsideStarZero) {
  std::map<int, int> perMaterial;
  int starZero = 0;
  for (const StarUpgradeRow& row : completeTable().confData()) {
    ++perMaterial[row.stuffId];
    EXPECT_EQ(row.downStuffId, row.stuffId) << row.id;
    if (row.starLv == 0) {
      ++starZero;
      EXPECT_TRUE(isAccessory(row.id)) << row.id;
      continue;
    }
    ASSERT_GE(row.quality, 1);
    ASSERT_LE(row.quality, 4);
    ASSERT_LE(row.starLv, 10);
    const StarTerms& t = kByStar[row.starLv - 1];
    SCOPED_TRACE(testing::Message() << row.id << ", " << row.quality << ", " << row.starLv);
    EXPECT_EQ(row.starRate, kStarRate[row.quality - 1][row.starLv - 1]);
    EXPECT_EQ(row.stuffCnt, t.stuffCnt);
    EXPECT_EQ(row.stuffMoney, t.stuffMoney);
    EXPECT_EQ(row.upRate, t.upRate);
    EXPECT_EQ(row.downStarLv, t.downStarLv);
    EXPECT_EQ(row.downStuffCntRate, 750);
    EXPECT_EQ(row.downStuffCnt, t.downStuffCnt);
    EXPECT_EQ(row.downStuffMoneyRate, 750);
    EXPECT_EQ(row.downStuffMoney, t.downStuffMoney);
    if (!isAccessory(row.id)) {  // only rings and necklaces carry lists
      EXPECT_TRUE(row.attr.empty() && row.xlid.empty() && row.xlcnt.empty() && row.skills.empty());
    }
  }
  EXPECT_EQ(starZero, 18);
  const std::map<int, int> expected = {
      {0, 18},      // the star-0 rows of the rings and necklaces
      {611, 360},   // helmets
      {612, 4320},  // body armour
      {613, 4320},  // weapons
      {614, 360},   // belts
      {615, 360},   // bracers
      {616, 360},   // shoes
      {618, 180},   // rings and necklaces from star level 1
  };
  EXPECT_EQ(perMaterial, expected);
}

TEST(StarUpgradeCompleteTable, PositionsFrom6280OnHoldTheListedRows) { expectRowsAsListed(); }

// Lookups on both sides of every seam between groups, blocks and families of this range:
// the row found and its position, which tells the blocks of one id apart.
TEST(StarUpgradeCompleteTable, LookupsAcrossTheSeams) {
  struct Case {
    int id, quality, starLv, position;
    cfg::Text name;
  } const cases[] = {
      {106108, 4, 9, 6279, "神谕武服"},  // the last row of the middle armours
      {106108, 4, 10, 6280, "神谕武服"},
      {106113, 4, 10, 6480, "玄月武服"},
      {107105, 1, 1, 6481, "天罡布衣"},
      {107107, 1, 4, 6564, "七杀布衣"},
      {107107, 1, 5, 6565, "七杀布衣"},
      {107110, 4, 10, 6720, "玉虚布衣"},
      {107111, 1, 1, 6721, "星耀布衣"},
      {107113, 4, 10, 6840, "玄月布衣"},
      // The eighth job's armour: blocks 1 (6841-7200) and 2 (7399-7758) are superseded.
      {108105, 1, 1, 7759, "天罡机甲"},
      {108108, 4, 10, 7918, "神谕机甲"},
      {108109, 1, 1, 7919, "圣金机甲"},
      {108113, 4, 9, 8117, "玄月机甲"},   // not 7757, inside block 2
      {108113, 4, 10, 8118, "玄月机甲"},  // not 7758, which closes block 2 in the next group
      {200000, 4, 0, 7201, "铂金对戒"},
      {200004, 4, 7, 7252, "骷髅魔戒"},
      {200008, 4, 10, 7299, "玄灵古戒"},
      {201000, 4, 0, 7300, "仗义之链"},
      {201003, 4, 8, 7341, "水晶珠链"},
      {201008, 4, 10, 7398, "九龙玉壁"},
      // The eighth job's weapons: blocks 1 (3961-4320) and 2 (8119-8478) are superseded.
      {108205, 1, 1, 8479, "离火枪"},
      {108209, 3, 9, 8667, "圣金枪"},
      {108213, 4, 10, 8838, "玄月枪"},
      {109205, 1, 1, 8839, "关刀6"},
      {109209, 3, 6, 9024, "关刀10"},
      {109213, 4, 5, 9193, "关刀14"},  // the last halberd, cut between two groups
      {109213, 4, 6, 9194, "关刀14"},
      {109213, 4, 10, 9198, "关刀14"},
      {109105, 1, 1, 9199, "天罡铠甲"},
      {109113, 4, 10, 9558, "玄月铠甲"},
      {112205, 1, 1, 9559, "黄帝内经"},
      {112213, 4, 10, 9918, "无字天书"},
      {112105, 1, 1, 9919, "天罡灵袍"},
      {112105, 2, 5, 9933, "天罡灵袍"},
      {112113, 4, 10, 10278, "玄月灵袍"},  // the last row appended
  };
  const EquipShengXingConfTable& t = completeTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << ", " << c.quality << ", " << c.starLv);
    const StarUpgradeRow* row = t.getDataByType(c.id, c.quality, c.starLv);
    ASSERT_EQ(row, &at(c.position));
    EXPECT_EQ(row->name, c.name);
  }
}

// Each group alone answers for the blocks it holds part of with that part only.
TEST(StarUpgradeCompleteTable, EachGroupAloneHoldsItsPartOfASplitBlock) {
  struct Case {
    int group, id, quality;
    std::vector<int> qualities, stars;
  } const cases[] = {
      {13, 106108, 4, {4}, {10}},
      {15, 109213, 4, {1, 2, 3, 4}, range(1, 5)},
      {16, 109213, 4, {4}, range(6, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    EquipShengXingConfTable t;
    t.build(starup::rowGroups(c.group, c.group));
    EXPECT_EQ(keysOf(t.getDataByType(c.id)), c.qualities);
    EXPECT_EQ(keysOf(t.getDataByType(c.id, c.quality)), c.stars);
  }
  // In the whole table both blocks answer whole.
  for (int id : {106108, 109213}) {
    for (int q = 1; q <= 4; ++q) {
      EXPECT_EQ(keysOf(completeTable().getDataByType(id, q)), range(1, 10)) << id;
    }
  }
}

// The eighth job's ids stand in three blocks; the index holds the third, by identity, and the
// first two stay in the row list with their own names.
TEST(StarUpgradeCompleteTable, TheThirdBlockOfEachEighthJobIdWins) {
  struct Family {
    int firstId;
    int blocks[3];  // first position of each block
    const char* firstBlockName[9];
    const char* laterName[9];
  } const families[] = {
      {108105,
       {6841, 7399, 7759},
       {"天罡布衣", "破军布衣", "七杀布衣", "神谕布衣", "圣金布衣", "玉虚布衣", "星耀布衣",
        "霜芒布衣", "玄月布衣"},
       {"天罡机甲", "破军机甲", "七杀机甲", "神谕机甲", "圣金机甲", "玉虚机甲", "星耀机甲",
        "霜芒机甲", "玄月机甲"}},
      {108205,
       {3961, 8119, 8479},
       {"乾坤扇", "秋水无痕", "霜余淬血", "云渺星瀚", "金阙扶摇", "冥虚摄魄", "星耀扇", "霜芒扇",
        "玄月扇"},
       {"离火枪", "覆云枪", "破穹枪", "裂霄枪", "圣金枪", "凌虚枪", "星耀枪", "霜芒枪", "玄月枪"}},
  };
  const EquipShengXingConfTable& t = completeTable();
  for (const Family& f : families) {
    for (int k = 0; k < 9; ++k) {
      const int id = f.firstId + k;
      SCOPED_TRACE(id);
      int rowsInList = 0;
      for (const StarUpgradeRow& row : t.confData()) rowsInList += row.id == id;
      EXPECT_EQ(rowsInList, 120);
      EXPECT_EQ(keysOf(t.getDataByType(id)), range(1, 4));
      for (int n = 0; n < 40; ++n) {
        const StarUpgradeRow& first = at(f.blocks[0] + 40 * k + n);
        const StarUpgradeRow& second = at(f.blocks[1] + 40 * k + n);
        const StarUpgradeRow& third = at(f.blocks[2] + 40 * k + n);
        ASSERT_EQ(t.getDataByType(id, n / 10 + 1, n % 10 + 1), &third) << n;
        EXPECT_EQ(third.name, f.laterName[k]);
        EXPECT_EQ(second, third);
        EXPECT_EQ(first.name, f.firstBlockName[k]);
        StarUpgradeRow renamed = first;
        renamed.name = third.name;
        EXPECT_EQ(renamed, third);
      }
    }
  }
  // The star map of one quality is the third block's ten rows.
  EXPECT_EQ(rowsIn(t.getDataByType(108106, 2)), rowsAt(7809, 7818));
  EXPECT_EQ(rowsIn(t.getDataByType(108113, 4)), rowsAt(8109, 8118));
  EXPECT_EQ(rowsIn(t.getDataByType(108206, 2)), rowsAt(8529, 8538));
}

TEST(StarUpgradeCompleteTable, AccessoriesAnswerAtQualityFourFromStarLevelZero) {
  const EquipShengXingConfTable& t = completeTable();
  EXPECT_EQ(keysOf(t.getDataByType(200004)), std::vector<int>{4});
  EXPECT_EQ(rowsIn(t.getDataByType(200004, 4)), rowsAt(7245, 7255));
  EXPECT_EQ(rowsIn(t.getDataByType(201000, 4)), rowsAt(7300, 7310));
  // With no quality, star level 4 is taken as the quality: the whole star map.
  EXPECT_EQ(t.getDataByType(200004, std::nullopt, 4), t.getDataByType(200004, 4));
  EXPECT_EQ(t.getDataByType(200004, std::nullopt, 0), nullptr);

  // The star-0 row costs nothing and carries the lists of star levels 1 to 7.
  struct Star0 {
    int id, position;
    cfg::Text name;
    List<int> attr;
    List<int> skills;
  } const star0Rows[] = {
      {200000, 7201, "铂金对戒", kRingAttr, cfg::list<9000, 1, 9004, 0>},
      {200008, 7289, "玄灵古戒", kRingAttr, {}},
      {201000, 7300, "仗义之链", kNecklaceAttr, {}},
      {201004, 7344, "五色香囊", kNecklaceAttr, cfg::list<9012, 0>},
  };
  for (const Star0& c : star0Rows) {
    const StarUpgradeRow* row = t.getDataByType(c.id, 4, 0);
    ASSERT_EQ(row, &at(c.position)) << c.id;
    const StarUpgradeRow expected{.id = c.id,
                                  .name = c.name,
                                  .quality = 4,
                                  .starLv = 0,
                                  .attr = c.attr,
                                  .xlid = kOneItem,
                                  .xlcnt = kOneCount,
                                  .skills = c.skills};
    EXPECT_EQ(*row, expected) << c.id;
  }

  // The last skill pair turns on between star levels 7 and 8; the first of two stays on.
  struct Flip {
    int id;
    std::vector<int> at7, at8;
  } const flips[] = {
      {200007, {9016, 1, 9017, 0}, {9016, 1, 9017, 1}},
      {200003, {9010, 0}, {9010, 1}},
      {201003, {9009, 0}, {9009, 1}},
      {200008, {}, {}},
  };
  for (const Flip& f : flips) {
    EXPECT_EQ(t.getDataByType(f.id, 4, 7)->skills.toVector(), f.at7) << f.id;
    EXPECT_EQ(t.getDataByType(f.id, 4, 8)->skills.toVector(), f.at8) << f.id;
  }
  const StarUpgradeRow* ring8 = t.getDataByType(200007, 4, 8);
  ASSERT_EQ(ring8, &at(7286));
  EXPECT_EQ(ring8->stuffId, 618);
  EXPECT_EQ(ring8->starRate, 40);
}

TEST(StarUpgradeCompleteTable, KeysOutsideTheRowsFindNothing) {
  const EquipShengXingConfTable& t = completeTable();
  // Every family of this range, by its id without the tier.
  for (int family : {106100, 107100, 108100, 108200, 109200, 109100, 112200, 112100}) {
    const int id = family + 9;
    SCOPED_TRACE(id);
    EXPECT_EQ(t.getDataByType(id, 1, 0), nullptr);
    EXPECT_EQ(t.getDataByType(id, 1, 11), nullptr);
    EXPECT_EQ(t.getDataByType(id, 0, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id, 5, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id, 0), nullptr);
    EXPECT_EQ(t.getDataByType(id, std::nullopt, 5), nullptr);
    EXPECT_EQ(t.getDataByType(family + 4), nullptr);
    EXPECT_EQ(t.getDataByType(family + 14), nullptr);
  }
  for (int id : {200000, 201000}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(t.getDataByType(id, 4, 11), nullptr);
    EXPECT_EQ(t.getDataByType(id, 1, 1), nullptr);
    EXPECT_EQ(t.getDataByType(id + 3, 3, 5), nullptr);
    EXPECT_EQ(t.getDataByType(id + 8, 0, 0), nullptr);
  }
  // No job 10 or 11 equipment.
  for (int id : {110105, 110205, 111105, 111205}) EXPECT_EQ(t.getDataByType(id), nullptr) << id;
}

}  // namespace
}  // namespace cfg
