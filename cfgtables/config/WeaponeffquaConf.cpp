#include "cfgtables/config/WeaponeffquaConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

WeaponeffquaConfTable weaponEffQuaConf;

namespace {

using Row = WeaponeffquaConfTable::Row;

constexpr Row kRows[] = {
    {.index = 1, .qua = 0, .isopen = 0},
    {.index = 2, .qua = 1, .isopen = 0},
    {.index = 3,
     .qua = 2,
     .isopen = 1,
     .effcolor = list<160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160,
                      160, 160, 160, 160, 160>},
    {.index = 4,
     .qua = 3,
     .isopen = 1,
     .effcolor = list<300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300,
                      300, 300, 300, 260, 260>},
    {.index = 5,
     .qua = 4,
     .isopen = 1,
     .effcolor = list<0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 330, 330>},
};

}  // namespace

RowSource<Row> WeaponeffquaConfTable::moduleRows() { return rowsInPlace(kRows); }

void WeaponeffquaConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.qua}; });
  markBuilt();
}

const Row* WeaponeffquaConfTable::getInfo(NumberArg qua) const {
  requireBuilt();
  return findRowByNumber(data_, qua);
}

}  // namespace cfg
