/*
 * Builds the shop table from its own rows and checks how the fields of each product depend on one
 * another, then checks the filtered view of products on sale. The first test walks the whole map
 * and follows each offer to the ordinary product it excludes. The second compares the view with
 * the lookup by id, then repeats the filter on three altered copies of a stored row.
 */
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "cfgtables/config/PayShopConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::PayShopConf.getDataById(a));

using Row = PayShopConfTable::Row;

TEST(PayShopConf, ProductsKeepTheirStatedRelations) {
  PayShopConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 9u);
  for (const auto& [id, row] : t.data()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row->gold, 10 * row->price);
    EXPECT_EQ(row->vipPointAward, row->gold);
    EXPECT_EQ(row->sort, row->id);
    EXPECT_EQ(row->onSale, 1);
    EXPECT_TRUE(row->name.ends_with("元宝"));
    const bool limited = row->payType == 1;
    EXPECT_EQ(row->limit, limited ? 1 : 0);
    EXPECT_EQ(row->hotspot, limited ? "1" : "0");
    EXPECT_EQ(row->description.ends_with("（限购一次）"), limited);
    if (limited) {
      // An offer doubles the gold of the ordinary product it excludes.
      EXPECT_EQ(row->goldAward, row->gold);
      // For an offer, mutex holds the id of another row, which must exist with payType 0 and the
      // same price and icon.
      const Row* ordinary = t.getDataById(row->mutex);
      ASSERT_NE(ordinary, nullptr);
      EXPECT_EQ(ordinary->payType, 0);
      EXPECT_EQ(ordinary->price, row->price);
      EXPECT_EQ(ordinary->icon, row->icon);
    } else {
      EXPECT_EQ(row->mutex, 0);
    }
  }
  EXPECT_EQ(t.getDataById(1)->description, "另赠送1620元宝");
  EXPECT_EQ(t.getDataById(9)->description, "");
  EXPECT_EQ(t.getDataById(9)->goldAward, 0);
  // Product 1 exists, yet the text "1" finds nothing: a text is accepted as an argument but not
  // converted to an id.
  EXPECT_EQ(t.getDataById("1"), nullptr);
  EXPECT_EQ(t.getDataById(1.5), nullptr);
  EXPECT_EQ(t.getDataById(10), nullptr);
}

TEST(PayShopConf, OnSaleViewHoldsTheStoredRowsOnOfferUnderTheirIds) {
  PayShopConfTable t;
  t.build();
  const PayShopConfTable::Map onSale = t.getOnSaleData();
  ASSERT_EQ(onSale.size(), 9u);
  std::int64_t id = 1;
  for (const auto& [key, row] : onSale) {
    EXPECT_EQ(key, id);
    // Pointers are compared, so the view must refer to the table's own rows, not to copies of
    // them.
    EXPECT_EQ(row, t.getDataById(static_cast<double>(id)));
    ++id;
  }

  std::vector<Row> rows(3, *t.getDataById(1));
  rows[0].id = 4;
  rows[1].id = 2;
  rows[1].onSale = 0;
  rows[2].id = 7;
  // The filter takes onSale equal to 1, not just any non-zero value: of ids 4, 2 and 7 with 1, 0
  // and 2, only 4 stays.
  rows[2].onSale = 2;
  PayShopConfTable fixture;
  fixture.build(rowsFrom(std::span<const Row>(rows)));
  const auto some = fixture.getOnSaleData();
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some.at(4), fixture.getDataById(4));
  EXPECT_EQ(fixture.data().size(), 3u);  // the view is new; the table keeps every row
}

}  // namespace
}  // namespace cfg
