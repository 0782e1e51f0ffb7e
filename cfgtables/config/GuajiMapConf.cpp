#include "cfgtables/config/GuajiMapConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

GuajiMapConfTable GuajiMapConf;

namespace {

using Row = GuajiMapConfTable::Row;

// Fields: index, body, name, mapid, minlv, maxlv, petlist.
constexpr Row kRows[] = {
    {1, 129, "桃花山", 1007, 22, 34, list<147, 148, 171>},
    {2, 1061, "沧州道", 1004, 35, 39, list<149, 151>},
    {3, 1084, "十字坡", 1008, 40, 44, list<172, 173>},
    {4, 1044, "梁山", 1002, 45, 49, list<152, 153, 154>},
    {5, 1085, "黄泥岗", 1005, 50, 54, list<164, 166, 170>},
    {6, 1059, "清河县", 1006, 55, 59, list<155, 156, 157>},
    {7, 1091, "野猪林", 1009, 60, 64, list<163, 169, 174>},
    {8, 143, "景阳冈", 1010, 65, 69, list<158, 165, 167>},
    {9, 1092, "虎头峰", 1011, 70, 89, list<179, 180, 158, 165, 167>},
    {10, 120, "清河湿地", 1012, 90, 129, list<185, 181, 182, 179, 180, 187>},
    {11, 1054, "快活林", 1013, 130, 139, list<185, 187, 192>},
};

}  // namespace

RowSource<Row> GuajiMapConfTable::moduleRows() { return rowsInPlace(kRows); }

void GuajiMapConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* GuajiMapConfTable::getInfo(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

const GuajiMapConfTable::Map& GuajiMapConfTable::getData() const {
  requireBuilt();
  return data_;
}

}  // namespace cfg
