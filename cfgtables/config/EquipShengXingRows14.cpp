#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/config/EquipShengXingRows.hpp"
#include "cfgtables/config/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// Rings and necklaces are upgraded at quality 4 only, from star level 0 to 10. Their star-0
// row is the piece as it comes, so it costs nothing: all its terms are 0. Every row carries
// the piece's attribute groups, one upgrade item, and its skills.
constexpr int kAccessoryQuality = 4;
constexpr int kAccessoryTopStar = 10;
constexpr int kAccessoryItem = 204;      // xlid
constexpr int kAccessoryItemCount = 1;   // xlcnt
constexpr int kLastSkillUnlockStar = 8;  // the last skill pair's flag turns 1 here

struct AccessoryDescriptor {
  int id;
  std::string_view name;
  int skillCount = 0;  // 0 to 2
  std::array<int, 2> skillIds{};
};

// Groups of five: abilityIndex, then four numbers stored as they stand.
constexpr int kRingAttr[] = {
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

constexpr int kNecklaceAttr[] = {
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

constexpr AccessoryDescriptor kRings[] = {
    {200000, "铂金对戒", 2, {9000, 9004}},
    {200001, "钻石对戒", 2, {9002, 9005}},
    {200002, "黄金对戒", 2, {9003, 9007}},
    {200003, "黑玉蛇戒", 1, {9010}},
    {200004, "骷髅魔戒", 1, {9015}},
    {200005, "神圣翠戒", 1, {9013}},
    {200006, "神泪之戒", 1, {9014}},
    {200007, "灵眸神戒", 2, {9016, 9017}},
    {200008, "玄灵古戒"},
};

constexpr AccessoryDescriptor kNecklaces[] = {
    {201000, "仗义之链"},
    {201001, "肝胆相照"},
    {201002, "同心项链"},
    {201003, "水晶珠链", 1, {9009}},
    {201004, "五色香囊", 1, {9012}},
    {201005, "烈焰血璧"},
    {201006, "六芒星印"},
    {201007, "朱焰妖瞳"},
    {201008, "九龙玉壁"},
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

// (skillId, flag) pairs: every pair but the last is active at every star level; the last one
// becomes active at kLastSkillUnlockStar.
std::vector<int> skillPairs(const AccessoryDescriptor& piece, int starLv) {
  std::vector<int> skills;
  skills.reserve(2 * static_cast<std::size_t>(piece.skillCount));
  for (int i = 0; i < piece.skillCount; ++i) {
    const bool last = i + 1 == piece.skillCount;
    skills.push_back(piece.skillIds[static_cast<std::size_t>(i)]);
    skills.push_back(!last || starLv >= kLastSkillUnlockStar ? 1 : 0);
  }
  return skills;
}

void appendAccessories(const StarUpgradeSink& sink, std::span<const int> attr,
                       std::span<const AccessoryDescriptor> pieces) {
  for (const AccessoryDescriptor& piece : pieces) {
    for (int starLv = 0; starLv <= kAccessoryTopStar; ++starLv) {
      StarUpgradeRow row;
      if (starLv == 0) {
        row.id = piece.id;
        row.name = std::string(piece.name);
        row.quality = kAccessoryQuality;
      } else {
        row = seriesRow(piece.id, piece.name, kAccessoryStuff, kAccessoryQuality, starLv);
      }
      row.attr.assign(attr.begin(), attr.end());
      row.xlid = {kAccessoryItem};
      row.xlcnt = {kAccessoryItemCount};
      row.skills = skillPairs(piece, starLv);
      sink(std::move(row));
    }
  }
}

}  // namespace

void appendRows14(const StarUpgradeSink& sink) {
  appendAccessories(sink, kRingAttr, kRings);
  appendAccessories(sink, kNecklaceAttr, kNecklaces);
  appendBlocks(sink, kEighthJobArmour);
  appendBlocks(sink, kEighthJobArmour);
}

}  // namespace cfg::starup
