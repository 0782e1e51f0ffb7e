#pragma once
// ItemShiChangTypesConf: the trading market's category tree, 528 categories of up to three
// levels: 16 first-level categories, 169 second-level entries and 343 third-level entries (each
// parent with sub-categories has an all entry "全部" under key 0). The module's rows lie in
// static storage, made by the compiler from compact tables (MarketCategoryRows.cpp); the table
// points at them. See MarketCategory.hpp for the rows, the tree built on first use and the
// lookups.
//
// One thread builds and reads the table; nothing is locked.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/MarketCategory.hpp"

namespace cfg {

class CFGTABLES_API ItemShiChangTypesConfTable : public MarketCategoryTable {
 public:
  ItemShiChangTypesConfTable() : MarketCategoryTable("ItemShiChangTypesConf") {}

  // The module's 528 rows, in their order: each first-level category by ascending weight, its
  // entries in key order, each followed by its own entries; then 35 later rows that add entries
  // to "奇珍异宝" and "注灵".
  static RowSource<MarketCategoryRow> moduleRows();
  void build(const RowSource<MarketCategoryRow>& source = moduleRows());
};

extern CFGTABLES_API ItemShiChangTypesConfTable ItemShiChangTypesConf;

}  // namespace cfg
