#pragma once
// The star-upgrade table's rows, one file of descriptors per row group, appended in this order
// straight into the table's store.
#include "cfgtables/config/StarUpgradeRow.hpp"

namespace cfg::starup {

void appendRows07(StarUpgradeRows& rows);  // helmets, belts, bracers, first shoes
void appendRows08(StarUpgradeRows& rows);  // shoes, swords, staves, first bows
void appendRows09(StarUpgradeRows& rows);  // bows, gourds, bells, first gauntlets
void appendRows10(StarUpgradeRows& rows);  // gauntlets, fans, eighth-job weapons block 1
void appendRows11(StarUpgradeRows& rows);  // first armours
void appendRows12(StarUpgradeRows& rows);  // middle armours
void appendRows13(StarUpgradeRows& rows);  // late armours, eighth-job armour block 1
void appendRows14(StarUpgradeRows& rows);  // rings, necklaces, eighth-job armour
void appendRows15(StarUpgradeRows& rows);  // eighth-job weapons, halberds
void appendRows16(StarUpgradeRows& rows);  // heavy armour, books, robes

}  // namespace cfg::starup
