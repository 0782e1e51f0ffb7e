#pragma once
// PayShopConf: the nine recharge products that buy gold ingots, with their prices, bonuses, VIP
// points and once-only offers. A limited offer (payType 1) doubles the gold, can be bought once
// and excludes the ordinary product named by its `mutex`.
//
// Rows are kept by id in `data`, published after the last row (a failed build publishes none).
// One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One product.
struct CFGTABLES_API PayShopConfRow {
  int id = 0;
  Text name = {};     // the gold amount followed by "元宝"
  int payType = 0;    // 0 ordinary product, 1 limited offer
  int price = 0;      // in real money
  int gold = 0;       // ten times the price
  int limit = 0;      // 1: can be bought once only
  int onSale = 0;     // 1: offered
  int goldAward = 0;  // bonus gold on top
  int vipPointAward = 0;
  int sort = 0;   // display order
  int mutex = 0;  // 0, or the id of the ordinary product this offer excludes
  Text icon = {};
  Text hotspot = {};  // "1" on the limited offers
  Text description = {};
};

class CFGTABLES_API PayShopConfTable : public KeyedTable<PayShopConfRow> {
 public:
  PayShopConfTable() : KeyedTable("PayShopConf") {}

  // The module's own nine products, ids 1 to 9.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The product of an id, or nullptr; ids are numbers, so a text finds nothing.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  const Row* getDataById(TextArg) const {
    requireBuilt();
    return nullptr;
  }
  // A new map of the products on offer (onSale 1) under their ids; the rows are the stored ones.
  Map getOnSaleData() const;
};

extern CFGTABLES_API PayShopConfTable PayShopConf;

}  // namespace cfg
