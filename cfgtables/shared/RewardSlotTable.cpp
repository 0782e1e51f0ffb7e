#include "cfgtables/shared/RewardSlotTable.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

void RewardSlotTable::buildFrom(const RowSource<Row>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

const RewardSlotTable::Row* RewardSlotTable::getInfo(NumberArg id) const {
  requireBuilt();
  return findAt(data_, id);
}

}  // namespace cfg
