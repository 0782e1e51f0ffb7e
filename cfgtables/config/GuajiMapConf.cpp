/*
 * Supplies eleven literal maps and publishes them through the shared keyed table under their
 * index, from where the base class answers the lookups.
 */
#include "cfgtables/config/GuajiMapConf.hpp"

namespace cfg {

GuajiMapConfTable GuajiMapConf;

namespace {

using Row = GuajiMapConfRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .body = 129, .name = "桃花山", .mapid = 1007, .minlv = 22, .maxlv = 34,
     .petlist = list<147, 148, 171>},
    {.index = 2, .body = 1061, .name = "沧州道", .mapid = 1004, .minlv = 35, .maxlv = 39,
     .petlist = list<149, 151>},
    {.index = 3, .body = 1084, .name = "十字坡", .mapid = 1008, .minlv = 40, .maxlv = 44,
     .petlist = list<172, 173>},
    {.index = 4, .body = 1044, .name = "梁山", .mapid = 1002, .minlv = 45, .maxlv = 49,
     .petlist = list<152, 153, 154>},
    {.index = 5, .body = 1085, .name = "黄泥岗", .mapid = 1005, .minlv = 50, .maxlv = 54,
     .petlist = list<164, 166, 170>},
    {.index = 6, .body = 1059, .name = "清河县", .mapid = 1006, .minlv = 55, .maxlv = 59,
     .petlist = list<155, 156, 157>},
    {.index = 7, .body = 1091, .name = "野猪林", .mapid = 1009, .minlv = 60, .maxlv = 64,
     .petlist = list<163, 169, 174>},
    {.index = 8, .body = 143, .name = "景阳冈", .mapid = 1010, .minlv = 65, .maxlv = 69,
     .petlist = list<158, 165, 167>},
    {.index = 9, .body = 1092, .name = "虎头峰", .mapid = 1011, .minlv = 70, .maxlv = 89,
     .petlist = list<179, 180, 158, 165, 167>},
    {.index = 10, .body = 120, .name = "清河湿地", .mapid = 1012, .minlv = 90, .maxlv = 129,
     .petlist = list<185, 181, 182, 179, 180, 187>},
    {.index = 11, .body = 1054, .name = "快活林", .mapid = 1013, .minlv = 130, .maxlv = 139,
     .petlist = list<185, 187, 192>},
};
// clang-format on

}  // namespace

// The level bands are plain data and no code here checks them. To keep them free of gaps and
// overlaps, a changed maxlv needs the next row's minlv changed too: index 9 ends at 89, so index
// 10 starts at 90.
RowSource<Row> GuajiMapConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is index and not a level: getInfo(5) gives the band 50 to 54, while a caller who has
// level 52 must compare minlv and maxlv over getData.
void GuajiMapConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

}  // namespace cfg
