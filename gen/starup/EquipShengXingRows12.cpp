#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// The rest of job 3's body armour, the body armour of jobs 4 and 5, and job 6's up to tier 08,
// whose quality 4, star level 10 row opens the next group.
constexpr BlockDescriptor kBlocks[] = {
    {103111, "星耀胄", kArmourStuff, 3, 40},
    {103112, "星芒胄", kArmourStuff},  // so named in the data, not "霜芒胄"
    {103113, "玄月胄", kArmourStuff},
    {104105, "天罡医袍", kArmourStuff},
    {104106, "破军医袍", kArmourStuff},
    {104107, "七杀医袍", kArmourStuff},
    {104108, "神谕医袍", kArmourStuff},
    {104109, "圣金医袍", kArmourStuff},
    {104110, "玉虚医袍", kArmourStuff},
    {104111, "星耀医袍", kArmourStuff},
    {104112, "霜芒医袍", kArmourStuff},
    {104113, "玄月医袍", kArmourStuff},
    {105105, "天罡道袍", kArmourStuff},
    {105106, "破军道袍", kArmourStuff},
    {105107, "七杀道袍", kArmourStuff},
    {105108, "神谕道袍", kArmourStuff},
    {105109, "圣金道袍", kArmourStuff},
    {105110, "玉虚道袍", kArmourStuff},
    {105111, "星耀道袍", kArmourStuff},
    {105112, "霜芒道袍", kArmourStuff},
    {105113, "玄月道袍", kArmourStuff},
    {106105, "天罡武服", kArmourStuff},
    {106106, "破军武服", kArmourStuff},
    {106107, "七杀武服", kArmourStuff},
    {106108, "神谕武服", kArmourStuff, 1, 39},
};

}  // namespace

void appendRows12(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
