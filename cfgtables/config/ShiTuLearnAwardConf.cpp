/*
 * Lists the mentoring goals, each with its level, text and target count, and publishes them by
 * key.
 */
#include "cfgtables/config/ShiTuLearnAwardConf.hpp"

namespace cfg {

ShiTuLearnAwardConfTable ShiTuLearnAwardConf;

namespace {

using Row = ShiTuLearnAwardRow;

// There are no goals 2 and 9.
constexpr Row kRows[] = {
    {.key = 1, .level = 18, .desc = "完成20个梁山任务", .totalCnt = 20},
    {.key = 3, .level = 20, .desc = "挑战2次帮派BOSS", .totalCnt = 2},
    {.key = 4, .level = 24, .desc = "完成50个天师任务", .totalCnt = 50},
    {.key = 5, .level = 25, .desc = "完成1个赏金任务", .totalCnt = 1},
    {.key = 6, .level = 26, .desc = "完成10个惩凶除恶任务", .totalCnt = 10},
    {.key = 7, .level = 30, .desc = "完成1次糖果幽径副本", .totalCnt = 1},
    {.key = 8, .level = 35, .desc = "完成1次梦回副本", .totalCnt = 1},
    {.key = 10, .level = 40, .desc = "完成1次闯地狱副本", .totalCnt = 1},
    {.key = 11, .level = 45, .desc = "完成3次星将下凡挑战", .totalCnt = 3},
};

}  // namespace

RowSource<Row> ShiTuLearnAwardConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShiTuLearnAwardConfTable::build(const RowSource<Row>& source) {
  // Rows are filed under their key field, not their position: the eighth row is found under 10,
  // while 2 and 9 find nothing. A new goal therefore needs a key of its own, wherever it stands in
  // the array.
  publishFrom(source, &Row::key);
}

}  // namespace cfg
