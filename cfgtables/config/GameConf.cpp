/*
 * Assembles channel rows from deployment settings, publishes them by id, and lets the build pick
 * the client's photo server and login version text from them. Row order matters twice: a later row
 * replaces an earlier one with the same id, and the last fallback for the photo server takes the
 * first usable row. The text lookups give empty text for a missing row, and the choice relies on
 * that to move to its next candidate.
 */
#include "cfgtables/config/GameConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {

GameConfTable GameConf;

namespace {

using Row = GameConfTable::Row;

// Channels 10 to 20 of the library's own rows.
constexpr List<Text> kNumberedChannels =
    texts<"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20">;

}  // namespace

RowSource<Row> GameConfTable::channelRows(const DeploymentSettings& settings) {
  std::vector<std::string_view> ignored;  // the settings step has already named them
  const DeploymentSettings d = usableDeployment(settings, ignored);
  SuppliedRows<Row> rows;
  // An empty host must give empty text: the suffix alone, "/ImagePHP/", would count as an address
  // and stop the fallbacks in choosePhotoServer.
  const auto photo = [&](const std::string& host) {
    return host.empty() ? Text() : rows.text(host + "/ImagePHP/");
  };
  const Text image = photo(d.imageHost);
  const Text local = photo(d.localImageHost);
  rows.add({"99997", image, ""});
  rows.add({"99998", local, "1.0.0"});
  rows.add({"0", local, ""});
  rows.add({"1", image, ""});
  for (const Text id : kNumberedChannels) rows.add({id, image, ""});
  rows.add({"100", image, "1.0.0"});
  rows.add({"101", image, "1.0.0"});
  bool hasPlatformRow = false;
  for (const DeploymentSettings::Channel& c : d.channels) {
    hasPlatformRow = hasPlatformRow || c.id == "9999";
    rows.add({rows.text(c.id), rows.text(c.photourl), rows.text(c.spversion)});
  }
  // Added after the deployment's channels, so without the flag this row would replace a "9999"
  // that the deployment gave.
  if (!hasPlatformRow) rows.add({"9999", image, ""});
  return rows;
}

void GameConfTable::build(bool otherLogin, const std::optional<std::string>& loginChannel,
                          const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::string_view(r.id); });
  markBuilt();
  // Runs after markBuilt because the choice reads through lookups that require a built table; a
  // source that throws never gets here, so both settings keep their values.
  choosePhotoServer(otherLogin, loginChannel);
}

std::string_view GameConfTable::fieldOf(std::string_view id, Text Row::*field) const {
  requireBuilt();
  const Row* row = findRow(data_, id);
  if (!row) return {};
  return row->*field;
}

std::string_view GameConfTable::getChannelPhotoUrl(TextArg id) const {
  return fieldOf(id, &Row::photourl);
}

std::string_view GameConfTable::getChannelPhotoUrl(NumberArg id) const {
  return fieldOf(decimalText(id), &Row::photourl);
}

std::string_view GameConfTable::getChannelPhotoUrl() const {
  requireBuilt();
  return {};
}

std::string_view GameConfTable::getChannelSpVersion(TextArg id) const {
  return fieldOf(id, &Row::spversion);
}

std::string_view GameConfTable::getChannelSpVersion(NumberArg id) const {
  return fieldOf(decimalText(id), &Row::spversion);
}

std::string_view GameConfTable::getChannelSpVersion() const {
  requireBuilt();
  return {};
}

void GameConfTable::choosePhotoServer(bool otherLogin,
                                      const std::optional<std::string>& loginChannel) const {
  std::string_view url;
  if (otherLogin && loginChannel) url = getChannelPhotoUrl(*loginChannel);
  // Outside other-login mode the login channel plays no part in the address, and row "0" is tried
  // first.
  if (url.empty()) url = getChannelPhotoUrl(otherLogin ? "99997" : "0");
  if (url.empty()) {
    // The walk goes in row order over the stored rows (a replaced row is no longer stored).
    for (const Row& row : rows_) {
      // `rows_` still holds replaced rows, so a row counts only if the map points to it: when a
      // deployment channel "0" replaces the library's, the older row is skipped.
      if (!row.photourl.empty() && data_.at(row.id) == &row) {
        url = row.photourl;
        break;
      }
    }
  }
  // With no address in any row, the current server setting stays.
  if (!url.empty()) g_photoServerUrl = url;

  // The login channel's version text is applied in either login mode.
  if (loginChannel) {
    if (const std::string_view version = getChannelSpVersion(*loginChannel); !version.empty())
      g_GameAppleLoginSendVersion = version;
  }
}

}  // namespace cfg
