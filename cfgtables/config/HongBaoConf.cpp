#include "cfgtables/config/HongBaoConf.hpp"

#include <algorithm>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

HongBaoConfTable HongBaoConf;

namespace {

using Row = HongBaoRow;

// Packages 1 to 6 cost 5 a share, 7 to 12 cost 30 a share; every one is paid in 元宝 (kind 0)
// and comes from source 0. Fields: id, costtype, costvalue, playercount, playersouce, desc.
constexpr Row kRows[] = {
    {1, 0, 25, 5, 0, "25元宝5个红包"},      {2, 0, 50, 10, 0, "50元宝10个红包"},
    {3, 0, 75, 15, 0, "75元宝15个红包"},    {4, 0, 100, 20, 0, "100元宝20个红包"},
    {5, 0, 125, 25, 0, "125元宝25个红包"},  {6, 0, 150, 30, 0, "150元宝30个红包"},
    {7, 0, 150, 5, 0, "150元宝5个红包"},    {8, 0, 300, 10, 0, "300元宝10个红包"},
    {9, 0, 450, 15, 0, "450元宝15个红包"},  {10, 0, 600, 20, 0, "600元宝20个红包"},
    {11, 0, 750, 25, 0, "750元宝25个红包"}, {12, 0, 900, 30, 0, "900元宝30个红包"},
};

}  // namespace

RowSource<Row> HongBaoConfTable::moduleRows() { return rowsInPlace(kRows); }

void HongBaoConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, [](const Row& r) { return compositeKey(r.id, r.playersouce); });
}

std::vector<const Row*> HongBaoConfTable::getInfoBySouce(NumberArg playersouce) const {
  std::vector<const Row*> packages;
  for (const auto& [key, row] : builtData()) {
    if (row->playersouce == playersouce) packages.push_back(row);
  }
  std::sort(packages.begin(), packages.end(),
            [](const Row* a, const Row* b) { return a->id < b->id; });
  return packages;
}

}  // namespace cfg
