#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// The rest of the tier-06 shoes and the shoes of tiers 07 to 13, swords and staves of tiers 05
// to 13, the bows of tiers 05 to 07, and the first three rows of the tier-08 bow.
constexpr BlockDescriptor kBlocks[] = {
    {100506, "破军鞋子", kShoeStuff, 21, 40}, {100507, "七杀鞋子", kShoeStuff},
    {100508, "神谕鞋子", kShoeStuff},         {100509, "圣金鞋子", kShoeStuff},
    {100510, "玉虚鞋子", kShoeStuff},         {100511, "星耀鞋子", kShoeStuff},
    {100512, "霜芒鞋子", kShoeStuff},         {100513, "玄月鞋子", kShoeStuff},
    {101205, "干将剑", kWeaponStuff},         {101206, "七星龙渊", kWeaponStuff},
    {101207, "魏武青虹", kWeaponStuff},       {101208, "轩辕夏禹", kWeaponStuff},
    {101209, "金霄凌云", kWeaponStuff},       {101210, "冲虚乘风", kWeaponStuff},
    {101211, "星耀剑", kWeaponStuff},         {101212, "霜芒剑", kWeaponStuff},
    {101213, "玄月剑", kWeaponStuff},         {102205, "碧玺杖", kWeaponStuff},
    {102206, "青玉镇邪", kWeaponStuff},       {102207, "末日审判", kWeaponStuff},
    {102208, "玄天破邪", kWeaponStuff},       {102209, "灵天圣佑", kWeaponStuff},
    {102210, "若虚法罗", kWeaponStuff},       {102211, "星耀杖", kWeaponStuff},
    {102212, "霜芒杖", kWeaponStuff},         {102213, "玄月杖", kWeaponStuff},
    {103205, "落日弓", kWeaponStuff},         {103206, "穿云逐月", kWeaponStuff},
    {103207, "灭日九殇", kWeaponStuff},       {103208, "天羽流芳", kWeaponStuff, 1, 3},
};

}  // namespace

void appendRows08(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
