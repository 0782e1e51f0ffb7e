#include "cfgtables/config/JobNameConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

JobNameConfTable JobNameConf;

namespace {

using Row = JobNameConfTable::Row;

constexpr Row kRows[] = {
    {1, "剑客"},   {2, "术士"},   {3, "射手"},   {4, "医生"},   {5, "道士"},   {6, "武师"},
    {102, "坦克"}, {103, "法师"}, {104, "医师"}, {105, "射手"}, {106, "战士"}, {107, "控制"},
};

}  // namespace

RowSource<Row> JobNameConfTable::moduleRows() { return rowsInPlace(kRows); }

void JobNameConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.sType}; });
  markBuilt();
}

const Row* JobNameConfTable::getJobName(NumberArg tp) const {
  requireBuilt();
  return findRowByNumber(data_, tp);
}

}  // namespace cfg
