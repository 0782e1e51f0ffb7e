/*
 * Supplies five sets, each joining a gwList of six numbers with a flat list of buffs, and
 * publishes them by id. In gwList, set n runs from 10 * (n - 1) + 1, so set 3 holds 21 to 26. In
 * buffList, each buff id is followed directly by its number, so the list must keep an even length
 * and be read two entries at a time.
 */
#include "cfgtables/config/XuanShangZhuiBuZRConf.hpp"

namespace cfg {

XuanShangZhuiBuZRConfTable XuanShangZhuiBuZRConf;

namespace {

using Row = XuanShangZhuiBuZRConfRow;

// The buffs are pairs of buff id and number, two spaces between pairs. Sets 1, 4 and 5 run by
// buff id, sets 2 and 3 by the number.
// clang-format off
constexpr Row kRows[] = {
    {.id = 1,
     .gwList = list<1, 2, 3, 4, 5, 6>,
     .buffList = list<100, 1,  102, 19,  104, 3,  108, 3,  112, 3,  115, 25,  118, 25,
                      121, 9,  122, 14,  130, 25,  132, 1,  136, 25,  140, 5,  141, 1,
                      143, 25,  148, 19,  154, 25,  162, 5,  165, 9,  172, 25,  176, 14,
                      178, 19,  180, 5,  182, 25,  183, 19,  186, 9,  191, 14>},
    {.id = 2,
     .gwList = list<11, 12, 13, 14, 15, 16>,
     .buffList = list<104, 1,  133, 1,  108, 1,  146, 3,  100, 3,  120, 3,  180, 5,
                      155, 5,  129, 5,  121, 9,  160, 9,  169, 9,  141, 14,  102, 14,
                      114, 14,  122, 19,  119, 19,  138, 19,  186, 19,  112, 25,  162, 25,
                      184, 25,  178, 25,  132, 25,  172, 25,  126, 25,  182, 25>},
    {.id = 3,
     .gwList = list<21, 22, 23, 24, 25, 26>,
     .buffList = list<132, 1,  101, 1,  112, 1,  104, 3,  100, 3,  108, 3,  180, 5,
                      133, 5,  159, 5,  168, 9,  173, 9,  183, 9,  185, 14,  102, 14,
                      191, 14,  134, 19,  115, 19,  114, 19,  186, 19,  175, 25,  193, 25,
                      184, 25,  135, 25,  150, 25,  172, 25,  181, 25,  103, 25>},
    {.id = 4,
     .gwList = list<31, 32, 33, 34, 35, 36>,
     .buffList = list<100, 3,  102, 14,  104, 1,  108, 1,  112, 3,  114, 19,  118, 19,
                      121, 5,  130, 9,  133, 1,  134, 25,  136, 3,  140, 14,  143, 5,
                      147, 5,  166, 19,  168, 9,  171, 25,  175, 25,  177, 14,  180, 25,
                      181, 25,  184, 9,  185, 25,  194, 25,  195, 25,  196, 19>},
    {.id = 5,
     .gwList = list<41, 42, 43, 44, 45, 46>,
     .buffList = list<100, 1,  102, 19,  104, 3,  108, 3,  112, 3,  118, 25,  121, 9,
                      122, 25,  130, 25,  132, 25,  139, 25,  140, 5,  141, 1,  143, 25,
                      148, 19,  154, 25,  162, 5,  165, 9,  166, 19,  178, 25,  180, 5,
                      183, 19,  186, 9,  191, 14>},
};
// clang-format on

}  // namespace

// The sets differ in length: set 1 has 27 pairs and set 5 has 24, so a reader has to go by the
// list's own size.
RowSource<Row> XuanShangZhuiBuZRConfTable::moduleRows() { return rowsInPlace(kRows); }

// A buff's number belongs to the set, not to the buff: buff 104 has 3 in set 1 but 1 in set 2. A
// lookup therefore needs the set's id first and the buff second.
void XuanShangZhuiBuZRConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::id);
}

}  // namespace cfg
