/*
 * Supplies the twelve literal role-type rows and files them under sType; a name alone does not
 * identify a row, since 射手 stands under both 3 and 105, so lookups have to go by number.
 */
#include "cfgtables/config/JobNameConf.hpp"

namespace cfg {

JobNameConfTable JobNameConf;

namespace {

using Row = JobNameConfTable::Row;

constexpr Row kRows[] = {
    {.sType = 1, .name = "剑客"},   {.sType = 2, .name = "术士"},   {.sType = 3, .name = "射手"},
    {.sType = 4, .name = "医生"},   {.sType = 5, .name = "道士"},   {.sType = 6, .name = "武师"},
    {.sType = 102, .name = "坦克"}, {.sType = 103, .name = "法师"}, {.sType = 104, .name = "医师"},
    {.sType = 105, .name = "射手"}, {.sType = 106, .name = "战士"}, {.sType = 107, .name = "控制"},
};

}  // namespace

RowSource<Row> JobNameConfTable::moduleRows() { return rowsInPlace(kRows); }

void JobNameConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::sType); }

}  // namespace cfg
