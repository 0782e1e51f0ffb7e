/*
 * Publishes the faces of the wedding card-flip game by id, each pairing a figure's body number
 * with the name shown under it.
 */
#include "cfgtables/config/JieHunFanPaiConf.hpp"

namespace cfg {

JieHunFanPaiConfTable JieHunFanPaiConf;

namespace {

using Row = JieHunFanPaiRow;

// The wedding's own figures (the matchmaker's helpers) and the heroes who come to the feast.
constexpr Row kRows[] = {
    {.id = 1, .shape = 1007, .desc = "月老"},   {.id = 2, .shape = 165, .desc = "林冲"},
    {.id = 3, .shape = 104, .desc = "鲁智深"},  {.id = 4, .shape = 140, .desc = "武松"},
    {.id = 5, .shape = 141, .desc = "花荣"},    {.id = 6, .shape = 102, .desc = "宋江"},
    {.id = 7, .shape = 130, .desc = "李逵"},    {.id = 8, .shape = 157, .desc = "燕青"},
    {.id = 9, .shape = 106, .desc = "吴用"},    {.id = 10, .shape = 112, .desc = "公孙胜"},
    {.id = 11, .shape = 1004, .desc = "红娘"},  {.id = 12, .shape = 154, .desc = "扈三娘"},
    {.id = 13, .shape = 158, .desc = "孙二娘"}, {.id = 14, .shape = 151, .desc = "顾大嫂"},
    {.id = 15, .shape = 152, .desc = "张顺"},   {.id = 16, .shape = 153, .desc = "阮小七"},
    {.id = 17, .shape = 1047, .desc = "喜娘"},  {.id = 18, .shape = 118, .desc = "杨志"},
    {.id = 19, .shape = 1067, .desc = "花童"},  {.id = 20, .shape = 117, .desc = "史进"},
};

}  // namespace

// The ids run from 1 to 20 without a gap, so a whole number picked in that range finds a face; 21
// gives nullptr. A removed row would leave a hole in the range.
RowSource<Row> JieHunFanPaiConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is the face id, not the figure: the face with shape 1007 is found under 1.
void JieHunFanPaiConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
