#pragma once
// RechargeConf: the eight rewards of a recharge offer, item and count, at positions 1 to 8.
//
// The rows are a list in position order, published after the last (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API RechargeConfRow {
  int itemId = 0;
  int count = 0;
};

class CFGTABLES_API RechargeConfTable : public ListTable<RechargeConfRow> {
 public:
  RechargeConfTable() : ListTable("RechargeConf") {}

  // The module's own eight rewards.
  static RowSource<Row> moduleRows();
  // Builds the list from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The reward at position `idx` (from 1), or nullptr.
  const Row* getDataByIdx(NumberArg idx) const { return rowAtPlace(idx); }
};

extern CFGTABLES_API RechargeConfTable RechargeConf;

}  // namespace cfg
