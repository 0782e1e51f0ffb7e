#include "cfgtables/config/CloakBaseAttrConf.hpp"

namespace cfg {

CloakBaseAttrConfTable CloakBaseAttrConf;

namespace {

using Row = CloakAttributeRangeRow;

// Fields: attkey, name, mmin, mmax, mstep.
constexpr Row kRows[] = {
    {0, "力量", 10, 25, 1}, {1, "体力", 10, 25, 1}, {2, "敏捷", 10, 25, 1},
    {3, "耐力", 10, 25, 1}, {4, "心力", 10, 25, 1},
};

}  // namespace

RowSource<Row> CloakBaseAttrConfTable::moduleRows() { return rowsInPlace(kRows); }

void CloakBaseAttrConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::attkey);
}

}  // namespace cfg
