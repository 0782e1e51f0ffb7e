#include "config/ConfigModules.hpp"

#include "config/ApkVersionConf.hpp"
#include "config/ClientSettings.hpp"
#include "config/GameConf.hpp"
#include "config/JsonDataConf.hpp"
#include "config/TipsMsgConf.hpp"
#include "core/GuardedBuild.hpp"

namespace cfg {

// Load order: the character and progression tables first, then the player text filter, the
// client start-up settings (before the channel photo-server table, which reads them), the
// world and economy tables, the market, name and name-filter tables, and the star-upgrade table.
void loadConfigModules() {
  // The start-up settings come first: GameConf, and client code, read them.
  loadClientSettings();

  guardedBuild("GameConf", [] { GameConf.build(g_GameOtherLogin, g_OtherLoginChannel); });
  guardedBuild("ApkVersionConf", [] { ApkVersionConf.build(); });
  guardedBuild("JsonDataConf", [] { JsonDataConf.build(); });
  guardedBuild("TipsMsgConf", [] { TipsMsgConf.build(); });
}

}  // namespace cfg
