#include "cfgtables/config/FuShiShuXingConf.hpp"

#include "cfgtables/core/KeyedLookups.hpp"

namespace cfg {

FuShiShuXingConfTable FuShiShuXingConf;

namespace {

using Row = RuneAttributeRow;

// The quality bands of an attribute are contiguous; level 1 repeats quality 1, and the band of
// level N shares its high bound with quality N, its low bound rising 1.2, 1.4, 1.7 and 2 times.
constexpr Row kRows[] = {
    {.index = 6,
     .key = "MHP",
     .name = "生命值",
     .fuShiId = {{2}},
     .qualityValue_1 = {{200, 700}},
     .qualityValue_2 = {{701, 1000}},
     .qualityValue_3 = {{1001, 1300}},
     .qualityValue_4 = {{1301, 1600}},
     .qualityValue_5 = {{1601, 2000}},
     .levelValue_1 = {{200, 700}},
     .levelValue_2 = {{240, 1000}},
     .levelValue_3 = {{280, 1300}},
     .levelValue_4 = {{340, 1600}},
     .levelValue_5 = {{400, 2000}}},
    {.index = 8,
     .key = "MJN",
     .name = "技能值",
     .fuShiId = {{2}},
     .qualityValue_1 = {{100, 350}},
     .qualityValue_2 = {{351, 500}},
     .qualityValue_3 = {{501, 650}},
     .qualityValue_4 = {{651, 800}},
     .qualityValue_5 = {{801, 1000}},
     .levelValue_1 = {{100, 350}},
     .levelValue_2 = {{120, 500}},
     .levelValue_3 = {{140, 650}},
     .levelValue_4 = {{170, 800}},
     .levelValue_5 = {{200, 1000}}},
    {.index = 9,
     .key = "GJ",
     .name = "攻击力",
     .fuShiId = {{1}},
     .qualityValue_1 = {{50, 175}},
     .qualityValue_2 = {{176, 250}},
     .qualityValue_3 = {{251, 325}},
     .qualityValue_4 = {{326, 400}},
     .qualityValue_5 = {{401, 500}},
     .levelValue_1 = {{50, 175}},
     .levelValue_2 = {{60, 250}},
     .levelValue_3 = {{70, 325}},
     .levelValue_4 = {{85, 400}},
     .levelValue_5 = {{100, 500}}},
    {.index = 10,
     .key = "FS",
     .name = "防御力",
     .fuShiId = {{5}},
     .qualityValue_1 = {{25, 87}},
     .qualityValue_2 = {{88, 125}},
     .qualityValue_3 = {{126, 162}},
     .qualityValue_4 = {{163, 200}},
     .qualityValue_5 = {{201, 250}},
     .levelValue_1 = {{25, 87}},
     .levelValue_2 = {{30, 125}},
     .levelValue_3 = {{35, 162}},
     .levelValue_4 = {{42, 200}},
     .levelValue_5 = {{50, 250}}},
    {.index = 11,
     .key = "JS",
     .name = "精神力",
     .fuShiId = {{4}},
     .qualityValue_1 = {{60, 210}},
     .qualityValue_2 = {{211, 300}},
     .qualityValue_3 = {{301, 390}},
     .qualityValue_4 = {{391, 480}},
     .qualityValue_5 = {{481, 600}},
     .levelValue_1 = {{60, 210}},
     .levelValue_2 = {{72, 300}},
     .levelValue_3 = {{84, 390}},
     .levelValue_4 = {{102, 480}},
     .levelValue_5 = {{120, 600}}},
};

}  // namespace

RowSource<Row> FuShiShuXingConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void FuShiShuXingConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  rows_.clear();
  indexData_.clear();
  keyData_.clear();
  collectRowsByTwoKeys(
      source, rows_, indexData_, [](const Row& r) { return std::int64_t{r.index}; }, keyData_,
      [](const Row& r) { return r.key; });
  markBuilt();
}

const Row* FuShiShuXingConfTable::getDataByIndex(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(indexData_, index);
}

const Row* FuShiShuXingConfTable::getDataByKey(TextArg key) const {
  requireBuilt();
  return findRow(keyData_, key);
}

const FuShiShuXingConfTable::IndexMap& FuShiShuXingConfTable::getIndexData() const {
  requireBuilt();
  return indexData_;
}

}  // namespace cfg
