#include "cfgtables/config/StatusEffectConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

StatusEffectConfTable StatusEffectConf;

namespace {

using Row = StatusEffectConfTable::Row;

constexpr Row kRows[] = {
    {"fyfail", 111330, "封印失败"},
    {"qsmiss", 111330, "驱散失败"},
    {"reborn", 314, "重生"},
    {"fanzhen", 111308, "反震特效"},
};

}  // namespace

RowSource<Row> StatusEffectConfTable::moduleRows() { return rowsInPlace(kRows); }

void StatusEffectConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return r.key; });
  markBuilt();
}

const Row* StatusEffectConfTable::getInfo(TextArg key) const {
  requireBuilt();
  return findRow(data_, key);
}

int StatusEffectConfTable::getEffectInfo(TextArg key) const {
  const Row* row = getInfo(key);
  return row ? row->effectid : 0;
}

}  // namespace cfg
