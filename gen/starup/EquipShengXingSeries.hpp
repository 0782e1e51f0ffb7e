#pragma once
// The value series that every star-upgrade row of qualities 1 to 4 and star levels 1 to 10
// follows, and the standard block of 40 rows built from it.
//
// A standard block is fixed by an equipment id, its name and its star material; its row n
// (1 to 40) has quality (n - 1) / 10 + 1 and star level (n - 1) % 10 + 1. Blocks may be cut
// between two row files, so a block descriptor names the stretch of rows it appends.
#include <span>
#include <string_view>

#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/StarUpgradeRow.hpp"

namespace cfg::starup {

// itemIds of the star materials.
inline constexpr int kHelmetStuff = 611;
inline constexpr int kArmourStuff = 612;
inline constexpr int kWeaponStuff = 613;
inline constexpr int kBeltStuff = 614;
inline constexpr int kBracerStuff = 615;
inline constexpr int kShoeStuff = 616;
inline constexpr int kAccessoryStuff = 618;

// The row of the series for one quality (1 to 4) and star level (1 to 10), with the given id,
// name (a view of `name`) and material in stuffId and downStuffId, and four empty lists.
StarUpgradeRow seriesRow(int id, Text name, int material, int quality, int starLv);

// Rows `firstRow` to `lastRow` (1 to 40, inclusive) of one standard block.
struct BlockDescriptor {
  int id;
  Text name;
  int material;
  int firstRow = 1;
  int lastRow = 40;
};

// Appends the rows of each descriptor, in order.
void appendBlocks(std::vector<StarUpgradeRow>& rows, std::span<const BlockDescriptor> blocks);

}  // namespace cfg::starup
