/*
 * Checks how deployment settings become the client's global settings, how the modulo helper treats
 * signs and zero, and what the library passes on to the client's log, notice and error calls. The
 * tests load a made-up deployment, sometimes with spoiled values, and then read the globals. Those
 * globals are shared by the whole program, so each test that reads them loads the settings first.
 * Capturing services stand in for the client for the length of a scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "support/FakeDeployment.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

using testing::CapturingClient;
using testing::fakeDeployment;

// Ties a global setting to the deployment field that holds its host and to the path that follows
// it. The host is a pointer to member, so one table serves for any deployment object.
struct Endpoint {
  const std::string* setting;
  std::string DeploymentSettings::*host;
  const char* path;
};

const Endpoint kEndpoints[] = {
    {&g_LoginPhp, &DeploymentSettings::loginHost, "/LoginPHP/game/module/"},
    {&g_LoginPhp_Backup, &DeploymentSettings::loginBackupHost, "/LoginPHP/game/module/"},
    {&g_GoodsPhp, &DeploymentSettings::payHost, "/PayPHP/index.php/shop/shop_list"},
    {&g_UpdateListUrl, &DeploymentSettings::manageHost, "/PackManagerPHP/Api/"},
    {&g_VersionFileUrl, &DeploymentSettings::manageHost, "/PackManagerPHP/Api/"},
    {&g_UpdateNoticeUrl, &DeploymentSettings::loginHost, "/LoginPHP/game/module/login_api.php"},
    {&g_SoundUpload, &DeploymentSettings::manageHost, "/SoundPHP/index.php?/sound/upload"},
    {&g_SoundGet, &DeploymentSettings::manageHost, "/SoundPHP/index.php?/sound/get/"},
    {&g_PushLog, &DeploymentSettings::manageHost, "/GameLogPHP/index.php/main/push_log"},
    {&g_RegisterPhp, &DeploymentSettings::loginHost, "/LoginPHP/game/module/register.php"},
    {&g_RegisterUrl, &DeploymentSettings::manageHost, "/Register/index.php?tj=register"},
    {&g_GamePayUrl, &DeploymentSettings::payHost, "/PayPHP/index.php/pay/callback/"},
    {&g_GamePayOrderUrl, &DeploymentSettings::payHost, "/PayPHP/index.php/pay/build_order"},
};

TEST(ClientSettings, EveryEndpointIsItsHostAndFixedPath) {
  CapturingClient capture;
  ScopedClientServices scope(capture);
  const DeploymentSettings d = fakeDeployment();
  loadClientSettings(d, std::nullopt);
  // The member access binds tighter than the plus, so the host is read from the deployment first
  // and the path is then appended.
  for (const Endpoint& e : kEndpoints) EXPECT_EQ(*e.setting, d.*e.host + e.path);
  EXPECT_TRUE(capture.logs.empty());
}

TEST(ClientSettings, AMissingHostEmptiesEveryEndpointOnItAndIsNamedOnce) {
  CapturingClient capture;
  ScopedClientServices scope(capture);
  DeploymentSettings d = fakeDeployment();
  d.manageHost += "/";  // a trailing slash: not an origin
  d.payHost.clear();
  loadClientSettings(d, std::nullopt);
  // Six settings stand on manageHost and three on payHost, so nine of the thirteen must be empty.
  // The four on the two login hosts keep their full address.
  for (const Endpoint& e : kEndpoints) {
    const bool lost =
        e.host == &DeploymentSettings::manageHost || e.host == &DeploymentSettings::payHost;
    EXPECT_EQ(*e.setting, lost ? std::string() : d.*e.host + e.path) << e.path;
  }
  // One log line covers both hosts. It gives the names of the fields, and the search for
  // "fake.invalid" makes sure that it does not give their values.
  ASSERT_EQ(capture.logs.size(), 1u);
  EXPECT_NE(capture.logs[0].find("payHost"), std::string::npos);
  EXPECT_NE(capture.logs[0].find("manageHost"), std::string::npos);
  EXPECT_EQ(capture.logs[0].find("fake.invalid"), std::string::npos);
}

TEST(ClientSettings, SwitchesChannelsRecordsAndKeys) {
  CapturingClient capture;
  ScopedClientServices scope(capture);
  const DeploymentSettings d = fakeDeployment();
  loadClientSettings(d, std::string("5001"));
  EXPECT_FALSE(g_ShowErrorLog);
  EXPECT_TRUE(g_openClientUpdateSys);
  EXPECT_EQ(g_showLoginVer, 1);
  EXPECT_TRUE(g_showClientVersionCode);
  EXPECT_FALSE(g_closeChallenge);
  EXPECT_TRUE(g_closeDebugLog);
  EXPECT_FALSE(g_DisplayStats);
  EXPECT_EQ(g_IsRegi, 1);
  EXPECT_TRUE(g_GameOtherLogin);
  EXPECT_EQ(g_iChannelHideHeroIcon, 0);
  EXPECT_EQ(g_GameChannel, "9999");
  EXPECT_EQ(g_GiftChannel, "9999");
  EXPECT_EQ(g_OtherLoginChannel, "5001");
  EXPECT_TRUE(g_TallyspanGA.open);
  EXPECT_EQ(g_TallyspanGA.appId, d.analyticsAppId);
  EXPECT_EQ(g_TallyspanGA.channelId, "Kestrane安卓融合");
  EXPECT_FALSE(g_TallyspanCPA.open);
  EXPECT_EQ(g_TallyspanCPA.appId, d.attributionAppId);
  EXPECT_EQ(g_TallyspanCPA.channelId, "kvtm");
  EXPECT_EQ(g_SignKey, d.signKey);
  EXPECT_EQ(g_LoginValidityKey, d.loginValidityKey);

  // An unset g_OtherLogin_kvtm leaves the login channel unset; a key not in its form is empty.
  DeploymentSettings spoiled = d;
  spoiled.signKey = Secret(std::string(12, 'q'));
  // Loads over the result of the first call, so the login channel "5001" must be cleared and not
  // left standing. Only the spoiled key is emptied; the other keeps its value.
  loadClientSettings(spoiled, std::nullopt);
  EXPECT_EQ(g_OtherLoginChannel, std::nullopt);
  EXPECT_TRUE(g_SignKey.empty());
  EXPECT_EQ(g_LoginValidityKey, d.loginValidityKey);
}

TEST(ClientSettings, MathModFloorsTheDivision) {
  struct Case {
    double a, b, mod;
  } cases[] = {
      {7, 3, 1},  {-7, 3, 2}, {7, -3, -2},   {-7, -3, -1},   {6, 3, 0},
      {-6, 3, 0}, {0, 5, 0},  {5.5, 2, 1.5}, {-5.5, 2, 0.5},
  };
  // The result takes the sign of the divisor. For -7 and 3 the quotient is floored to -3, and -7 +
  // 9 gives 2; for 7 and -3 it is also -3, and 7 - 9 gives -2.
  for (const auto& c : cases) EXPECT_EQ(math::mod(c.a, c.b), c.mod) << c.a << " mod " << c.b;
  // A zero remainder is +0 whatever the signs (fmod alone gives -0 for a negative a).
  for (const auto& [a, b] : {std::pair{-6.0, 3.0}, {6.0, -3.0}, {-6.0, -3.0}, {-0.0, 5.0}}) {
    EXPECT_EQ(math::mod(a, b), 0.0) << a << " mod " << b;
    // -0.0 compares equal to 0.0, so the check above cannot tell them apart; the sign bit can.
    EXPECT_FALSE(std::signbit(math::mod(a, b))) << a << " mod " << b;
  }
  // NaN is unequal even to itself, so the zero divisor needs isnan and not a comparison.
  EXPECT_TRUE(std::isnan(math::mod(7, 0)));
  EXPECT_TRUE(std::isnan(math::mod(-7, 0)));
}

// Every text the library hands to the client while loading with a deployment whose values are
// all in their form, with one whose values are all spoiled, and with failing builds, is searched
// for every deployment value.
TEST(ClientSettings, NoDeploymentValueReachesALogANoticeOrAnError) {
  DeploymentSettings good = fakeDeployment();
  good.channels = {{"5001", testing::fakeHost("ch5001") + "/ImagePHP/", "2.0.0"}};
  // Copied after the channel was added, so both deployments know channel "5001" and only the
  // values changed below differ.
  DeploymentSettings spoiled = good;
  for (std::string* host : {&spoiled.loginHost, &spoiled.loginBackupHost, &spoiled.payHost,
                            &spoiled.manageHost, &spoiled.imageHost, &spoiled.localImageHost})
    *host += "/";
  spoiled.analyticsAppId = Secret(good.analyticsAppId.reveal() + "E");
  spoiled.attributionAppId = Secret(good.attributionAppId.reveal() + "d");
  spoiled.signKey = Secret(good.signKey.reveal() + "Q");
  spoiled.loginValidityKey = Secret(good.loginValidityKey.reveal() + "k");

  CapturingClient capture;
  // Selects the platform-login channel, whose photo address is expected after the loads.
  capture.kvtm = "5001";
  ScopedClientServices scope(capture);
  for (const DeploymentSettings* d : {&good, &spoiled}) {
    installDeploymentSettings(d);
    rebuildConfigModules();
    // A separate table fails here, so the shared GameConf built just before keeps its rows.
    GameConfTable failing;
    guardedBuild("GameConf", [&] {
      failing.build(true, capture.kvtm, throwingAt(GameConfTable::channelRows(*d), 2));
    });
    try {
      // The lookup on the failed table throws. Its message would not reach the client by itself,
      // so it is added to the captured texts and searched with them.
      failing.getChannelPhotoUrl("5001");
    } catch (const std::exception& e) {
      capture.tracebacks.emplace_back(e.what());
    }
    JsonDataConf.getDataByKey("gongFangYwtsItems");
    JsonDataConf.getDataByKey("noSuchKey");
  }
  // The installed settings are handed over as pointers to locals of this test, so they are
  // withdrawn before those locals go out of scope.
  installDeploymentSettings(nullptr);

  // The loads went through: the platform-login channel's photo server was chosen.
  EXPECT_EQ(g_photoServerUrl, good.channels[0].photourl);
  // Without captured texts of each kind the search below would pass with nothing to look at.
  EXPECT_FALSE(capture.logs.empty());
  EXPECT_FALSE(capture.notices.empty());
  EXPECT_FALSE(capture.tracebacks.empty());
  for (const std::string& text : capture.everything()) {
    // Both deployments are searched for, since the spoiled values differ from the good ones. A
    // failure prints a position and fixed words, so the test does not show the value itself.
    for (const std::string& secret : testing::secretTexts(good))
      EXPECT_EQ(text.find(secret), std::string::npos) << "a deployment value was shown";
    for (const std::string& secret : testing::secretTexts(spoiled))
      EXPECT_EQ(text.find(secret), std::string::npos) << "a deployment value was shown";
  }
}

// The default services honour the debug-log switch: silent once the settings are loaded (the
// switch is then on), writing while it is off. A client's own debugLog is not affected.
TEST(ClientSettings, TheDefaultDebugLogHonoursTheSwitch) {
  // Null brings back the default services, whose debug log writes to standard error; a client left
  // installed would receive the lines instead.
  installClientServices(nullptr);
  loadClientSettings();
  ASSERT_TRUE(g_closeDebugLog);
  ::testing::internal::CaptureStderr();
  client().debugLog("quiet line");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  g_closeDebugLog = false;
  ::testing::internal::CaptureStderr();
  client().debugLog("shown line");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[debug] shown line\n");

  // The switch is turned on again so that the last part proves its point: the client's own log
  // receives the line even while the default one would be silent.
  g_closeDebugLog = true;
  test::RecordingServices own;
  ScopedClientServices scope(own);
  client().debugLog("the client's own");
  EXPECT_EQ(own.logs, std::vector<std::string>{"the client's own"});
}

}  // namespace
}  // namespace cfg
