/*
 * Loads the lottery's prize list into one shared table: the constant rows become a source, and
 * build indexes whatever source it is given by prize position.
 */
#include "cfgtables/config/LotteryConf.hpp"

namespace cfg {

LotteryConfTable LotteryConf;

namespace {

using Row = LotteryConfTable::Row;

// Every draw costs 20 of cost type 2.
constexpr Row kRows[] = {
    {.index = 1, .id = 605, .mType = 2, .mCost = 20, .count = 1},
    {.index = 2, .id = 604, .mType = 2, .mCost = 20, .count = 1},
    {.index = 3, .id = 802, .mType = 2, .mCost = 20, .count = 1},
    {.index = 4, .id = 18009, .mType = 2, .mCost = 20, .count = 10},
    {.index = 5, .id = 6003, .mType = 2, .mCost = 20, .count = 1},
    {.index = 6, .id = 105, .mType = 2, .mCost = 20, .count = 1},
    {.index = 7, .id = 4002, .mType = 2, .mCost = 20, .count = 1},
    {.index = 8, .id = 10025, .mType = 2, .mCost = 20, .count = 1},
    {.index = 9, .id = 107, .mType = 2, .mCost = 20, .count = 1},
    {.index = 10, .id = 18001, .mType = 2, .mCost = 20, .count = 1},
};

}  // namespace

RowSource<Row> LotteryConfTable::moduleRows() { return rowsInPlace(kRows); }

// The position is the key, not the item id, so one item may fill several positions. Looking up
// index 4 gives item 18009 with a count of 10.
void LotteryConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

}  // namespace cfg
