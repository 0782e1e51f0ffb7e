#include "cfgtables/config/FactionBossConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

FactionBossConfTable FactionBossConf;

namespace {

using Row = FactionBossRow;

// Every boss ends its skills with 30061 and gives the same rewards, money last.
constexpr List<int> kRewards = list<10005, 1, 10006, 1, 10000, 1>;

constexpr Row kRows[] = {
    {1, "武狂霸天", 1069, 100, list<1002, 300166, 300164, 300165, 30061>, kRewards},
    {2, "蟒蛄朱蛤", 1042, 150, list<300167, 300168, 300169, 30061>, kRewards},
    {3, "黑面邪神", 1066, 150, list<300170, 300171, 300172, 30061>, kRewards},
    {4, "金甲霜狼", 1064, 150, list<80400, 300173, 300174, 300175, 30061>, kRewards},
    {5, "骷髅尸王", 1049, 150, list<1001, 300176, 300177, 1004, 30061>, kRewards},
    {6, "赤焰明尊", 175, 150, list<300189, 300179, 300178, 300180, 30061>, kRewards},
    {7, "幽冥剑魔", 1074, 100, list<300181, 300182, 300183, 30061>, kRewards},
};

}  // namespace

RowSource<Row> FactionBossConfTable::moduleRows() { return rowsInPlace(kRows); }

void FactionBossConfTable::build(const RowSource<Row>& source) {
  maxNum_.reset();
  publishFrom(source, &Row::id);
}

const Row* FactionBossConfTable::getData(NumberArg id) const { return rowByNumber(id); }

std::size_t FactionBossConfTable::getMaxNum() const {
  requireBuilt();
  if (!maxNum_) maxNum_ = data_.size();
  return *maxNum_;
}

}  // namespace cfg
