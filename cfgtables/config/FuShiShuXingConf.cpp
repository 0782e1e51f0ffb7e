/*
 * Builds one set of attribute rows that can be looked up by number or by code. The build empties
 * the row store and both maps, fills them from the source, and only then marks the table built.
 * The lookups test that mark first, then search the map for their kind of key, so both routes
 * reach the same record.
 */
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
     .fuShiId = list<2>,
     .qualityValue_1 = list<200, 700>,
     .qualityValue_2 = list<701, 1000>,
     .qualityValue_3 = list<1001, 1300>,
     .qualityValue_4 = list<1301, 1600>,
     .qualityValue_5 = list<1601, 2000>,
     .levelValue_1 = list<200, 700>,
     .levelValue_2 = list<240, 1000>,
     .levelValue_3 = list<280, 1300>,
     .levelValue_4 = list<340, 1600>,
     .levelValue_5 = list<400, 2000>},
    {.index = 8,
     .key = "MJN",
     .name = "技能值",
     .fuShiId = list<2>,
     .qualityValue_1 = list<100, 350>,
     .qualityValue_2 = list<351, 500>,
     .qualityValue_3 = list<501, 650>,
     .qualityValue_4 = list<651, 800>,
     .qualityValue_5 = list<801, 1000>,
     .levelValue_1 = list<100, 350>,
     .levelValue_2 = list<120, 500>,
     .levelValue_3 = list<140, 650>,
     .levelValue_4 = list<170, 800>,
     .levelValue_5 = list<200, 1000>},
    {.index = 9,
     .key = "GJ",
     .name = "攻击力",
     .fuShiId = list<1>,
     .qualityValue_1 = list<50, 175>,
     .qualityValue_2 = list<176, 250>,
     .qualityValue_3 = list<251, 325>,
     .qualityValue_4 = list<326, 400>,
     .qualityValue_5 = list<401, 500>,
     .levelValue_1 = list<50, 175>,
     .levelValue_2 = list<60, 250>,
     .levelValue_3 = list<70, 325>,
     .levelValue_4 = list<85, 400>,
     .levelValue_5 = list<100, 500>},
    {.index = 10,
     .key = "FS",
     .name = "防御力",
     .fuShiId = list<5>,
     .qualityValue_1 = list<25, 87>,
     .qualityValue_2 = list<88, 125>,
     .qualityValue_3 = list<126, 162>,
     .qualityValue_4 = list<163, 200>,
     .qualityValue_5 = list<201, 250>,
     .levelValue_1 = list<25, 87>,
     .levelValue_2 = list<30, 125>,
     .levelValue_3 = list<35, 162>,
     .levelValue_4 = list<42, 200>,
     .levelValue_5 = list<50, 250>},
    {.index = 11,
     .key = "JS",
     .name = "精神力",
     .fuShiId = list<4>,
     .qualityValue_1 = list<60, 210>,
     .qualityValue_2 = list<211, 300>,
     .qualityValue_3 = list<301, 390>,
     .qualityValue_4 = list<391, 480>,
     .qualityValue_5 = list<481, 600>,
     .levelValue_1 = list<60, 210>,
     .levelValue_2 = list<72, 300>,
     .levelValue_3 = list<84, 390>,
     .levelValue_4 = list<102, 480>,
     .levelValue_5 = list<120, 600>},
};

}  // namespace

// Band bounds are whole numbers, so a scaled low bound can lose its fraction: for "FS", level 4
// starts at 25 x 1.7 = 42.5, stored as 42.
RowSource<Row> FuShiShuXingConfTable::moduleRows() { return rowsInPlace(kRows); }

void FuShiShuXingConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  // Both maps hold pointers to stored rows, so all three are emptied together; a map left full
  // would keep pointers to rows that are gone.
  rows_.clear();
  indexData_.clear();
  keyData_.clear();
  // The number is widened to the 64-bit key of `indexData_`; the code key is a view, so the text
  // behind it must last as long as the map entry.
  collectRowsByTwoKeys(
      source, rows_, indexData_, [](const Row& r) { return std::int64_t{r.index}; }, keyData_,
      [](const Row& r) { return r.key; });
  // Not reached when the source throws, so the lookups stay unavailable after a partial fill.
  markBuilt();
}

const Row* FuShiShuXingConfTable::getDataByIndex(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(indexData_, index);
}

// With the module's rows, "GJ" gives the record that number 9 gives, while "gj" gives nullptr.
const Row* FuShiShuXingConfTable::getDataByKey(TextArg key) const {
  requireBuilt();
  return findRow(keyData_, key);
}

const FuShiShuXingConfTable::IndexMap& FuShiShuXingConfTable::getIndexData() const {
  requireBuilt();
  return indexData_;
}

}  // namespace cfg
