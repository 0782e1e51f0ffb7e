#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// In append order: the rest of the last halberd, the heavy armour, the books, and then the
// spirit robes, whose ids are lower than the books' but whose rows come last.
constexpr BlockDescriptor kBlocks[] = {
    {109213, "关刀14", kWeaponStuff, 36, 40},

    {109105, "天罡铠甲", kArmourStuff},       {109106, "破军铠甲", kArmourStuff},
    {109107, "七杀铠甲", kArmourStuff},       {109108, "神谕铠甲", kArmourStuff},
    {109109, "圣金铠甲", kArmourStuff},       {109110, "玉虚铠甲", kArmourStuff},
    {109111, "星耀铠甲", kArmourStuff},       {109112, "霜芒铠甲", kArmourStuff},
    {109113, "玄月铠甲", kArmourStuff},

    {112205, "黄帝内经", kWeaponStuff},       {112206, "梅花易数", kWeaponStuff},
    {112207, "太玄经", kWeaponStuff},         {112208, "推背图", kWeaponStuff},
    {112209, "山海经", kWeaponStuff},         {112210, "鬼谷子", kWeaponStuff},
    {112211, "奇门遁甲", kWeaponStuff},       {112212, "周易", kWeaponStuff},
    {112213, "无字天书", kWeaponStuff},

    {112105, "天罡灵袍", kArmourStuff},       {112106, "破军灵袍", kArmourStuff},
    {112107, "七杀灵袍", kArmourStuff},       {112108, "神谕灵袍", kArmourStuff},
    {112109, "圣金灵袍", kArmourStuff},       {112110, "玉虚灵袍", kArmourStuff},
    {112111, "星耀灵袍", kArmourStuff},       {112112, "霜芒灵袍", kArmourStuff},
    {112113, "玄月灵袍", kArmourStuff},
};

}  // namespace

void appendRows16(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
