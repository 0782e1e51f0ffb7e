#include "cfgtables/config/ClientSettings.hpp"

#include <cmath>
#include <string_view>

#include "cfgtables/client/ClientServices.hpp"

namespace cfg {

std::string g_LoginPhp;
std::string g_LoginPhp_Backup;
std::string g_GoodsPhp;
std::string g_UpdateListUrl;
std::string g_VersionFileUrl;
std::string g_UpdateNoticeUrl;
std::string g_SoundUpload;
std::string g_SoundGet;
std::string g_PushLog;
std::string g_RegisterPhp;
std::string g_RegisterUrl;
std::string g_GamePayUrl;
std::string g_GamePayOrderUrl;

bool g_ShowErrorLog = false;
bool g_openClientUpdateSys = false;
int g_showLoginVer = 0;
bool g_showClientVersionCode = false;
bool g_closeChallenge = false;
bool g_DisplayStats = false;
int g_IsRegi = 0;
bool g_GameOtherLogin = false;
int g_iChannelHideHeroIcon = 0;

std::string g_GameChannel;
std::string g_GiftChannel;
std::optional<std::string> g_OtherLoginChannel;

AnalyticsRecord g_TallyspanGA;
AnalyticsRecord g_TallyspanCPA;

Secret g_SignKey;
Secret g_LoginValidityKey;

std::string g_photoServerUrl;
std::string g_GameAppleLoginSendVersion;

namespace {

// An endpoint is its host followed by its path; without a host it is empty, so that no client
// code can take the bare path for an address.
std::string endpoint(const std::string& host, std::string_view path) {
  return host.empty() ? std::string() : host + std::string(path);
}

}  // namespace

void loadClientSettings(const DeploymentSettings& settings,
                        const std::optional<std::string>& otherLoginKvtm) {
  std::vector<std::string_view> missing;
  const DeploymentSettings d = usableDeployment(settings, missing);
  if (!missing.empty()) {
    std::string line = "deployment settings missing or not in their form:";
    for (std::string_view name : missing) (line += ' ') += name;
    client().debugLog(line);
  }

  g_LoginPhp = endpoint(d.loginHost, "/LoginPHP/game/module/");
  g_LoginPhp_Backup = endpoint(d.loginBackupHost, "/LoginPHP/game/module/");
  g_GoodsPhp = endpoint(d.payHost, "/PayPHP/index.php/shop/shop_list");
  g_UpdateListUrl = endpoint(d.manageHost, "/PackManagerPHP/Api/");
  g_VersionFileUrl = g_UpdateListUrl;
  g_UpdateNoticeUrl = endpoint(d.loginHost, "/LoginPHP/game/module/login_api.php");
  g_SoundUpload = endpoint(d.manageHost, "/SoundPHP/index.php?/sound/upload");
  g_SoundGet = endpoint(d.manageHost, "/SoundPHP/index.php?/sound/get/");
  g_PushLog = endpoint(d.manageHost, "/GameLogPHP/index.php/main/push_log");
  g_RegisterPhp = endpoint(d.loginHost, "/LoginPHP/game/module/register.php");
  g_RegisterUrl = endpoint(d.manageHost, "/Register/index.php?tj=register");
  g_GamePayUrl = endpoint(d.payHost, "/PayPHP/index.php/pay/callback/");
  g_GamePayOrderUrl = endpoint(d.payHost, "/PayPHP/index.php/pay/build_order");

  g_ShowErrorLog = false;
  g_openClientUpdateSys = true;
  g_showLoginVer = 1;
  g_showClientVersionCode = true;
  g_closeChallenge = false;
  g_closeDebugLog = true;
  g_DisplayStats = false;
  g_IsRegi = 1;
  g_GameOtherLogin = true;
  g_iChannelHideHeroIcon = 0;

  g_GameChannel = "9999";
  g_GiftChannel = "9999";
  g_OtherLoginChannel = otherLoginKvtm;

  g_TallyspanGA = {.open = true, .appId = d.analyticsAppId, .channelId = "Kestrane安卓融合"};
  g_TallyspanCPA = {.open = false, .appId = d.attributionAppId, .channelId = "kvtm"};

  g_SignKey = d.signKey;
  g_LoginValidityKey = d.loginValidityKey;

  // The script runtime of this build has no just-in-time compiler, so there is none to switch
  // off and flush; and math::mod below is compiled in, so there is nothing to provide at load.
}

void loadClientSettings() { loadClientSettings(deployment(), client().g_OtherLogin_kvtm()); }

namespace math {

double mod(double a, double b) {
  // fmod truncates; moving a non-zero remainder whose sign differs from b's by one b floors it.
  // fmod(a, 0) is NaN, and so is the result.
  // A zero remainder is +0, as a - floor(a / b) * b gives it; fmod would keep a's sign (-0).
  double r = std::fmod(a, b);
  if (r == 0) return 0.0;
  if ((r < 0) != (b < 0)) r += b;
  return r;
}

}  // namespace math
}  // namespace cfg
