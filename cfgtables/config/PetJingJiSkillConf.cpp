/*
 * Holds the skills offered in the pet arena and stores them by skill id for the lookups in the
 * class.
 */
#include "cfgtables/config/PetJingJiSkillConf.hpp"

namespace cfg {

PetJingJiSkillConfTable PetJingJiSkillConf;

namespace {

using Row = PetJingJiSkillConfTable::Row;

// Ids and weights both have gaps: weight goes from 4 to 8 between 301837 and 301846, so it orders
// rows but is no position. The first six skills cost 200 points, the last six 100.
constexpr Row kRows[] = {
    {.id = 301834, .weight = 1, .name = "返场", .itemId = 0, .needJiFen = 200},
    {.id = 301835, .weight = 2, .name = "劝退", .itemId = 0, .needJiFen = 200},
    {.id = 301836, .weight = 3, .name = "呼叫支援", .itemId = 0, .needJiFen = 200},
    {.id = 301837, .weight = 4, .name = "击飞", .itemId = 0, .needJiFen = 200},
    {.id = 301846, .weight = 8, .name = "火力吸引", .itemId = 0, .needJiFen = 200},
    {.id = 301847, .weight = 9, .name = "红莲之毒", .itemId = 0, .needJiFen = 200},
    {.id = 301848, .weight = 10, .name = "物伤加成", .itemId = 0, .needJiFen = 100},
    {.id = 301849, .weight = 11, .name = "物伤减免", .itemId = 0, .needJiFen = 100},
    {.id = 301850, .weight = 12, .name = "魔伤加成", .itemId = 0, .needJiFen = 100},
    {.id = 301851, .weight = 13, .name = "魔伤减免", .itemId = 0, .needJiFen = 100},
    {.id = 301852, .weight = 14, .name = "重击概率", .itemId = 0, .needJiFen = 100},
    {.id = 301853, .weight = 15, .name = "重击抵抗", .itemId = 0, .needJiFen = 100},
};

}  // namespace

RowSource<Row> PetJingJiSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

// Uses collectFrom, which stores each row as it is met; getData still goes through builtData, so a
// partly filled map is not handed out as a finished one.
void PetJingJiSkillConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
