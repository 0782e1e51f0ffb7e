/*
 * Supplies the ten spirit infusion levels as constant rows and publishes them under their level.
 * moduleRows is the default source of build, and getInfo in the header looks a level up in the
 * result. From level to level the rate falls from 1000 to 30, while the money rises by 15000 a
 * step, from 20000 to 155000.
 */
#include "cfgtables/config/ZhulingLvUpConf.hpp"

namespace cfg {

ZhulingLvUpConfTable ZhulingLvUpConf;

namespace {

using Row = InfusionLevelRow;

// The rate is ten times the star-upgrade rate of the same level, the money its money, and a failure
// drops no level at levels 3, 6 and 9.
// clang-format off
constexpr Row kRows[] = {
    {.level = 1, .rate = 1000, .fail = 1, .itemcount = 1, .moneycount = 20000, .backitem = 750,
     .backmoney = 750, .costcount = 1},
    {.level = 2, .rate = 750, .fail = 1, .itemcount = 1, .moneycount = 35000, .backitem = 750,
     .backmoney = 750, .costcount = 2},
    {.level = 3, .rate = 580, .fail = 0, .itemcount = 1, .moneycount = 50000, .backitem = 750,
     .backmoney = 750, .costcount = 3},
    {.level = 4, .rate = 450, .fail = 1, .itemcount = 1, .moneycount = 65000, .backitem = 750,
     .backmoney = 750, .costcount = 4},
    {.level = 5, .rate = 350, .fail = 1, .itemcount = 2, .moneycount = 80000, .backitem = 750,
     .backmoney = 750, .costcount = 5},
    {.level = 6, .rate = 260, .fail = 0, .itemcount = 2, .moneycount = 95000, .backitem = 750,
     .backmoney = 750, .costcount = 6},
    {.level = 7, .rate = 200, .fail = 1, .itemcount = 2, .moneycount = 110000, .backitem = 750,
     .backmoney = 750, .costcount = 8},
    {.level = 8, .rate = 130, .fail = 1, .itemcount = 3, .moneycount = 125000, .backitem = 750,
     .backmoney = 750, .costcount = 10},
    {.level = 9, .rate = 80, .fail = 0, .itemcount = 3, .moneycount = 140000, .backitem = 750,
     .backmoney = 750, .costcount = 12},
    {.level = 10, .rate = 30, .fail = 1, .itemcount = 3, .moneycount = 155000, .backitem = 750,
     .backmoney = 750, .costcount = 14},
};
// clang-format on

}  // namespace

RowSource<Row> ZhulingLvUpConfTable::moduleRows() { return rowsInPlace(kRows); }

// The level member itself is the key, so the order of the rows in the source does not matter to a
// lookup: level 7 finds the row with rate 200, which is 20 percent.
void ZhulingLvUpConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::level); }

}  // namespace cfg
