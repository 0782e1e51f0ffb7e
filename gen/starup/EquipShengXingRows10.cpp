#include <array>
#include <iterator>

#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// The rest of the tier-06 gauntlets and the gauntlets of tiers 07 to 13.
constexpr BlockDescriptor kGauntlets[] = {
    {106206, "九风拳套", kWeaponStuff, 4, 40}, {106207, "麒麟拳套", kWeaponStuff},
    {106208, "疾风拳套", kWeaponStuff},        {106209, "破天圣武", kWeaponStuff},
    {106210, "灭虚断魂", kWeaponStuff},        {106211, "星耀拳套", kWeaponStuff},
    {106212, "霜芒拳套", kWeaponStuff},        {106213, "玄月拳套", kWeaponStuff},
};

// The fans of tiers 05 to 13.
constexpr BlockDescriptor kFans[] = {
    {107205, "乾坤扇", kWeaponStuff},   {107206, "秋水无痕", kWeaponStuff},
    {107207, "霜余淬血", kWeaponStuff}, {107208, "云渺星瀚", kWeaponStuff},
    {107209, "金阙扶摇", kWeaponStuff}, {107210, "冥虚摄魄", kWeaponStuff},
    {107211, "星耀扇", kWeaponStuff},   {107212, "霜芒扇", kWeaponStuff},
    {107213, "玄月扇", kWeaponStuff},
};

// The first block of the eighth job's weapons repeats the fans tier for tier, under the ids
// 1000 higher and with the fans' names (later groups append the same keys again, with the
// weapons' own names). This group holds tiers 05 to 12 and the first two rows of tier 13.
constexpr auto kEighthJobWeapons = [] {
  std::array<BlockDescriptor, std::size(kFans)> blocks{};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    blocks[i] = {kFans[i].id + 1000, kFans[i].name, kFans[i].material};
  }
  blocks.back().lastRow = 2;
  return blocks;
}();

}  // namespace

void appendRows10(std::vector<StarUpgradeRow>& rows) {
  appendBlocks(rows, kGauntlets);
  appendBlocks(rows, kFans);
  appendBlocks(rows, kEighthJobWeapons);
}

}  // namespace cfg::starup
