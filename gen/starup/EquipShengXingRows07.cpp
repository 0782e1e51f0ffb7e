#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// Helmets, belts and bracers of tiers 05 to 13, the tier-05 shoes, and the first two qualities
// of the tier-06 shoes (their other two open the next group).
constexpr BlockDescriptor kBlocks[] = {
    {100005, "天罡头盔", kHelmetStuff},      {100006, "破军头盔", kHelmetStuff},
    {100007, "七杀头盔", kHelmetStuff},      {100008, "神谕头盔", kHelmetStuff},
    {100009, "圣金头盔", kHelmetStuff},      {100010, "玉虚头盔", kHelmetStuff},
    {100011, "星耀头盔", kHelmetStuff},      {100012, "霜芒头盔", kHelmetStuff},
    {100013, "玄月头盔", kHelmetStuff},      {100305, "天罡腰带", kBeltStuff},
    {100306, "破军腰带", kBeltStuff},        {100307, "七杀腰带", kBeltStuff},
    {100308, "神谕腰带", kBeltStuff},        {100309, "圣金腰带", kBeltStuff},
    {100310, "玉虚腰带", kBeltStuff},        {100311, "星耀腰带", kBeltStuff},
    {100312, "霜芒腰带", kBeltStuff},        {100313, "玄月腰带", kBeltStuff},
    {100405, "天罡护腕", kBracerStuff},      {100406, "破军护腕", kBracerStuff},
    {100407, "七杀护腕", kBracerStuff},      {100408, "神谕护腕", kBracerStuff},
    {100409, "圣金护腕", kBracerStuff},      {100410, "玉虚护腕", kBracerStuff},
    {100411, "星耀护腕", kBracerStuff},      {100412, "霜芒护腕", kBracerStuff},
    {100413, "玄月护腕", kBracerStuff},      {100505, "天罡鞋子", kShoeStuff},
    {100506, "破军鞋子", kShoeStuff, 1, 20},
};

}  // namespace

void appendRows07(std::vector<StarUpgradeRow>& rows) { appendBlocks(rows, kBlocks); }

}  // namespace cfg::starup
