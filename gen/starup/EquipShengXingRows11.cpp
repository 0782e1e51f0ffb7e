#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// The rest of the eighth job's first tier-13 weapon block (still under the fan's name), the
// body armour of jobs 1 and 2 and of job 3 up to tier 10, and the first two rows of job 3's
// tier 11.
constexpr BlockDescriptor kBlocks[] = {
    {108213, "玄月扇", kWeaponStuff, 3, 40}, {101105, "天罡战铠", kArmourStuff},
    {101106, "破军战铠", kArmourStuff},      {101107, "七杀战铠", kArmourStuff},
    {101108, "神谕战铠", kArmourStuff},      {101109, "圣金战铠", kArmourStuff},
    {101110, "玉虚战铠", kArmourStuff},      {101111, "星耀战铠", kArmourStuff},
    {101112, "霜芒战铠", kArmourStuff},      {101113, "玄月战铠", kArmourStuff},
    {102105, "天罡术服", kArmourStuff},      {102106, "破军术服", kArmourStuff},
    {102107, "七杀术服", kArmourStuff},      {102108, "神谕术服", kArmourStuff},
    {102109, "圣金术服", kArmourStuff},      {102110, "玉虚术服", kArmourStuff},
    {102111, "星耀术服", kArmourStuff},      {102112, "霜芒术服", kArmourStuff},
    {102113, "玄月术服", kArmourStuff},      {103105, "天罡胄", kArmourStuff},
    {103106, "破军胄", kArmourStuff},        {103107, "七杀胄", kArmourStuff},
    {103108, "神谕胄", kArmourStuff},        {103109, "圣金胄", kArmourStuff},
    {103110, "玉虚胄", kArmourStuff},        {103111, "星耀胄", kArmourStuff, 1, 2},
};

}  // namespace

void appendRows11(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
