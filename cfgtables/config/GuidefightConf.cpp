#include "cfgtables/config/GuidefightConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

GuidefightConfTable GuideFightConf;

namespace {

using Row = GuidefightConfTable::Row;

constexpr Row kRows[] = {
    {.taskid = 16010,
     .mecmd = 4,
     .meround = list<1>,
     .meid = list<1001, 2201, 3001, 4002, 5201, 6001, 70001, 8001>,
     .metarget = 1,
     .petcmd = 4,
     .petround = list<1>,
     .petid = list<80400>,
     .pettarget = 1},
};

}  // namespace

RowSource<Row> GuidefightConfTable::moduleRows() { return rowsInPlace(kRows); }

void GuidefightConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.taskid}; });
  markBuilt();
}

const Row* GuidefightConfTable::getFightInfo(NumberArg taskid) const {
  requireBuilt();
  return findRowByNumber(data_, taskid);
}

}  // namespace cfg
