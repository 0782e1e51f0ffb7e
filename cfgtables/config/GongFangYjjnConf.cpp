/*
 * Builds two indexes over the research rows a source yields: data_ under the text key of id and
 * level, xgData_ under xgId as a 64-bit number. Both are filled in one pass by build, which has to
 * run before getXgData or getXgDataById, since each of these calls requireBuilt first.
 */
#include "cfgtables/config/GongFangYjjnConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

GongFangYjjnConfTable GongFangYjjnConf;

namespace {

using Row = ResearchLevelRow;

// Research item 301695 raises MHP (attribute 6) by 100 at level 1 and 50 more a level.
// clang-format off
constexpr Row kRows[] = {
    {.id = 301695, .level = 1, .xgId = 301695, .type = 2, .gongFangLv = 1, .yanJiuDianCnt = 10,
     .jinBiCnt = 300, .itemId = 33031, .itemCnt = 5, .time = 3600, .shuXing = list<0, 6, 100>},
    {.id = 301695, .level = 2, .xgId = 301695, .type = 2, .gongFangLv = 1, .yanJiuDianCnt = 10,
     .jinBiCnt = 300, .itemId = 33031, .itemCnt = 5, .time = 3600, .shuXing = list<0, 6, 150>},
    {.id = 301695, .level = 3, .xgId = 301695, .type = 2, .gongFangLv = 1, .yanJiuDianCnt = 10,
     .jinBiCnt = 300, .itemId = 33031, .itemCnt = 5, .time = 3600, .shuXing = list<0, 6, 200>},
    {.id = 301695, .level = 4, .xgId = 301695, .type = 2, .gongFangLv = 2, .yanJiuDianCnt = 10,
     .jinBiCnt = 300, .itemId = 33031, .itemCnt = 5, .time = 3600, .shuXing = list<0, 6, 250>},
    {.id = 301695, .level = 5, .xgId = 301695, .type = 2, .gongFangLv = 2, .yanJiuDianCnt = 10,
     .jinBiCnt = 300, .itemId = 33031, .itemCnt = 5, .time = 3600, .shuXing = list<0, 6, 300>},
    {.id = 301695, .level = 6, .xgId = 301695, .type = 2, .gongFangLv = 3, .yanJiuDianCnt = 10,
     .jinBiCnt = 400, .itemId = 33031, .itemCnt = 5, .time = 4500, .shuXing = list<0, 6, 350>},
    {.id = 301695, .level = 7, .xgId = 301695, .type = 2, .gongFangLv = 3, .yanJiuDianCnt = 10,
     .jinBiCnt = 400, .itemId = 33031, .itemCnt = 5, .time = 4500, .shuXing = list<0, 6, 400>},
    {.id = 301695, .level = 8, .xgId = 301695, .type = 2, .gongFangLv = 4, .yanJiuDianCnt = 10,
     .jinBiCnt = 400, .itemId = 33031, .itemCnt = 5, .time = 4500, .shuXing = list<0, 6, 450>},
    {.id = 301695, .level = 9, .xgId = 301695, .type = 2, .gongFangLv = 4, .yanJiuDianCnt = 11,
     .jinBiCnt = 400, .itemId = 33031, .itemCnt = 5, .time = 4500, .shuXing = list<0, 6, 500>},
};
// clang-format on

}  // namespace

RowSource<Row> GongFangYjjnConfTable::moduleRows() { return rowsInPlace(kRows); }

// xgData_ holds pointers to rows, so it is emptied together with rows_ and data_ before new rows
// come in. A second build therefore starts from nothing and does not mix old and new rows.
void GongFangYjjnConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  rows_.clear();
  data_.clear();
  xgData_.clear();
  // The nine module rows differ in level but share xgId 301695. So data_ gets nine keys,
  // "301695_1" to "301695_9", while xgData_ ends with a single entry that points at the level 9
  // row.
  collectRowsByTwoKeys(
      source, rows_, data_, [](const Row& r) { return compositeKey(r.id, r.level); }, xgData_,
      [](const Row& r) { return std::int64_t{r.xgId}; });
  // Reached only when every row was collected; a source that throws skips it.
  markBuilt();
}

const GongFangYjjnConfTable::XgMap& GongFangYjjnConfTable::getXgData() const {
  requireBuilt();
  return xgData_;
}

// With the module's rows, 301695 gives level 9, with a gain of 500.
const Row* GongFangYjjnConfTable::getXgDataById(NumberArg xgId) const {
  requireBuilt();
  return findRowByNumber(xgData_, xgId);
}

}  // namespace cfg
