// The star-upgrade rows from the late armours to the spirit robes, checked position by position
// against the data they were taken from.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "config/EquipShengXingRows.hpp"
#include "config/StarUpgradeRow.hpp"

namespace cfg {
namespace {

// Positions in the whole row list are counted from 1; these groups start right after the
// first 6,279 rows.
constexpr int kFirstPosition = 6280;
constexpr int kLastPosition = 10278;

struct Group {
  void (*append)(const StarUpgradeSink&);
  int firstPosition;
  int lastPosition;
};

constexpr Group kGroups[] = {
    {starup::appendRows13, 6280, 7200},
    {starup::appendRows14, 7201, 8118},
    {starup::appendRows15, 8119, 9193},
    {starup::appendRows16, 9194, 10278},
};

std::vector<StarUpgradeRow> rowsOf(void (*append)(const StarUpgradeSink&)) {
  std::vector<StarUpgradeRow> rows;
  append([&](StarUpgradeRow row) { rows.push_back(std::move(row)); });
  return rows;
}

const std::vector<StarUpgradeRow>& lateRows() {
  static const std::vector<StarUpgradeRow> rows = [] {
    std::vector<StarUpgradeRow> all;
    for (const Group& g : kGroups) {
      std::vector<StarUpgradeRow> part = rowsOf(g.append);
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return rows;
}

const StarUpgradeRow& at(int position) {
  return lateRows().at(static_cast<std::size_t>(position - kFirstPosition));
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
  const char* name;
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

bool isAccessory(int id) { return id >= 200000; }

// The material by kind: rings and necklaces 618, body armour 612, weapons 613.
int materialOf(int id) {
  if (isAccessory(id)) return 618;
  return (id / 100) % 10 == 1 ? 612 : 613;
}

const std::vector<int> kRingAttr = {
    0,  2, 20, 150, 50,  // LI
    4,  2, 15, 120, 50,  // XIN
    2,  1, 10, 150, 50,  // MIN
    9,  3, 30, 150, 50,  // GJ
    11, 3, 25, 120, 50,  // JS
    13, 1, 10, 150, 50,  // LQ
    23, 1, 10, 100, 70,  // WLA
    25, 1, 10, 100, 70,  // FSA
    30, 1, 10, 100, 70,  // ZLXG
    22, 1, 10, 100, 70,  // ZLIAO
    18, 1, 10, 100, 70,  // FL
};
const std::vector<int> kNecklaceAttr = {
    1,  2,  20,  150, 50,   // TI
    3,  2,  20,  150, 50,   // NAI
    12, 5,  40,  150, 60,   // JR
    10, 3,  30,  150, 50,   // FS
    6,  20, 120, 100, 50,   // MHP
    24, 1,  10,  100, 120,  // WLS
    26, 1,  10,  100, 120,  // FSS
    17, 1,  10,  100, 120,  // ZK
    19, 1,  10,  100, 120,  // FK
};

struct AccessorySkills {
  int id;
  std::vector<int> toStar7;
  std::vector<int> fromStar8;
};
const AccessorySkills kAccessorySkills[] = {
    {200000, {9000, 1, 9004, 0}, {9000, 1, 9004, 1}},
    {200001, {9002, 1, 9005, 0}, {9002, 1, 9005, 1}},
    {200002, {9003, 1, 9007, 0}, {9003, 1, 9007, 1}},
    {200003, {9010, 0}, {9010, 1}},
    {200004, {9015, 0}, {9015, 1}},
    {200005, {9013, 0}, {9013, 1}},
    {200006, {9014, 0}, {9014, 1}},
    {200007, {9016, 1, 9017, 0}, {9016, 1, 9017, 1}},
    {200008, {}, {}},
    {201000, {}, {}},
    {201001, {}, {}},
    {201002, {}, {}},
    {201003, {9009, 0}, {9009, 1}},
    {201004, {9012, 0}, {9012, 1}},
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
    row.xlid = {204};
    row.xlcnt = {1};
    for (const AccessorySkills& s : kAccessorySkills) {
      if (s.id == span.id) row.skills = row.starLv <= 7 ? s.toStar7 : s.fromStar8;
    }
  }
  return row;
}

std::string listText(const std::vector<int>& list) {
  std::string text = "[";
  for (int v : list) text += (text.size() > 1 ? "," : "") + std::to_string(v);
  return text + "]";
}

// Every field, in the row's order, so that a mismatch shows which one differs.
std::string rowText(const StarUpgradeRow& r) {
  std::string text = std::to_string(r.id) + " " + r.name;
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
void expectRowsAsListed(const std::function<const StarUpgradeRow&(int)>& rowAt) {
  int expectedFirst = kFirstPosition;
  for (const Span& span : kSpans) {
    ASSERT_EQ(span.first, expectedFirst) << "spans leave a gap before " << span.first;
    expectedFirst = span.last + 1;
    for (int p = span.first; p <= span.last; ++p) {
      const std::string expected = rowText(expectedRow(span, p));
      const std::string actual = rowText(rowAt(p));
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
    EXPECT_EQ(static_cast<int>(rowsOf(g.append).size()), g.lastPosition - g.firstPosition + 1)
        << "group starting at " << g.firstPosition;
  }
}

TEST(StarUpgradeLateRows, EveryPositionHoldsTheListedRow) {
  ASSERT_EQ(static_cast<int>(lateRows().size()), kLastPosition - kFirstPosition + 1);
  expectRowsAsListed(at);
}

}  // namespace
}  // namespace cfg
