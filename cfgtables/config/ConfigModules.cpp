#include "cfgtables/config/ConfigModules.hpp"

#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/ApkVersionConf.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "cfgtables/config/MasterPhasesConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/GuardedBuild.hpp"

namespace cfg {

// Load order: the client start-up settings first (the channel photo-server table reads them),
// then the character and progression tables, the player text filter, the world and economy
// tables, the market, name and name-filter tables, and the star-upgrade table last.
void loadConfigModules() {
  // The start-up settings are set before any table builds; GameConf and client code read them.
  loadClientSettings();

  // Character and progression tables.
  guardedBuild("AbilityKeysConf", [] { AbilityKeysConf.build(); });
  guardedBuild("AbilityFightKeys", [] { AbilityFightKeys.build(); });
  guardedBuild("PetAttrTipsConf", [] { PetAttrTipsConf.build(); });
  guardedBuild("ExtraAttributesConf", [] { ExtraAttributesConf.build(); });
  guardedBuild("MasterPhasesConf", [] { MasterPhasesConf.build(); });

  // Player text filter.
  guardedBuild("FilterFontConf", [] { FilterFontConf.build(); });
  guardedBuild("TongYinZiPinYinConf", [] { TongYinZiPinYinConf.build(); });

  // Start-up information: photo servers, package version, JSON settings, tips.
  guardedBuild("GameConf", [] { GameConf.build(g_GameOtherLogin, g_OtherLoginChannel); });
  guardedBuild("ApkVersionConf", [] { ApkVersionConf.build(); });
  guardedBuild("JsonDataConf", [] { JsonDataConf.build(); });
  guardedBuild("TipsMsgConf", [] { TipsMsgConf.build(); });

  // The star-upgrade table, last.
  guardedBuild("EquipShengXingConf", [] { EquipShengXingConf.build(); });
}

}  // namespace cfg
