/*
 * Supplies five literal attribute ranges and publishes them keyed by attribute number.
 */
#include "cfgtables/config/CloakBaseAttrConf.hpp"

namespace cfg {

CloakBaseAttrConfTable CloakBaseAttrConf;

namespace {

using Row = CloakAttributeRangeRow;

// The five attributes share one range: 10 to 25 in steps of 1, which is 16 possible values. Key 0
// is a real attribute, not a marker for none.
constexpr Row kRows[] = {
    {.attkey = 0, .name = "力量", .mmin = 10, .mmax = 25, .mstep = 1},
    {.attkey = 1, .name = "体力", .mmin = 10, .mmax = 25, .mstep = 1},
    {.attkey = 2, .name = "敏捷", .mmin = 10, .mmax = 25, .mstep = 1},
    {.attkey = 3, .name = "耐力", .mmin = 10, .mmax = 25, .mstep = 1},
    {.attkey = 4, .name = "心力", .mmin = 10, .mmax = 25, .mstep = 1},
};

}  // namespace

RowSource<Row> CloakBaseAttrConfTable::moduleRows() { return rowsInPlace(kRows); }

void CloakBaseAttrConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::attkey);
}

}  // namespace cfg
