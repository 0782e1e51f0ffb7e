#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// The rest of the tier-08 bow and the bows of tiers 09 to 13, gourds and bells of tiers 05 to
// 13, the tier-05 gauntlets, and the first three rows of the tier-06 gauntlets.
constexpr BlockDescriptor kBlocks[] = {
    {103208, "天羽流芳", kWeaponStuff, 4, 40}, {103209, "金乌耀日", kWeaponStuff},
    {103210, "破虚裂穹", kWeaponStuff},        {103211, "星耀弓", kWeaponStuff},
    {103212, "霜芒弓", kWeaponStuff},          {103213, "玄月弓", kWeaponStuff},
    {104205, "九转葫芦", kWeaponStuff},        {104206, "龙泽万世", kWeaponStuff},
    {104207, "开阳泽世", kWeaponStuff},        {104208, "星穹圣泽", kWeaponStuff},
    {104209, "金阳朔风", kWeaponStuff},        {104210, "灵虚普渡", kWeaponStuff},
    {104211, "星耀葫芦", kWeaponStuff},        {104212, "霜芒葫芦", kWeaponStuff},
    {104213, "玄月葫芦", kWeaponStuff},        {105205, "乾坤铃", kWeaponStuff},
    {105206, "天星追风", kWeaponStuff},        {105207, "混沌破日", kWeaponStuff},
    {105208, "无极洪荒", kWeaponStuff},        {105209, "玄天圣宝", kWeaponStuff},
    {105210, "清虚乾元", kWeaponStuff},        {105211, "星耀铃", kWeaponStuff},
    {105212, "霜芒铃", kWeaponStuff},          {105213, "玄月铃", kWeaponStuff},
    {106205, "青铜拳套", kWeaponStuff},        {106206, "九风拳套", kWeaponStuff, 1, 3},
};

}  // namespace

void appendRows09(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
