#include "cfgtables/config/ShiTuLearnAwardConf.hpp"

namespace cfg {

ShiTuLearnAwardConfTable ShiTuLearnAwardConf;

namespace {

using Row = ShiTuLearnAwardRow;

// There are no goals 2 and 9.
constexpr Row kRows[] = {
    {1, 18, "完成20个梁山任务", 20},     {3, 20, "挑战2次帮派BOSS", 2},
    {4, 24, "完成50个天师任务", 50},     {5, 25, "完成1个赏金任务", 1},
    {6, 26, "完成10个惩凶除恶任务", 10}, {7, 30, "完成1次糖果幽径副本", 1},
    {8, 35, "完成1次梦回副本", 1},       {10, 40, "完成1次闯地狱副本", 1},
    {11, 45, "完成3次星将下凡挑战", 3},
};

}  // namespace

RowSource<Row> ShiTuLearnAwardConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShiTuLearnAwardConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::key);
}

}  // namespace cfg
