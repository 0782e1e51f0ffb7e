#include <span>
#include <string_view>

#include "cfgtables/core/List.hpp"
#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// Rings and necklaces are upgraded at quality 4 only, from star level 0 to 10. Their star-0
// row is the piece as it comes, so it costs nothing: all its terms are 0. Every row carries
// the piece's attribute groups, one upgrade item, and its skills.
constexpr int kAccessoryQuality = 4;
constexpr int kAccessoryTopStar = 10;
constexpr List<int> kAccessoryItems = list<204>;     // xlid
constexpr List<int> kAccessoryItemCounts = list<1>;  // xlcnt
constexpr int kLastSkillUnlockStar = 8;              // the last skill pair's flag turns 1 here

// A piece's (skillId, flag) pairs below kLastSkillUnlockStar and from it on: every pair but the
// last is active at every star level; the last one becomes active at kLastSkillUnlockStar.
struct AccessoryDescriptor {
  int id;
  Text name;
  List<int> skills;
  List<int> unlockedSkills;
};

// Groups of five: abilityIndex, then four numbers stored as they stand.
constexpr List<int> kRingAttr = list<0, 2, 20, 150, 50,   // LI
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

constexpr List<int> kNecklaceAttr = list<1, 2, 20, 150, 50,    // TI
                                         3, 2, 20, 150, 50,    // NAI
                                         12, 5, 40, 150, 60,   // JR
                                         10, 3, 30, 150, 50,   // FS
                                         6, 20, 120, 100, 50,  // MHP
                                         24, 1, 10, 100, 120,  // WLS
                                         26, 1, 10, 100, 120,  // FSS
                                         17, 1, 10, 100, 120,  // ZK
                                         19, 1, 10, 100, 120   // FK
                                         >;

constexpr AccessoryDescriptor kRings[] = {
    {200000, "铂金对戒", list<9000, 1, 9004, 0>, list<9000, 1, 9004, 1>},
    {200001, "钻石对戒", list<9002, 1, 9005, 0>, list<9002, 1, 9005, 1>},
    {200002, "黄金对戒", list<9003, 1, 9007, 0>, list<9003, 1, 9007, 1>},
    {200003, "黑玉蛇戒", list<9010, 0>, list<9010, 1>},
    {200004, "骷髅魔戒", list<9015, 0>, list<9015, 1>},
    {200005, "神圣翠戒", list<9013, 0>, list<9013, 1>},
    {200006, "神泪之戒", list<9014, 0>, list<9014, 1>},
    {200007, "灵眸神戒", list<9016, 1, 9017, 0>, list<9016, 1, 9017, 1>},
    {200008, "玄灵古戒", {}, {}},
};

constexpr AccessoryDescriptor kNecklaces[] = {
    {201000, "仗义之链", {}, {}},
    {201001, "肝胆相照", {}, {}},
    {201002, "同心项链", {}, {}},
    {201003, "水晶珠链", list<9009, 0>, list<9009, 1>},
    {201004, "五色香囊", list<9012, 0>, list<9012, 1>},
    {201005, "烈焰血璧", {}, {}},
    {201006, "六芒星印", {}, {}},
    {201007, "朱焰妖瞳", {}, {}},
    {201008, "九龙玉壁", {}, {}},
};

// Blocks 2 and 3 of the eighth job's armour, equal row for row; the third is the one the
// index keeps.
constexpr BlockDescriptor kEighthJobArmour[] = {
    {108105, "天罡机甲", kArmourStuff}, {108106, "破军机甲", kArmourStuff},
    {108107, "七杀机甲", kArmourStuff}, {108108, "神谕机甲", kArmourStuff},
    {108109, "圣金机甲", kArmourStuff}, {108110, "玉虚机甲", kArmourStuff},
    {108111, "星耀机甲", kArmourStuff}, {108112, "霜芒机甲", kArmourStuff},
    {108113, "玄月机甲", kArmourStuff},
};

void appendAccessories(std::vector<StarUpgradeRow>& rows, const List<int>& attr,
                       std::span<const AccessoryDescriptor> pieces) {
  for (const AccessoryDescriptor& piece : pieces) {
    for (int starLv = 0; starLv <= kAccessoryTopStar; ++starLv) {
      StarUpgradeRow row;
      if (starLv == 0) {
        row.id = piece.id;
        row.name = piece.name;
        row.quality = kAccessoryQuality;
      } else {
        row = seriesRow(piece.id, piece.name, kAccessoryStuff, kAccessoryQuality, starLv);
      }
      row.attr = attr;
      row.xlid = kAccessoryItems;
      row.xlcnt = kAccessoryItemCounts;
      row.skills = starLv < kLastSkillUnlockStar ? piece.skills : piece.unlockedSkills;
      rows.push_back(row);
    }
  }
}

}  // namespace

void appendRows14(std::vector<StarUpgradeRow>& rows) {
  appendAccessories(rows, kRingAttr, kRings);
  appendAccessories(rows, kNecklaceAttr, kNecklaces);
  appendBlocks(rows, kEighthJobArmour);
  appendBlocks(rows, kEighthJobArmour);
}

}  // namespace cfg::starup
