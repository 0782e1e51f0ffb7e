#pragma once
// The star-upgrade table's rows, one file of descriptors per row group, appended in this order.
#include "cfgtables/config/StarUpgradeRow.hpp"

namespace cfg::starup {

void appendRows07(const StarUpgradeSink& sink);  // helmets, belts, bracers, first shoes
void appendRows08(const StarUpgradeSink& sink);  // shoes, swords, staves, first bows
void appendRows09(const StarUpgradeSink& sink);  // bows, gourds, bells, first gauntlets
void appendRows10(const StarUpgradeSink& sink);  // gauntlets, fans, eighth-job weapons block 1
void appendRows11(const StarUpgradeSink& sink);  // first armours
void appendRows12(const StarUpgradeSink& sink);  // middle armours
void appendRows13(const StarUpgradeSink& sink);  // late armours, eighth-job armour block 1
void appendRows14(const StarUpgradeSink& sink);  // rings, necklaces, eighth-job armour
void appendRows15(const StarUpgradeSink& sink);  // eighth-job weapons, halberds
void appendRows16(const StarUpgradeSink& sink);  // heavy armour, books, robes

}  // namespace cfg::starup
