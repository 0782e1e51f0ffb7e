#include "cfgtables/config/GameConf.hpp"

#include <utility>

#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/platform/DecimalText.hpp"

namespace cfg {

GameConfTable GameConf;

namespace {

const std::string kEmpty;

}  // namespace

RowSource<GameConfTable::Row> GameConfTable::channelRows(const DeploymentSettings& settings) {
  std::vector<std::string_view> ignored;  // the settings step has already named them
  DeploymentSettings usable = usableDeployment(settings, ignored);
  return [d = std::move(usable)](const RowSink<Row>& sink) {
    const auto photo = [](const std::string& host) {
      return host.empty() ? std::string() : host + "/ImagePHP/";
    };
    const std::string image = photo(d.imageHost);
    const std::string local = photo(d.localImageHost);
    sink({"99997", image, ""});
    sink({"99998", local, "1.0.0"});
    sink({"0", local, ""});
    sink({"1", image, ""});
    for (int id = 10; id <= 20; ++id) sink({std::to_string(id), image, ""});
    sink({"100", image, "1.0.0"});
    sink({"101", image, "1.0.0"});
    bool hasPlatformRow = false;
    for (const DeploymentSettings::Channel& c : d.channels) {
      hasPlatformRow = hasPlatformRow || c.id == "9999";
      sink({c.id, c.photourl, c.spversion});
    }
    if (!hasPlatformRow) sink({"9999", image, ""});
  };
}

void GameConfTable::build(bool otherLogin, const std::optional<std::string>& loginChannel,
                          const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return r.id; });
  markBuilt();
  choosePhotoServer(otherLogin, loginChannel);
}

const std::string& GameConfTable::fieldOf(std::string_view id, std::string Row::*field) const {
  requireBuilt();
  const Row* row = findRow(data_, id);
  return row ? row->*field : kEmpty;
}

const std::string& GameConfTable::getChannelPhotoUrl(TextArg id) const {
  return fieldOf(id, &Row::photourl);
}

const std::string& GameConfTable::getChannelPhotoUrl(NumberArg id) const {
  return fieldOf(decimalText(id), &Row::photourl);
}

const std::string& GameConfTable::getChannelPhotoUrl() const {
  requireBuilt();
  return kEmpty;
}

const std::string& GameConfTable::getChannelSpVersion(TextArg id) const {
  return fieldOf(id, &Row::spversion);
}

const std::string& GameConfTable::getChannelSpVersion(NumberArg id) const {
  return fieldOf(decimalText(id), &Row::spversion);
}

const std::string& GameConfTable::getChannelSpVersion() const {
  requireBuilt();
  return kEmpty;
}

void GameConfTable::choosePhotoServer(bool otherLogin,
                                      const std::optional<std::string>& loginChannel) const {
  std::string url;
  if (otherLogin && loginChannel) url = getChannelPhotoUrl(*loginChannel);
  if (url.empty()) url = getChannelPhotoUrl(otherLogin ? "99997" : "0");
  if (url.empty()) {
    // The walk goes in row order over the stored rows (a replaced row is no longer stored).
    for (const Row& row : rows_) {
      if (!row.photourl.empty() && data_.at(row.id) == &row) {
        url = row.photourl;
        break;
      }
    }
  }
  if (!url.empty()) g_photoServerUrl = std::move(url);

  // The login channel's version text is applied in either login mode.
  if (loginChannel) {
    if (const std::string& version = getChannelSpVersion(*loginChannel); !version.empty())
      g_GameAppleLoginSendVersion = version;
  }
}

}  // namespace cfg
