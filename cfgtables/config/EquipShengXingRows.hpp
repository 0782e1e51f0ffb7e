#pragma once
// The star-upgrade table's rows, one file of descriptors per row group, appended in this order
// straight into the table's store.
#include "cfgtables/config/StarUpgradeRow.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg::starup {

void appendRows07(RowStore<StarUpgradeRow>& rows);  // helmets, belts, bracers, first shoes
void appendRows08(RowStore<StarUpgradeRow>& rows);  // shoes, swords, staves, first bows
void appendRows09(RowStore<StarUpgradeRow>& rows);  // bows, gourds, bells, first gauntlets
void appendRows10(RowStore<StarUpgradeRow>& rows);  // gauntlets, fans, eighth-job weapons block 1
void appendRows11(RowStore<StarUpgradeRow>& rows);  // first armours
void appendRows12(RowStore<StarUpgradeRow>& rows);  // middle armours
void appendRows13(RowStore<StarUpgradeRow>& rows);  // late armours, eighth-job armour block 1
void appendRows14(RowStore<StarUpgradeRow>& rows);  // rings, necklaces, eighth-job armour
void appendRows15(RowStore<StarUpgradeRow>& rows);  // eighth-job weapons, halberds
void appendRows16(RowStore<StarUpgradeRow>& rows);  // heavy armour, books, robes

}  // namespace cfg::starup
