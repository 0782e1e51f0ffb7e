#include "cfgtables/config/CombinTZConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

CombinTZConfTable CombinTZConf;

namespace {

// Fields: index, pet1, lv1, pet2, lv2, petget.
constexpr PetCombinationRow kRows[] = {
    {1, 141, 43, 152, 43, 1005},    {2, 141, 43, 157, 43, 1006},    {3, 141, 43, 157, 43, 1013},
    {4, 151, 50, 158, 50, 1007},    {5, 151, 50, 158, 50, 1004},    {6, 149, 50, 158, 50, 1017},
    {7, 158, 60, 180, 60, 1008},    {8, 181, 70, 182, 70, 1009},    {9, 185, 80, 187, 80, 1010},
    {10, 185, 100, 192, 100, 1011}, {11, 192, 110, 192, 110, 1012},
};

}  // namespace

RowSource<PetCombinationRow> CombinTZConfTable::moduleRows() { return rowsInPlace(kRows); }

void CombinTZConfTable::build(const RowSource<PetCombinationRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_,
              [](const PetCombinationRow& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const PetCombinationRow* CombinTZConfTable::getInfo(std::optional<NumberArg> index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

}  // namespace cfg
