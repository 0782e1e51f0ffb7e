/*
 * Defines the 16 range rows of the mount equipment, four pieces with four qualities each, as
 * constant data. The formulas are kept as texts in Lua syntax over starLv, and nothing here
 * evaluates them. This include also matters for linking: its extern declaration gives kModuleRows
 * external linkage, which a constexpr array would otherwise lack.
 */
#include "cfgtables/shared/MountEquipQiangHuaData.hpp"

// The mount equipment's own range rows: the star-upgrade terms of the four pieces.
namespace cfg::mountequip {

namespace {

// The four terms that every range row computes.
constexpr Text kStarRate = "return starLv*4+1";
// Rises by one every ten levels: 5 for levels 1 to 9, 6 from level 10, and 14 from level 90.
constexpr Text kStuffCnt = "return math.floor(starLv/10) + 5";
// The first condition that holds decides, so level 10 gives 85 and levels 90 to 99 give 7. The
// pieces join into one text, and the space ending each keeps a number apart from the next
// "elseif".
constexpr Text kUpRate =
    "if starLv < 10 then return 100 elseif starLv < 20 then return 85 "
    "elseif starLv < 30 then return 70 elseif starLv < 40 then return 55 "
    "elseif starLv < 50 then return 40 elseif starLv < 60 then return 30 "
    "elseif starLv < 70 then return 20 elseif starLv < 80 then return 15 "
    "elseif starLv < 90 then return 10 else return 7 end";
constexpr Text kDownStuffCnt = "return starLv";

constexpr Text kCrown = "鎏金马冠";
constexpr Text kNecklace = "鸾铃项圈";
constexpr Text kArmour = "玄甲马铠";
constexpr Text kBoots = "追风蹄铁";

// Fields: id, name, quality, starLvBeg, starLvEnd, starRate, stuffId, stuffCnt, stuffMoney,
// upRate, downStarLv, downStuffId, downStuffCntRate, downStuffCnt, downStuffMoneyRate,
// downStuffMoney, attr, xlid, xlcnt, skills.
// clang-format off
}  // namespace

// Only id, name and quality differ between the rows. The 26250 equals 35000 * 750 / 1000 but is
// written out, not computed, so a change to stuffMoney does not carry over to it.
constexpr StarUpgradeRangeRow kModuleRows[16] = {
    {210000, kCrown, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
};
// clang-format on

}  // namespace cfg::mountequip
