/*
 * Holds the recharge products and publishes them under their ids, then picks out those on offer.
 * The fields `limit`, `mutex` and `sort` are only carried here: no function in these sources
 * enforces the purchase limit, the exclusion or the display order, so that is left to whoever
 * reads the rows. Product 2 shows the pairing: its `mutex` is 1, the ordinary product of the same
 * price, and its 6480 gold plus 6480 bonus make 12960, against 8100 for product 1.
 */
#include "cfgtables/config/PayShopConf.hpp"

#include <cstdint>

#include "cfgtables/core/KeyedLookups.hpp"

namespace cfg {

PayShopConfTable PayShopConf;

namespace {

using Row = PayShopConfTable::Row;

// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "6480元宝", .payType = 0, .price = 648, .gold = 6480, .limit = 0, .onSale = 1,
     .goldAward = 1620, .vipPointAward = 6480, .sort = 1, .mutex = 0, .icon = "7", .hotspot = "0",
     .description = "另赠送1620元宝"},
    {.id = 2, .name = "6480元宝", .payType = 1, .price = 648, .gold = 6480, .limit = 1, .onSale = 1,
     .goldAward = 6480, .vipPointAward = 6480, .sort = 2, .mutex = 1, .icon = "7", .hotspot = "1",
     .description = "另赠送6480元宝（限购一次）"},
    {.id = 3, .name = "3280元宝", .payType = 0, .price = 328, .gold = 3280, .limit = 0, .onSale = 1,
     .goldAward = 600, .vipPointAward = 3280, .sort = 3, .mutex = 0, .icon = "6", .hotspot = "0",
     .description = "另赠送600元宝"},
    {.id = 4, .name = "1980元宝", .payType = 0, .price = 198, .gold = 1980, .limit = 0, .onSale = 1,
     .goldAward = 240, .vipPointAward = 1980, .sort = 4, .mutex = 0, .icon = "5", .hotspot = "0",
     .description = "另赠送240元宝"},
    {.id = 5, .name = "1980元宝", .payType = 1, .price = 198, .gold = 1980, .limit = 1, .onSale = 1,
     .goldAward = 1980, .vipPointAward = 1980, .sort = 5, .mutex = 4, .icon = "5", .hotspot = "1",
     .description = "另赠送1980元宝（限购一次）"},
    {.id = 6, .name = "980元宝", .payType = 0, .price = 98, .gold = 980, .limit = 0, .onSale = 1,
     .goldAward = 80, .vipPointAward = 980, .sort = 6, .mutex = 0, .icon = "4", .hotspot = "0",
     .description = "另赠送80元宝"},
    {.id = 7, .name = "300元宝", .payType = 0, .price = 30, .gold = 300, .limit = 0, .onSale = 1,
     .goldAward = 15, .vipPointAward = 300, .sort = 7, .mutex = 0, .icon = "3", .hotspot = "0",
     .description = "另赠送15元宝"},
    {.id = 8, .name = "300元宝", .payType = 1, .price = 30, .gold = 300, .limit = 1, .onSale = 1,
     .goldAward = 300, .vipPointAward = 300, .sort = 8, .mutex = 7, .icon = "3", .hotspot = "1",
     .description = "另赠送300元宝（限购一次）"},
    {.id = 9, .name = "60元宝", .payType = 0, .price = 6, .gold = 60, .limit = 0, .onSale = 1,
     .goldAward = 0, .vipPointAward = 60, .sort = 9, .mutex = 0, .icon = "2", .hotspot = "0",
     .description = ""},
};
// clang-format on

}  // namespace

RowSource<Row> PayShopConfTable::moduleRows() { return rowsInPlace(kRows); }

// The member pointer tells the keyed table which field is the key, so each row needs an id of its
// own.
void PayShopConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

// Goes through the whole table on each call. The test is for exactly 1, so a row with another
// `onSale` value is left out here, though getDataById still finds it.
PayShopConfTable::Map PayShopConfTable::getOnSaleData() const {
  return selectRows<std::int64_t>(
      builtData(), [](const Row& row) { return row.onSale == 1; },
      [](const Row& row) { return std::int64_t{row.id}; });
}

}  // namespace cfg
