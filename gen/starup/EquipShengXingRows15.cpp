#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// Blocks 2 and 3 of the eighth job's weapons, equal row for row; the third is the one the
// index keeps. Block 1 stands with the fans, under their names. These names are the data's
// own and follow no tier rule.
constexpr BlockDescriptor kEighthJobWeapons[] = {
    {108205, "离火枪", kWeaponStuff}, {108206, "覆云枪", kWeaponStuff},
    {108207, "破穹枪", kWeaponStuff}, {108208, "裂霄枪", kWeaponStuff},
    {108209, "圣金枪", kWeaponStuff}, {108210, "凌虚枪", kWeaponStuff},
    {108211, "星耀枪", kWeaponStuff}, {108212, "霜芒枪", kWeaponStuff},
    {108213, "玄月枪", kWeaponStuff},
};

// The halberd's name carries its tier plus one. 109213's last five rows open the next group.
constexpr BlockDescriptor kHalberds[] = {
    {109205, "关刀6", kWeaponStuff},         {109206, "关刀7", kWeaponStuff},
    {109207, "关刀8", kWeaponStuff},         {109208, "关刀9", kWeaponStuff},
    {109209, "关刀10", kWeaponStuff},        {109210, "关刀11", kWeaponStuff},
    {109211, "关刀12", kWeaponStuff},        {109212, "关刀13", kWeaponStuff},
    {109213, "关刀14", kWeaponStuff, 1, 35},
};

}  // namespace

void appendRows15(std::vector<StarUpgradeRow>& rows) {
  appendBlocks(rows, kEighthJobWeapons);
  appendBlocks(rows, kEighthJobWeapons);
  appendBlocks(rows, kHalberds);
}

}  // namespace cfg::starup
