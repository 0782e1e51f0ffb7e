/*
 * Tests the channel table, whose build also writes two global settings: the photo server address
 * and a version. The rows come from a DeploymentSettings value, and the login kind and the
 * optional channel then decide what is written. Platform login prefers the channel's address and
 * falls back to the image host, while own login uses the in-house host. When the preferred row has
 * no address the stored rows are walked for one, and when nothing is found the setting keeps its
 * earlier value. The fixture resets both globals before each test, since they outlive the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "support/FakeDeployment.hpp"

namespace cfg {
namespace {

using testing::fakeDeployment;
using testing::fakeHost;

// Values that no row carries, so a test can tell a setting left alone from one written with an
// empty text.
constexpr const char* kEarlierUrl = "earlier photo server";
constexpr const char* kEarlierVersion = "earlier version";

class GameConfTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, so capture_ must stay declared
  // above scope_, which takes it here. Destruction runs the other way round, and the scope ends
  // while the client still exists.
  GameConfTest() : scope_(capture_) {
    d_.channels = {{"5001", fakeHost("ch5001") + "/ImagePHP/", "2.0.0"},
                   {"5002", fakeHost("ch5002") + "/ImagePHP/", ""}};
    g_photoServerUrl = kEarlierUrl;
    g_GameAppleLoginSendVersion = kEarlierVersion;
  }

  std::string image() const { return d_.imageHost + "/ImagePHP/"; }
  std::string local() const { return d_.localImageHost + "/ImagePHP/"; }
  // The rows are made anew from d_ at each call, so a test changes d_ first and then builds. The
  // same table may be built again and again.
  void build(bool otherLogin, std::optional<std::string> channel) {
    table_.build(otherLogin, channel, GameConfTable::channelRows(d_));
  }

  testing::CapturingClient capture_;
  ScopedClientServices scope_;
  DeploymentSettings d_ = fakeDeployment();
  GameConfTable table_;
};

TEST_F(GameConfTest, CarriesTheVisibleRowsThenTheDeploymentsInOrder) {
  build(true, std::nullopt);
  const auto& data = table_.data();
  ASSERT_EQ(data.size(), 20u);  // 17 visible rows, the deployment's two, then "9999"
  EXPECT_EQ(data.at("99997")->photourl, image());
  EXPECT_EQ(data.at("99998")->photourl, local());
  EXPECT_EQ(data.at("0")->photourl, local());
  for (const char* id : {"1", "10", "15", "20", "100", "101", "9999"})
    EXPECT_EQ(data.at(id)->photourl, image()) << id;
  for (const char* id : {"99998", "100", "101"}) EXPECT_EQ(data.at(id)->spversion, "1.0.0") << id;
  for (const char* id : {"99997", "0", "1", "10", "20", "9999"})
    EXPECT_EQ(data.at(id)->spversion, "");
  for (const auto& [id, row] : data) EXPECT_EQ(id, row->id);
  EXPECT_EQ(data.at("5001")->photourl, d_.channels[0].photourl);

  // A deployment row "9999" is used as given; one under a visible id replaces it.
  d_.channels = {{"9999", fakeHost("platform") + "/ImagePHP/", "3.0.0"},
                 {"10", fakeHost("ten") + "/ImagePHP/", ""}};
  build(true, std::nullopt);
  // 17 visible rows plus "9999" make 18. The row "10" takes the place of a visible one and adds
  // nothing, and no second "9999" is appended.
  EXPECT_EQ(table_.data().size(), 18u);
  EXPECT_EQ(table_.getChannelSpVersion("9999"), "3.0.0");
  EXPECT_EQ(table_.getChannelPhotoUrl("10"), d_.channels[1].photourl);
}

// The rows are made at run time from the deployment's texts, which the table copies: they may
// go once the rows are made.
TEST_F(GameConfTest, TheRowsKeepTheirTextsWhenTheDeploymentGoes) {
  const std::string url = d_.channels[0].photourl;
  const std::string imageUrl = image();
  {
    // A copy on the heap can be destroyed at a chosen moment, between making the rows and building
    // from them. Rows that only pointed into the settings would be read after their texts were
    // freed.
    auto deployment = std::make_unique<DeploymentSettings>(d_);
    RowSource<GameConfTable::Row> rows = GameConfTable::channelRows(*deployment);
    deployment.reset();
    table_.build(true, "5001", rows);
  }
  EXPECT_EQ(table_.getChannelPhotoUrl("5001"), url);
  EXPECT_EQ(table_.getChannelSpVersion("5001"), "2.0.0");
  EXPECT_EQ(table_.getChannelPhotoUrl("99997"), imageUrl);
  EXPECT_EQ(g_photoServerUrl, url);
}

TEST_F(GameConfTest, PhotoServerChoiceAndPlatformVersion) {
  // The address and the version are decided separately. Own login with channel "5001" takes the
  // in-house address and still applies that channel's "2.0.0"; channel "100" likewise gives
  // "1.0.0" although its own address is on the image host.
  struct Case {
    const char* what;
    bool otherLogin;
    std::optional<std::string> channel;
    std::string url;
    std::string version;
  } cases[] = {
      {"platform login, known channel", true, "5001", d_.channels[0].photourl, "2.0.0"},
      {"platform login, known channel without version", true, "5002", d_.channels[1].photourl,
       kEarlierVersion},
      {"platform login, unknown channel", true, "424242", image(), kEarlierVersion},
      {"platform login, no channel", true, std::nullopt, image(), kEarlierVersion},
      {"platform login, channel 99998", true, "99998", local(), "1.0.0"},
      {"own login, channel not consulted, version still applied", false, "5001", local(), "2.0.0"},
      {"own login, channel 100", false, "100", local(), "1.0.0"},
      {"own login, no channel", false, std::nullopt, local(), kEarlierVersion},
  };
  for (const auto& c : cases) {
    // A build leaves a setting alone when it has nothing to write. Without this reset the "2.0.0"
    // of the first case would still be there in the second, which expects the earlier version.
    g_photoServerUrl = kEarlierUrl;
    g_GameAppleLoginSendVersion = kEarlierVersion;
    build(c.otherLogin, c.channel);
    EXPECT_EQ(g_photoServerUrl, c.url) << c.what;
    EXPECT_EQ(g_GameAppleLoginSendVersion, c.version) << c.what;
  }
}

TEST_F(GameConfTest, WithoutTheImageHostPlatformLoginFallsPastTheEmptyFallbackRow) {
  // With no image host its rows stay in the table but have an empty address, not a bare path, and
  // this is what lets the walk skip them.
  d_.imageHost.clear();
  build(true, "424242");
  EXPECT_EQ(table_.getChannelPhotoUrl("99997"), "");
  // The walk goes in row order: "99998" is the first row with an address.
  EXPECT_EQ(g_photoServerUrl, local());

  // Own login without the in-house host: "0" is empty, and the walk takes "99997", the first
  // row with an address.
  d_.localImageHost = "not an origin";
  d_.imageHost = fakeHost("image");
  build(false, std::nullopt);
  // A host text that is not an origin counts like a missing one: the address is empty and the
  // malformed text does not show up in it.
  EXPECT_EQ(table_.getChannelPhotoUrl("0"), "");
  EXPECT_EQ(g_photoServerUrl, image());
}

// Without either image host only the deployment's rows have addresses. The walk goes in row
// order (not key order, which would give "5001") over the rows still stored (the first "5003"
// has been replaced by one without an address).
TEST_F(GameConfTest, TheWalkTakesTheFirstStoredRowWithAnAddressInRowOrder) {
  d_.imageHost.clear();
  d_.localImageHost.clear();
  d_.channels = {{"5003", fakeHost("ch5003") + "/ImagePHP/", ""},
                 {"5002", fakeHost("ch5002") + "/ImagePHP/", ""},
                 {"5001", fakeHost("ch5001") + "/ImagePHP/", ""},
                 {"5003", "", ""}};
  build(true, std::nullopt);
  // Four deployment entries leave three stored rows. "5003" now has no address, so "5002" comes
  // first and "5001" is not reached.
  EXPECT_EQ(g_photoServerUrl, d_.channels[1].photourl);
}

TEST_F(GameConfTest, NoAddressAnywhereKeepsTheEarlierPhotoServer) {
  d_ = DeploymentSettings();
  d_.channels = {{"5001", "", "2.0.0"}};
  build(true, "5001");
  // The channel's row exists but has no address and neither has any other, so only the version is
  // written.
  EXPECT_EQ(g_photoServerUrl, kEarlierUrl);
  EXPECT_EQ(g_GameAppleLoginSendVersion, "2.0.0");
}

TEST_F(GameConfTest, ANumberIdNamesTheRowOfItsDecimalText) {
  build(true, std::nullopt);
  EXPECT_EQ(table_.getChannelPhotoUrl(99997), table_.getChannelPhotoUrl("99997"));
  EXPECT_EQ(table_.getChannelPhotoUrl(10.0), image());
  EXPECT_EQ(table_.getChannelSpVersion(100), "1.0.0");
  EXPECT_EQ(table_.getChannelSpVersion("100"), "1.0.0");
  // 10.0 becomes the text "10", but 10.5 names no row. An unknown id gives the same empty text as
  // a row with an empty field, so callers cannot tell the two apart by the result.
  EXPECT_EQ(table_.getChannelPhotoUrl(10.5), "");
  EXPECT_EQ(table_.getChannelPhotoUrl("nope"), "");
  EXPECT_EQ(table_.getChannelSpVersion(424242), "");
}

TEST_F(GameConfTest, NoIdGivesTheEmptyTextEvenWhenARowHasTheEmptyId) {
  d_.channels.push_back({"", fakeHost("blank") + "/ImagePHP/", "4.0.0"});
  build(true, std::nullopt);
  // Confirms that the row with the empty id is really stored. Otherwise the two checks below would
  // hold even if a missing id were treated as an empty one.
  ASSERT_EQ(table_.getChannelSpVersion(""), "4.0.0");
  EXPECT_EQ(table_.getChannelPhotoUrl(), "");
  EXPECT_EQ(table_.getChannelSpVersion(), "");
}

TEST_F(GameConfTest, AFailedBuildWritesNeitherSetting) {
  // guardedBuild turns the exception into a false result and one reported traceback, so the test
  // goes on to look at what the failed build left behind.
  EXPECT_FALSE(guardedBuild("GameConf", [&] {
    table_.build(true, "5001", throwingAt(GameConfTable::channelRows(d_), 3));
  }));
  EXPECT_EQ(capture_.tracebacks.size(), 1u);
  EXPECT_THROW(table_.getChannelPhotoUrl("5001"), TableUnavailable);
  // An unavailable table throws even without an id, where a built one returns the empty text.
  EXPECT_THROW(table_.getChannelPhotoUrl(), TableUnavailable);
  // "5001" has both an address and a version, so a completed build would have changed both
  // settings. They stay because a build that fails among its rows has written neither.
  EXPECT_EQ(g_photoServerUrl, kEarlierUrl);
  EXPECT_EQ(g_GameAppleLoginSendVersion, kEarlierVersion);
}

}  // namespace
}  // namespace cfg
