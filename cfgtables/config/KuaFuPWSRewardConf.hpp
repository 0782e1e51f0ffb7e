#pragma once
// KuaFuPWSRewardConf: the tiers of the cross-server ranked match, one row per sub-tier of a
// contest kind (`cType`), with the sub-tier's reward.
//
// `data` keys the rows by `index`; published after the last row (a failed build publishes none),
// read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/KeyedLookups.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API KuaFuPWSRewardConfTable : public Table {
 public:
  struct Row {
    int index = 0;    // the key
    int sLevel = 0;   // sub-tier number, rising with the tier
    Text sName = {};  // the tier name and "III", "II" or "I" (III the lowest)
    int bLevel = 0;   // tier number
    Text bName = {};  // tier name
    int cType = 0;    // the contest kind
    int money = 0;
    int gold = 0;
    int itemId = 0;  // the sub-tier's reward item
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  KuaFuPWSRewardConfTable() : Table("KuaFuPWSRewardConf") {}

  // The module's own 42 rows: seven tiers of three sub-tiers for each of the kinds 1 and 2.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by index; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // A row with this sub-tier and contest kind (the first met, in no defined order; here by
  // index), or nullptr.
  const Row* getDataBySLevelType(KeyPart sLevel, KeyPart cType) const;
  // A new list of the rows of contest kind `cType`, in no defined order (here: by index); empty
  // when there are none.
  std::vector<const Row*> getDataByType(NumberArg cType) const;
  std::vector<const Row*> getDataByType(TextArg cType) const;  // a text matches no kind

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API KuaFuPWSRewardConfTable KuaFuPWSRewardConf;

}  // namespace cfg
