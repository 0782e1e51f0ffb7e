#include "config/ConfigModules.hpp"

#include "config/AbilityFightKeysConf.hpp"
#include "config/AbilityKeysConf.hpp"
#include "config/EquipShengXingConf.hpp"
#include "config/ExtraAttributesConf.hpp"
#include "config/MasterPhasesConf.hpp"
#include "config/PetAttrTipsConf.hpp"
#include "core/GuardedBuild.hpp"

namespace cfg {

// Load order: the character and progression tables first, then the player text filter, the
// client start-up settings (before the channel photo-server table, which reads them), the
// world and economy tables, the market, name and name-filter tables, and the star-upgrade table.
void loadConfigModules() {
  // Character and progression tables.
  guardedBuild("AbilityKeysConf", [] { AbilityKeysConf.build(); });
  guardedBuild("AbilityFightKeys", [] { AbilityFightKeys.build(); });
  guardedBuild("PetAttrTipsConf", [] { PetAttrTipsConf.build(); });
  guardedBuild("ExtraAttributesConf", [] { ExtraAttributesConf.build(); });
  guardedBuild("MasterPhasesConf", [] { MasterPhasesConf.build(); });

  // The star-upgrade table, last.
  guardedBuild("EquipShengXingConf", [] { EquipShengXingConf.build(); });
}

}  // namespace cfg
