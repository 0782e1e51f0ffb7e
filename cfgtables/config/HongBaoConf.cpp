/*
 * Publishes twelve packages under a text key made of id and playersouce, and lists the packages of
 * one source in id order.
 */
#include "cfgtables/config/HongBaoConf.hpp"

#include <algorithm>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

HongBaoConfTable HongBaoConf;

namespace {

using Row = HongBaoRow;

// Packages 1 to 6 cost 5 a share, 7 to 12 cost 30 a share; every one is paid in 元宝 (kind 0)
// and comes from source 0.
constexpr Row kRows[] = {
    {.id = 1, .costvalue = 25, .playercount = 5, .desc = "25元宝5个红包"},
    {.id = 2, .costvalue = 50, .playercount = 10, .desc = "50元宝10个红包"},
    {.id = 3, .costvalue = 75, .playercount = 15, .desc = "75元宝15个红包"},
    {.id = 4, .costvalue = 100, .playercount = 20, .desc = "100元宝20个红包"},
    {.id = 5, .costvalue = 125, .playercount = 25, .desc = "125元宝25个红包"},
    {.id = 6, .costvalue = 150, .playercount = 30, .desc = "150元宝30个红包"},
    {.id = 7, .costvalue = 150, .playercount = 5, .desc = "150元宝5个红包"},
    {.id = 8, .costvalue = 300, .playercount = 10, .desc = "300元宝10个红包"},
    {.id = 9, .costvalue = 450, .playercount = 15, .desc = "450元宝15个红包"},
    {.id = 10, .costvalue = 600, .playercount = 20, .desc = "600元宝20个红包"},
    {.id = 11, .costvalue = 750, .playercount = 25, .desc = "750元宝25个红包"},
    {.id = 12, .costvalue = 900, .playercount = 30, .desc = "900元宝30个红包"},
};

}  // namespace

RowSource<Row> HongBaoConfTable::moduleRows() { return rowsInPlace(kRows); }

void HongBaoConfTable::build(const RowSource<Row>& source) {
  // Both parts form the key, so the same id may occur once for each source. Package 7 of source 0
  // is kept under "7_0".
  publishFrom(source, [](const Row& r) { return compositeKey(r.id, r.playersouce); });
}

// Walks the whole map on each call and returns pointers to the table's rows, or an empty list when
// no row matches.
std::vector<const Row*> HongBaoConfTable::getInfoBySouce(NumberArg playersouce) const {
  std::vector<const Row*> packages;
  for (const auto& [key, row] : builtData()) {
    if (row->playersouce == playersouce) packages.push_back(row);
  }
  // Text keys do not order like numbers: "10_0" comes before "2_0". Sorting by id makes the result
  // independent of the map's order.
  std::sort(packages.begin(), packages.end(),
            [](const Row* a, const Row* b) { return a->id < b->id; });
  return packages;
}

}  // namespace cfg
