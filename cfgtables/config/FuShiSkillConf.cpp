#include "cfgtables/config/FuShiSkillConf.hpp"

namespace cfg {

FuShiSkillConfTable FuShiSkillConf;

namespace {

using Row = RuneComboSkillRow;

// Each set of three different stone kinds grants one of the first ten skills; all five kinds
// grant the last.
constexpr Row kRows[] = {
    {.id = 301740, .name = "压制打击", .fuShiId = list<1, 3, 2>},
    {.id = 301741, .name = "乘胜追击", .fuShiId = list<1, 2, 4>},
    {.id = 301742, .name = "固守冰心", .fuShiId = list<1, 2, 5>},
    {.id = 301743, .name = "背水一战", .fuShiId = list<1, 3, 4>},
    {.id = 301744, .name = "怒气冲天", .fuShiId = list<1, 3, 5>},
    {.id = 301745, .name = "死神降临", .fuShiId = list<1, 4, 5>},
    {.id = 301746, .name = "危机意识", .fuShiId = list<4, 3, 2>},
    {.id = 301747, .name = "慢热特性", .fuShiId = list<3, 2, 5>},
    {.id = 301748, .name = "迅影加持", .fuShiId = list<4, 2, 5>},
    {.id = 301749, .name = "临危不惧", .fuShiId = list<4, 3, 5>},
    {.id = 12153, .name = "天佑圣体", .fuShiId = list<1, 2, 3, 4, 5>},
};

}  // namespace

RowSource<Row> FuShiSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

void FuShiSkillConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
