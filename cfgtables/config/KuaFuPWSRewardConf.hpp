#pragma once
// KuaFuPWSRewardConf: the tiers of the cross-server ranked match, one row per sub-tier of a
// contest kind (`cType`), with the sub-tier's reward.
//
// `data` keys the rows by `index`; published after the last row (a failed build publishes none),
// read-only after. Nothing is cached: the lookups walk `data`. One thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One sub-tier.
struct CFGTABLES_API KuaFuPWSRewardConfRow {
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

class CFGTABLES_API KuaFuPWSRewardConfTable : public KeyedTable<KuaFuPWSRewardConfRow> {
 public:
  KuaFuPWSRewardConfTable() : KeyedTable("KuaFuPWSRewardConf") {}

  // The module's own 42 rows: seven tiers of three sub-tiers for each of the kinds 1 and 2.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // A row with this sub-tier and contest kind (the first met, in no defined order; here by
  // index), or nullptr. The arguments are compared unconverted: a text matches no stored number.
  const Row* getDataBySLevelType(NumberArg sLevel, NumberArg cType) const;
  const Row* getDataBySLevelType(TextArg, NumberArg) const { return noRow(); }
  const Row* getDataBySLevelType(NumberArg, TextArg) const { return noRow(); }
  const Row* getDataBySLevelType(TextArg, TextArg) const { return noRow(); }
  // A new list of the rows of contest kind `cType`, in no defined order (here: by index); empty
  // when there are none.
  std::vector<const Row*> getDataByType(NumberArg cType) const;
  std::vector<const Row*> getDataByType(TextArg) const {  // a text matches no kind
    requireBuilt();
    return {};
  }

 private:
  const Row* noRow() const {
    requireBuilt();
    return nullptr;
  }
};

extern CFGTABLES_API KuaFuPWSRewardConfTable KuaFuPWSRewardConf;

}  // namespace cfg
