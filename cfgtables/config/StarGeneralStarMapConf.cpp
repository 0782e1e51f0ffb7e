#include "cfgtables/config/StarGeneralStarMapConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

StarGeneralStarMapConfTable StarGeneralStarMapConf;

namespace {

// Layouts 2 and 4 share their points.
constexpr List<int> kLayout2 =
    list<145, 320, 138, 236, 245, 216, 379, 222, 368, 315, 254, 300, 284, 398>;

constexpr StarMapLayoutRow kRows[] = {
    {1, list<166, 326, 126, 234, 234, 216, 377, 218, 377, 321, 292, 274, 253, 361>},
    {2, kLayout2},
    {3, list<113, 355, 122, 272, 181, 220, 270, 215, 385, 251, 359, 341, 200, 322>},
    {4, kLayout2},
};

}  // namespace

RowSource<StarMapLayoutRow> StarGeneralStarMapConfTable::moduleRows() { return rowsInPlace(kRows); }

void StarGeneralStarMapConfTable::build(const RowSource<StarMapLayoutRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const StarMapLayoutRow& r) { return std::int64_t{r.id}; });
  markBuilt();
}

const StarMapLayoutRow* StarGeneralStarMapConfTable::getInfoById(NumberArg id) const {
  requireBuilt();
  return findRowByNumber(data_, id);
}

}  // namespace cfg
