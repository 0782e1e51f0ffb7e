/*
 * Supplies the eleven built-in pet recipes and publishes them keyed by recipe number.
 */
#include "cfgtables/config/CombinTZConf.hpp"

namespace cfg {

CombinTZConfTable CombinTZConf;

namespace {

using Row = PetCombinationRow;

// Recipes 2 and 3 take the same pets at the same levels (141 and 157 at 43) but give 1006 and
// 1013; 4 and 5 are such a pair too. Recipe 11 names pet 192 for both inputs.
constexpr Row kRows[] = {
    {.index = 1, .pet1 = 141, .lv1 = 43, .pet2 = 152, .lv2 = 43, .petget = 1005},
    {.index = 2, .pet1 = 141, .lv1 = 43, .pet2 = 157, .lv2 = 43, .petget = 1006},
    {.index = 3, .pet1 = 141, .lv1 = 43, .pet2 = 157, .lv2 = 43, .petget = 1013},
    {.index = 4, .pet1 = 151, .lv1 = 50, .pet2 = 158, .lv2 = 50, .petget = 1007},
    {.index = 5, .pet1 = 151, .lv1 = 50, .pet2 = 158, .lv2 = 50, .petget = 1004},
    {.index = 6, .pet1 = 149, .lv1 = 50, .pet2 = 158, .lv2 = 50, .petget = 1017},
    {.index = 7, .pet1 = 158, .lv1 = 60, .pet2 = 180, .lv2 = 60, .petget = 1008},
    {.index = 8, .pet1 = 181, .lv1 = 70, .pet2 = 182, .lv2 = 70, .petget = 1009},
    {.index = 9, .pet1 = 185, .lv1 = 80, .pet2 = 187, .lv2 = 80, .petget = 1010},
    {.index = 10, .pet1 = 185, .lv1 = 100, .pet2 = 192, .lv2 = 100, .petget = 1011},
    {.index = 11, .pet1 = 192, .lv1 = 110, .pet2 = 192, .lv2 = 110, .petget = 1012},
};

}  // namespace

RowSource<Row> CombinTZConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key has to be the recipe number: keyed by its inputs, recipe 3 would collide with recipe 2.
void CombinTZConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

}  // namespace cfg
