#pragma once
// The star-upgrade table's rows, one file of descriptors per row group. The build runs these
// (gen/StarUpgradeRowsGen.cpp) to write the module's rows, in this order, as constant data.
#include <vector>

#include "cfgtables/shared/StarUpgradeRow.hpp"

namespace cfg::starup {

void appendRows07(std::vector<StarUpgradeRow>& rows);  // helmets, belts, bracers, first shoes
void appendRows08(std::vector<StarUpgradeRow>& rows);  // shoes, swords, staves, first bows
void appendRows09(std::vector<StarUpgradeRow>& rows);  // bows, gourds, bells, first gauntlets
void appendRows10(
    std::vector<StarUpgradeRow>& rows);  // gauntlets, fans, eighth-job weapons block 1
void appendRows11(std::vector<StarUpgradeRow>& rows);  // first armours
void appendRows12(std::vector<StarUpgradeRow>& rows);  // middle armours
void appendRows13(std::vector<StarUpgradeRow>& rows);  // late armours, eighth-job armour block 1
void appendRows14(std::vector<StarUpgradeRow>& rows);  // rings, necklaces, eighth-job armour
void appendRows15(std::vector<StarUpgradeRow>& rows);  // eighth-job weapons, halberds
void appendRows16(std::vector<StarUpgradeRow>& rows);  // heavy armour, books, robes

}  // namespace cfg::starup
