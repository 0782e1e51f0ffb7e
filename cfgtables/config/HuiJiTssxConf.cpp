/*
 * Holds the lower-end and upper-end parameters of the badges' percent attributes and publishes
 * them by attribute index. The numbers pass through unchanged: no formula is applied here, so a
 * reader of a row has to combine each triple itself. Rows differ only in index, name and upper-end
 * triple, and the upper end takes one of three forms across the table.
 */
#include "cfgtables/config/HuiJiTssxConf.hpp"

namespace cfg {

HuiJiTssxConfTable HuiJiTssxConf;

namespace {

using Row = SpecialAttributeParamRow;

// The lower-end triple is the same in every row.
// clang-format off
constexpr Row kRows[] = {
    {.index = 16, .name = "重击概率", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 200, .maxParamB = 100, .maxParamC = -80},
    {.index = 17, .name = "重击抵抗", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 200, .maxParamB = 100, .maxParamC = -80},
    {.index = 18, .name = "封印概率", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 19, .name = "封印抗性", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 200, .maxParamB = 100, .maxParamC = -80},
    {.index = 20, .name = "重击伤害", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 21, .name = "重击减免", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 22, .name = "回血效果", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 23, .name = "物伤加成", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 24, .name = "物伤减免", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 100, .maxParamB = 100, .maxParamC = 10},
    {.index = 25, .name = "魔伤加成", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
    {.index = 26, .name = "魔伤减免", .minParamA = 22, .minParamB = 100, .minParamC = -1,
     .maxParamA = 143, .maxParamB = 100, .maxParamC = -51},
};
// clang-format on

}  // namespace

// The C parameters carry a sign that readers must keep: the upper-end C is -80 or -51 in ten rows
// but 10 in row 24.
RowSource<Row> HuiJiTssxConfTable::moduleRows() { return rowsInPlace(kRows); }

// Keys start at 16, so the map can't be walked as a list from 1: getDataByIndex(1) gives nullptr,
// while getDataByIndex(24) gives the upper-end triple 100, 100, 10.
void HuiJiTssxConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

}  // namespace cfg
