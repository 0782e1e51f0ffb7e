#pragma once
// The client's start-up settings: service endpoints, switches and modes, channel codes, the
// analytics records and the keys, as named values the client reads by name.
//
// loadClientSettings() sets them once, as loadConfigModules() starts and before GameConf loads;
// until then every value is empty, false or 0. Nothing in this library writes them afterwards,
// except the two values at the end, which GameConf's build writes. One thread; nothing is locked.
//
// Hosts, application ids and keys are deployment values (DeploymentSettings). A host that is
// missing or not in its form leaves every endpoint built on it empty, never the bare path; a
// key or an id that is missing or not in its form leaves its setting empty.
#include <optional>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/DeploymentSettings.hpp"
#include "cfgtables/core/Export.hpp"

namespace cfg {

// Endpoints: a host followed by a fixed path and query.
extern CFGTABLES_API std::string g_LoginPhp;         // login host + "/LoginPHP/game/module/"
extern CFGTABLES_API std::string g_LoginPhp_Backup;  // backup login host + "/LoginPHP/game/module/"
extern CFGTABLES_API std::string g_GoodsPhp;  // payment host + "/PayPHP/index.php/shop/shop_list"
extern CFGTABLES_API std::string g_UpdateListUrl;   // management host + "/PackManagerPHP/Api/"
extern CFGTABLES_API std::string g_VersionFileUrl;  // the same address as g_UpdateListUrl
extern CFGTABLES_API std::string
    g_UpdateNoticeUrl;  // login host + "/LoginPHP/game/module/login_api.php"
extern CFGTABLES_API std::string
    g_SoundUpload;  // management host + "/SoundPHP/index.php?/sound/upload"
extern CFGTABLES_API std::string g_SoundGet;  // management host + "/SoundPHP/index.php?/sound/get/"
extern CFGTABLES_API std::string
    g_PushLog;  // management host + "/GameLogPHP/index.php/main/push_log"
extern CFGTABLES_API std::string
    g_RegisterPhp;  // login host + "/LoginPHP/game/module/register.php"
extern CFGTABLES_API std::string
    g_RegisterUrl;  // management host + "/Register/index.php?tj=register"
extern CFGTABLES_API std::string g_GamePayUrl;  // payment host + "/PayPHP/index.php/pay/callback/"
extern CFGTABLES_API std::string
    g_GamePayOrderUrl;  // payment host + "/PayPHP/index.php/pay/build_order"

// Switches and modes. g_closeDebugLog (true: the default services' debugLog writes nothing) is
// declared with the client services, whose default debug log honours it.
extern CFGTABLES_API bool g_ShowErrorLog;         // false
extern CFGTABLES_API bool g_openClientUpdateSys;  // true: the client update system is on
extern CFGTABLES_API int g_showLoginVer;  // 1: 0 none, 1 client and engine version, 2 art and code
extern CFGTABLES_API bool g_showClientVersionCode;  // true
extern CFGTABLES_API bool g_closeChallenge;         // false: true closes the arena
extern CFGTABLES_API bool g_DisplayStats;           // false: the frame rate is not shown
extern CFGTABLES_API int g_IsRegi;  // 1: 0 no password, 1 password needed, 2 no registration
extern CFGTABLES_API bool g_GameOtherLogin;  // true: platform login; false: the client's own login
extern CFGTABLES_API int g_iChannelHideHeroIcon;  // 0

// Channel codes.
extern CFGTABLES_API std::string g_GameChannel;  // "9999"
extern CFGTABLES_API std::string g_GiftChannel;  // "9999"
extern CFGTABLES_API std::optional<std::string>
    g_OtherLoginChannel;  // g_OtherLogin_kvtm as it was at load

// The record that configures an analytics or advertising-attribution service.
struct CFGTABLES_API AnalyticsRecord {
  bool open = false;      // the service is on
  Secret appId;           // identifies the application to the service
  std::string channelId;  // the channel text reported to it
};
extern CFGTABLES_API AnalyticsRecord
    g_TallyspanGA;  // usage analytics: open, channel "Kestrane安卓融合"
extern CFGTABLES_API AnalyticsRecord
    g_TallyspanCPA;  // advertising attribution: closed, channel "kvtm"

// Keys.
extern CFGTABLES_API Secret g_SignKey;           // signs account registration
extern CFGTABLES_API Secret g_LoginValidityKey;  // the login validity code

// Written by GameConf's build (the photo-server choice and the platform version).
extern CFGTABLES_API std::string g_photoServerUrl;
extern CFGTABLES_API std::string g_GameAppleLoginSendVersion;

// Sets every value above except the last two from `settings` and `otherLoginKvtm` (the client's
// g_OtherLogin_kvtm). Each deployment value that is missing or not in its form is named in one
// debugLog line; no value is ever shown.
CFGTABLES_API void loadClientSettings(const DeploymentSettings& settings,
                                      const std::optional<std::string>& otherLoginKvtm);
// The same with the installed deployment settings and the client's g_OtherLogin_kvtm().
CFGTABLES_API void loadClientSettings();

namespace math {

// math.mod(a, b): the remainder of the floored division of a by b, so that a non-zero result
// has the sign of b: (7, 3) gives 1, (-7, 3) gives 2, (7, -3) gives -2. b = 0 gives NaN, as
// does an infinite or NaN a.
CFGTABLES_API double mod(double a, double b);

}  // namespace math
}  // namespace cfg
