#include "cfgtables/config/PayShopConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

PayShopConfTable PayShopConf;

namespace {

using Row = PayShopConfTable::Row;

// Fields: id, name, payType, price, gold, limit, onSale, goldAward, vipPointAward, sort, mutex,
// icon, hotspot, description.
constexpr Row kRows[] = {
    {1, "6480元宝", 0, 648, 6480, 0, 1, 1620, 6480, 1, 0, "7", "0", "另赠送1620元宝"},
    {2, "6480元宝", 1, 648, 6480, 1, 1, 6480, 6480, 2, 1, "7", "1", "另赠送6480元宝（限购一次）"},
    {3, "3280元宝", 0, 328, 3280, 0, 1, 600, 3280, 3, 0, "6", "0", "另赠送600元宝"},
    {4, "1980元宝", 0, 198, 1980, 0, 1, 240, 1980, 4, 0, "5", "0", "另赠送240元宝"},
    {5, "1980元宝", 1, 198, 1980, 1, 1, 1980, 1980, 5, 4, "5", "1", "另赠送1980元宝（限购一次）"},
    {6, "980元宝", 0, 98, 980, 0, 1, 80, 980, 6, 0, "4", "0", "另赠送80元宝"},
    {7, "300元宝", 0, 30, 300, 0, 1, 15, 300, 7, 0, "3", "0", "另赠送15元宝"},
    {8, "300元宝", 1, 30, 300, 1, 1, 300, 300, 8, 7, "3", "1", "另赠送300元宝（限购一次）"},
    {9, "60元宝", 0, 6, 60, 0, 1, 0, 60, 9, 0, "2", "0", ""},
};

}  // namespace

RowSource<Row> PayShopConfTable::moduleRows() { return rowsInPlace(kRows); }

void PayShopConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  markBuilt();
}

const Row* PayShopConfTable::getDataById(NumberArg id) const {
  requireBuilt();
  return findRowByNumber(data_, id);
}

const Row* PayShopConfTable::getDataById(TextArg) const {
  requireBuilt();
  return nullptr;
}

PayShopConfTable::Map PayShopConfTable::getOnSaleData() const {
  requireBuilt();
  std::vector<Map::value_type> onSale;
  for (const auto& entry : data_) {
    if (entry.second->onSale == 1) onSale.push_back(entry);
  }
  Map result;
  result.assign(std::move(onSale));
  return result;
}

}  // namespace cfg
