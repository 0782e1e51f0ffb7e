#include <array>
#include <cstddef>

#include "gen/starup/EquipShengXingRows.hpp"
#include "gen/starup/EquipShengXingSeries.hpp"

namespace cfg::starup {
namespace {

// 106108's first 39 rows close the previous group; its last row opens this one.
constexpr BlockDescriptor kMartialGarbTail[] = {{106108, "神谕武服", kArmourStuff, 40, 40}};

constexpr BlockDescriptor kMartialGarbs[] = {
    {106109, "圣金武服", kArmourStuff}, {106110, "玉虚武服", kArmourStuff},
    {106111, "星耀武服", kArmourStuff}, {106112, "霜芒武服", kArmourStuff},
    {106113, "玄月武服", kArmourStuff},
};

constexpr BlockDescriptor kClothGarbs[] = {
    {107105, "天罡布衣", kArmourStuff}, {107106, "破军布衣", kArmourStuff},
    {107107, "七杀布衣", kArmourStuff}, {107108, "神谕布衣", kArmourStuff},
    {107109, "圣金布衣", kArmourStuff}, {107110, "玉虚布衣", kArmourStuff},
    {107111, "星耀布衣", kArmourStuff}, {107112, "霜芒布衣", kArmourStuff},
    {107113, "玄月布衣", kArmourStuff},
};

// The eighth job's armour first stands in the data as a copy of the cloth garbs one job up,
// names included. Its later blocks, under names of its own, take its place in the index, but
// these rows keep their positions in the row list.
constexpr auto kEighthJobArmourFirstBlock = [] {
  std::array<BlockDescriptor, std::size(kClothGarbs)> blocks{};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const BlockDescriptor& garb = kClothGarbs[i];
    blocks[i] = {garb.id + 1000, garb.name, garb.material, garb.firstRow, garb.lastRow};
  }
  return blocks;
}();

}  // namespace

void appendRows13(std::vector<StarUpgradeRow>& rows) {
  appendBlocks(rows, kMartialGarbTail);
  appendBlocks(rows, kMartialGarbs);
  appendBlocks(rows, kClothGarbs);
  appendBlocks(rows, kEighthJobArmourFirstBlock);
}

}  // namespace cfg::starup
