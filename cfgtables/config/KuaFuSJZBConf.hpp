#pragma once
// KuaFuSJZBConf: the map of the three-sided cross-server contest: 28 places (three base camps,
// the cities between them and the central city), each with the places it borders.
//
// `data` keys the places by `id`; published after the last row (a failed build publishes none),
// read-only after. The place lookups fall back to place 1, so a build fails when the source has
// no place 1. One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One place.
struct CFGTABLES_API KuaFuSJZBConfRow {
  int id = 0;  // the key
  Text name = {};
  List<int> linkIds = {};  // the places it borders, in the order given
  Text imgPath = {};       // image key of the place's picture
};

class CFGTABLES_API KuaFuSJZBConfTable : public Table {
 public:
  using Row = KuaFuSJZBConfRow;
  using Map = FlatMap<std::int64_t, const Row*>;

  KuaFuSJZBConfTable() : Table("KuaFuSJZBConf") {}

  // The module's own 28 places.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws or gives no place 1 leaves no place
  // published.
  void build(const RowSource<Row>& source = moduleRows());

  // The places by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // True when place `bId` is among the links of place `aId`. Only `bId` is converted (a numeric
  // text names its number; a text `aId` names no place); the check reads the links of `aId`
  // alone, so it is one-way where the data is (place 5 lists 20, place 20 does not list 5).
  bool checkLinkTwoChengChi(NumberArg aId, NumberArg bId) const;
  bool checkLinkTwoChengChi(NumberArg aId, TextArg bId) const;
  bool checkLinkTwoChengChi(TextArg, NumberArg) const { return noLink(); }
  bool checkLinkTwoChengChi(TextArg, TextArg) const { return noLink(); }
  // The place `id`, its name or its image key; place 1's when `id` is absent or has no row.
  const Row& getChengChiDataById(std::optional<NumberArg> id) const;
  const Row& getChengChiDataById(TextArg id) const;
  std::string_view getChengChiNameById(std::optional<NumberArg> id) const;
  std::string_view getChengChiNameById(TextArg id) const;
  std::string_view getChengChiImgPathById(std::optional<NumberArg> id) const;
  std::string_view getChengChiImgPathById(TextArg id) const;

 private:
  bool linked(NumberArg aId, std::optional<double> bId) const;
  bool noLink() const {
    requireBuilt();
    return false;
  }

  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API KuaFuSJZBConfTable KuaFuSJZBConf;

}  // namespace cfg
