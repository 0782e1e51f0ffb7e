#include "cfgtables/config/MapEffectsConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

MapEffectsConfTable MapEffectsConf;

namespace {

using Row = MapEffectsConfTable::Row;

// The capital's effects: its great effect, the fountain and two windmills, and the banners and
// torches along its streets (10035 at four places). Fields: id, x, y, type, name, fullscreen.
constexpr Row kRows[] = {
    {1001, 118, 62, 1, "66", 0},      {1001, 96, 44, 3, "fx", 0},
    {1001, 38, 78, 3, "fengche2", 0}, {1001, 50, 90, 3, "fengche", 0},
    {1001, 142, 30, 2, "10031", 0},   {1001, 150, 34, 2, "10032", 0},
    {1001, 74, 56, 2, "10033", 0},    {1001, 80, 60, 2, "10034", 0},
    {1001, 160, 72, 2, "10035", 0},   {1001, 166, 76, 2, "10035", 0},
    {1001, 172, 80, 2, "10035", 0},   {1001, 178, 84, 2, "10035", 0},
    {1001, 128, 96, 2, "10036", 0},
};

}  // namespace

RowSource<Row> MapEffectsConfTable::moduleRows() { return rowsInPlace(kRows); }

void MapEffectsConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

std::vector<const Row*> MapEffectsConfTable::getMapEffectsData(NumberArg mapId) const {
  requireBuilt();
  return rowsWhere(data_, [&](const Row& row) { return row.id == mapId; });
}

}  // namespace cfg
