#include "cfgtables/config/GongFangYjjnConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

GongFangYjjnConfTable GongFangYjjnConf;

namespace {

using Row = ResearchLevelRow;

// Fields: id, level, xgId, type, gongFangLv, yanJiuDianCnt, jinBiCnt, itemId, itemCnt, time,
// shuXing. Research item 301695 raises MHP (attribute 6) by 100 at level 1 and 50 more a level.
// clang-format off
constexpr Row kRows[] = {
    {301695, 1, 301695, 2, 1, 10, 300, 33031, 5, 3600, list<0, 6, 100>},
    {301695, 2, 301695, 2, 1, 10, 300, 33031, 5, 3600, list<0, 6, 150>},
    {301695, 3, 301695, 2, 1, 10, 300, 33031, 5, 3600, list<0, 6, 200>},
    {301695, 4, 301695, 2, 2, 10, 300, 33031, 5, 3600, list<0, 6, 250>},
    {301695, 5, 301695, 2, 2, 10, 300, 33031, 5, 3600, list<0, 6, 300>},
    {301695, 6, 301695, 2, 3, 10, 400, 33031, 5, 4500, list<0, 6, 350>},
    {301695, 7, 301695, 2, 3, 10, 400, 33031, 5, 4500, list<0, 6, 400>},
    {301695, 8, 301695, 2, 4, 10, 400, 33031, 5, 4500, list<0, 6, 450>},
    {301695, 9, 301695, 2, 4, 11, 400, 33031, 5, 4500, list<0, 6, 500>},
};
// clang-format on

}  // namespace

RowSource<Row> GongFangYjjnConfTable::moduleRows() { return rowsInPlace(kRows); }

void GongFangYjjnConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  rows_.clear();
  data_.clear();
  xgData_.clear();
  collectRowsByTwoKeys(
      source, rows_, data_, [](const Row& r) { return compositeKey(r.id, r.level); }, xgData_,
      [](const Row& r) { return std::int64_t{r.xgId}; });
  markBuilt();
}

const GongFangYjjnConfTable::XgMap& GongFangYjjnConfTable::getXgData() const {
  requireBuilt();
  return xgData_;
}

const Row* GongFangYjjnConfTable::getXgDataById(NumberArg xgId) const {
  requireBuilt();
  return findRowByNumber(xgData_, xgId);
}

}  // namespace cfg
