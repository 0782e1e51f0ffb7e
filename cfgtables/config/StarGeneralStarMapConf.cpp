/*
 * Keeps the star-map point lists as compile-time rows and hands them to the base table, which
 * build() keys by `id` so that getInfoById can find them.
 */
#include "cfgtables/config/StarGeneralStarMapConf.hpp"

namespace cfg {

StarGeneralStarMapConfTable StarGeneralStarMapConf;

namespace {

// Layouts 2 and 4 share their points.
constexpr List<int> kLayout2 =
    list<145, 320, 138, 236, 245, 216, 379, 222, 368, 315, 254, 300, 284, 398>;

// Numbers pair up in order: layout 1 starts at (166, 326) and ends at (253, 361).
constexpr StarMapLayoutRow kRows[] = {
    {.id = 1, .posArr = list<166, 326, 126, 234, 234, 216, 377, 218, 377, 321, 292, 274, 253, 361>},
    {.id = 2, .posArr = kLayout2},
    {.id = 3, .posArr = list<113, 355, 122, 272, 181, 220, 270, 215, 385, 251, 359, 341, 200, 322>},
    {.id = 4, .posArr = kLayout2},
};

}  // namespace

RowSource<StarMapLayoutRow> StarGeneralStarMapConfTable::moduleRows() { return rowsInPlace(kRows); }

void StarGeneralStarMapConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::id);
}

}  // namespace cfg
