#pragma once
// GameConf: per distribution channel, the base address of the photo service and the version
// text the channel sends at login.
//
// Its build step also chooses, once, the photo server the client uses (g_photoServerUrl) and the
// login channel's version text (g_GameAppleLoginSendVersion). The rows the library carries point
// at the deployment's image hosts; the deployment's own channel rows follow them in order.
// Those addresses and rows are known only at run time, so the rows are made at load into a
// SuppliedRows, which copies their texts once; the table owns them. Rows are published only
// when the build completes, and a failed build writes neither setting. One thread; nothing is
// locked.
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/client/DeploymentSettings.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One channel.
struct CFGTABLES_API GameConfRow {
  Text id = {};         // the channel code, equal to the row's key
  Text photourl = {};   // base address of the channel's photo service; empty for none
  Text spversion = {};  // version text sent at login; empty for none
};

class CFGTABLES_API GameConfTable : public Table {
 public:
  using Row = GameConfRow;

  using Map = FlatMap<std::string_view, const Row*>;

  GameConfTable() : Table("GameConf") {}

  // The library's rows with their photo addresses built on `settings`' image hosts ("99997",
  // "99998", "0", "1", "10" to "20", "100", "101"), then `settings.channels` in order, then a
  // row "9999" on the image host unless the deployment gave one. A missing image host leaves
  // the photo addresses built on it empty.
  static RowSource<Row> channelRows(const DeploymentSettings& settings);

  // Stores the rows of `source` under their ids (a later row replaces an earlier one), then runs
  // the photo-server choice and the platform version for the login mode `otherLogin`
  // (g_GameOtherLogin) and the login channel `loginChannel` (g_OtherLoginChannel).
  void build(bool otherLogin, const std::optional<std::string>& loginChannel,
             const RowSource<Row>& source = channelRows(deployment()));

  // A channel's photo address or version text; a number names the row of its decimal text
  // (10 and "10" are the same row). A missing row, or no id at all, gives the empty text.
  std::string_view getChannelPhotoUrl(TextArg id) const;
  std::string_view getChannelPhotoUrl(NumberArg id) const;
  std::string_view getChannelPhotoUrl() const;
  std::string_view getChannelSpVersion(TextArg id) const;
  std::string_view getChannelSpVersion(NumberArg id) const;
  std::string_view getChannelSpVersion() const;

  const Map& data() const noexcept { return data_; }

 private:
  // The text `field` of the row stored under `id`; the empty text when there is none.
  std::string_view fieldOf(std::string_view id, Text Row::*field) const;
  void choosePhotoServer(bool otherLogin, const std::optional<std::string>& loginChannel) const;

  RowStore<Row> rows_;  // in row order, replaced rows included
  Map data_;
};

extern CFGTABLES_API GameConfTable GameConf;

}  // namespace cfg
