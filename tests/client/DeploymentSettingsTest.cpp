/*
 * Checks how the deployment settings are read from named variables, judged value by value and
 * printed. The fake deployment is the baseline throughout: its values are fed through the
 * environment lookup and compared field by field, or copied, spoiled in one field and passed to
 * usableDeployment. That function hands back a usable copy and lists the names of the values it
 * refused. isOrigin is exercised on its own with texts just inside and just outside the accepted
 * form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "cfgtables/client/DeploymentSettings.hpp"
#include "support/FakeDeployment.hpp"

namespace cfg {
namespace {

// Both the stream operator and the printer of the test framework must give the mask, because a
// failed EXPECT_EQ on two Secret values prints them through the latter. The stored text comes out
// through reveal().
TEST(Secret, EveryWayOfPrintingWritesTheMask) {
  const Secret key(std::string(12, 'Q'));
  std::ostringstream streamed;
  streamed << key;
  EXPECT_EQ(streamed.str(), Secret::kMask);
  EXPECT_EQ(::testing::PrintToString(key), Secret::kMask);
  EXPECT_EQ(key.reveal(), std::string(12, 'Q'));
}

TEST(DeploymentSettings, FromEnvironmentReadsTheDocumentedVariables) {
  const DeploymentSettings fake = testing::fakeDeployment();
  const std::string channelUrl = testing::fakeHost("ch") + "/ImagePHP/";
  // The channel text covers three shapes of entry. Entries are split at ";" and fields at "|", so
  // "5001|url|2.0.0" is complete, "5002|url" lacks the version and "9999" has an id alone. The
  // doubled ";;" encloses an empty entry, which must add no channel, hence three channels and not
  // four.
  const std::map<std::string, std::string> env{
      {"CFGTABLES_LOGIN_HOST", fake.loginHost},
      {"CFGTABLES_LOGIN_BACKUP_HOST", fake.loginBackupHost},
      {"CFGTABLES_PAY_HOST", fake.payHost},
      {"CFGTABLES_MANAGE_HOST", fake.manageHost},
      {"CFGTABLES_IMAGE_HOST", fake.imageHost},
      {"CFGTABLES_LOCAL_IMAGE_HOST", fake.localImageHost},
      {"CFGTABLES_ANALYTICS_APP_ID", fake.analyticsAppId.reveal()},
      {"CFGTABLES_ATTRIBUTION_APP_ID", fake.attributionAppId.reveal()},
      {"CFGTABLES_SIGN_KEY", fake.signKey.reveal()},
      {"CFGTABLES_LOGIN_VALIDITY_KEY", fake.loginValidityKey.reveal()},
      {"CFGTABLES_CHANNELS", "5001|" + channelUrl + "|2.0.0;;5002|" + channelUrl + ";9999"},
  };
  // The lookup follows the convention of std::getenv: a null pointer for an unknown name,
  // otherwise a C string. The returned pointers refer to strings inside env, which stays unchanged
  // for the whole call.
  const DeploymentSettings read = DeploymentSettings::fromEnvironment([&](const char* name) {
    const auto at = env.find(name);
    return at == env.end() ? nullptr : at->second.c_str();
  });
  EXPECT_EQ(read.loginHost, fake.loginHost);
  EXPECT_EQ(read.loginBackupHost, fake.loginBackupHost);
  EXPECT_EQ(read.payHost, fake.payHost);
  EXPECT_EQ(read.manageHost, fake.manageHost);
  EXPECT_EQ(read.imageHost, fake.imageHost);
  EXPECT_EQ(read.localImageHost, fake.localImageHost);
  EXPECT_EQ(read.analyticsAppId, fake.analyticsAppId);
  EXPECT_EQ(read.attributionAppId, fake.attributionAppId);
  EXPECT_EQ(read.signKey, fake.signKey);
  EXPECT_EQ(read.loginValidityKey, fake.loginValidityKey);
  // This has to be an ASSERT, since the lines below index the first three channels and would read
  // past the end of a shorter list.
  ASSERT_EQ(read.channels.size(), 3u);
  EXPECT_EQ(read.channels[0].id, "5001");
  EXPECT_EQ(read.channels[0].photourl, channelUrl);
  EXPECT_EQ(read.channels[0].spversion, "2.0.0");
  EXPECT_EQ(read.channels[1].id, "5002");
  EXPECT_EQ(read.channels[1].spversion, "");
  EXPECT_EQ(read.channels[2].id, "9999");
  EXPECT_EQ(read.channels[2].photourl, "");

  // With every variable absent the fields stay empty and nothing throws. The cast gives the lambda
  // the return type const char* instead of std::nullptr_t.
  const DeploymentSettings none = DeploymentSettings::fromEnvironment(
      [](const char*) { return static_cast<const char*>(nullptr); });
  EXPECT_TRUE(none.loginHost.empty());
  EXPECT_TRUE(none.signKey.empty());
  EXPECT_TRUE(none.channels.empty());
}

TEST(DeploymentSettings, AnOriginIsSchemeHostAndOptionalPort) {
  struct Case {
    std::string text;
    bool numericHost;
    bool origin;
  } cases[] = {
      {"https://a.fake.invalid", false, true},
      {"http://a-b.fake.invalid:8080", false, true},
      {"http://192.0.2.1", false, true},
      {"http://192.0.2.1:65535", true, true},
      {"", false, false},
      {"a.fake.invalid", false, false},
      {"ftp://a.fake.invalid", false, false},
      {"https://a.fake.invalid/", false, false},
      {"https://a.fake.invalid/ImagePHP/", false, false},
      {"https://a.fake.invalid?x=1", false, false},
      {"https://user@a.fake.invalid", false, false},
      {" https://a.fake.invalid", false, false},
      {"https://", false, false},
      {"https://:80", false, false},
      {"https://a.fake.invalid:", false, false},
      {"https://a.fake.invalid:0", false, false},
      {"https://a.fake.invalid:65536", false, false},
      {"https://-a.fake.invalid", false, false},
      {"https://a..invalid", false, false},
      {"http://a.fake.invalid", true, false},
      {"http://256.0.2.1", true, false},
      {"http://192.0.2", true, false},
      {"http://192.0.2.1.5", true, false},
  };
  for (const auto& c : cases) EXPECT_EQ(isOrigin(c.text, c.numericHost), c.origin) << c.text;
}

TEST(DeploymentSettings, AValueNotInItsFormCountsAsMissing) {
  // Each case pairs the field name that must be reported with a function that spoils that field.
  // The lambdas capture nothing, so they convert to plain function pointers. A backup host equal
  // to the login host is charged to the backup alone, and the identifiers and keys are spoiled by
  // letter case, by length or by a character outside their set.
  struct Case {
    const char* name;
    void (*spoil)(DeploymentSettings&);
  } cases[] = {
      {"loginHost", [](DeploymentSettings& d) { d.loginHost += "/"; }},
      {"loginBackupHost", [](DeploymentSettings& d) { d.loginBackupHost = d.loginHost; }},
      {"payHost", [](DeploymentSettings& d) { d.payHost.clear(); }},
      {"manageHost", [](DeploymentSettings& d) { d.manageHost += "/x"; }},
      {"imageHost", [](DeploymentSettings& d) { d.imageHost.erase(0, 8); }},
      {"localImageHost", [](DeploymentSettings& d) { d.localImageHost += ":0"; }},
      {"analyticsAppId",
       [](DeploymentSettings& d) { d.analyticsAppId = Secret(std::string(32, 'e')); }},
      {"analyticsAppId",
       [](DeploymentSettings& d) { d.analyticsAppId = Secret(std::string(31, 'E')); }},
      {"analyticsAppId",
       [](DeploymentSettings& d) { d.analyticsAppId = Secret(std::string(32, 'G')); }},
      {"attributionAppId",
       [](DeploymentSettings& d) { d.attributionAppId = Secret(std::string(32, 'g')); }},
      {"signKey", [](DeploymentSettings& d) { d.signKey = Secret(std::string(12, 'q')); }},
      {"signKey", [](DeploymentSettings& d) { d.signKey = Secret(std::string(13, 'Q')); }},
      {"loginValidityKey",
       [](DeploymentSettings& d) { d.loginValidityKey = Secret(std::string(16, 'K')); }},
      {"loginValidityKey",
       [](DeploymentSettings& d) { d.loginValidityKey = Secret(std::string(15, '7')); }},
  };
  for (const auto& c : cases) {
    // A fresh baseline for each case keeps one spoiled value from carrying over into the next.
    DeploymentSettings given = testing::fakeDeployment();
    c.spoil(given);
    std::vector<std::string_view> missing;
    const DeploymentSettings usable = usableDeployment(given, missing);
    // Comparing the whole list also demands that no second name is reported.
    EXPECT_EQ(missing, std::vector<std::string_view>{c.name});
    // Only the spoiled value is emptied.
    const auto empties = [](const DeploymentSettings& d) {
      return std::vector<bool>{d.loginHost.empty(),      d.loginBackupHost.empty(),
                               d.payHost.empty(),        d.manageHost.empty(),
                               d.imageHost.empty(),      d.localImageHost.empty(),
                               d.analyticsAppId.empty(), d.attributionAppId.empty(),
                               d.signKey.empty(),        d.loginValidityKey.empty()};
    };
    const auto flags = empties(usable);
    // Exactly one empty field means that the refused value was cleared and the nine others
    // survived. This counts on the baseline having no empty field among the ten.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1) << c.name;
  }

  // The counterpart of the cases above: the unspoiled baseline reports nothing missing and keeps
  // its values, so each report there comes from the spoiling.
  std::vector<std::string_view> missing;
  const DeploymentSettings whole = usableDeployment(testing::fakeDeployment(), missing);
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(whole.signKey, testing::fakeDeployment().signKey);
}

}  // namespace
}  // namespace cfg
