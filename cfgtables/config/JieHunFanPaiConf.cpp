#include "cfgtables/config/JieHunFanPaiConf.hpp"

namespace cfg {

JieHunFanPaiConfTable JieHunFanPaiConf;

namespace {

using Row = JieHunFanPaiRow;

// The wedding's own figures (the matchmaker's helpers) and the heroes who come to the feast.
constexpr Row kRows[] = {
    {1, 1007, "月老"},   {2, 165, "林冲"},    {3, 104, "鲁智深"}, {4, 140, "武松"},
    {5, 141, "花荣"},    {6, 102, "宋江"},    {7, 130, "李逵"},   {8, 157, "燕青"},
    {9, 106, "吴用"},    {10, 112, "公孙胜"}, {11, 1004, "红娘"}, {12, 154, "扈三娘"},
    {13, 158, "孙二娘"}, {14, 151, "顾大嫂"}, {15, 152, "张顺"},  {16, 153, "阮小七"},
    {17, 1047, "喜娘"},  {18, 118, "杨志"},   {19, 1067, "花童"}, {20, 117, "史进"},
};

}  // namespace

RowSource<Row> JieHunFanPaiConfTable::moduleRows() { return rowsInPlace(kRows); }

void JieHunFanPaiConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
