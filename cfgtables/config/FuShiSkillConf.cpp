#include "cfgtables/config/FuShiSkillConf.hpp"

namespace cfg {

FuShiSkillConfTable FuShiSkillConf;

namespace {

using Row = RuneComboSkillRow;

// Each set of three different stone kinds grants one of the first ten skills; all five kinds
// grant the last.
constexpr Row kRows[] = {
    {301740, "压制打击", list<1, 3, 2>},      {301741, "乘胜追击", list<1, 2, 4>},
    {301742, "固守冰心", list<1, 2, 5>},      {301743, "背水一战", list<1, 3, 4>},
    {301744, "怒气冲天", list<1, 3, 5>},      {301745, "死神降临", list<1, 4, 5>},
    {301746, "危机意识", list<4, 3, 2>},      {301747, "慢热特性", list<3, 2, 5>},
    {301748, "迅影加持", list<4, 2, 5>},      {301749, "临危不惧", list<4, 3, 5>},
    {12153, "天佑圣体", list<1, 2, 3, 4, 5>},
};

}  // namespace

RowSource<Row> FuShiSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

void FuShiSkillConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
