/*
 * Holds the wedding's staging as four constant rows of one shared type and publishes them by text
 * key. People and decorations share that type, so a reader must know from the key how to read
 * addpos.
 */
#include "cfgtables/config/MarryingConf.hpp"

namespace cfg {

MarryingConfTable MarryingConf;

namespace {

using Row = MarryingRow;

// The bride stands and ends two steps beside the groom (+2 in x, -2 in y). The decorations are
// 43 (x, y, kind) triples: kinds 7 (14 of them), 6 (10), 3 (9), 4 (9) and 0 (1).
// clang-format off
constexpr Row kRows[] = {
    {.key = "boyinfo", .id = 1118, .dir = 5, .name = "新郎", .addpos = list<54, 28>,
     .movetopos = list<84, 45>, .movespeed = list<50>, .enddir = list<5>, .npctalk = texts<"">},
    {.key = "girlinfo", .id = 1119, .dir = 5, .name = "新娘", .addpos = list<56, 26>,
     .movetopos = list<86, 43>, .movespeed = list<50>, .enddir = list<5>, .npctalk = texts<"">},
    {.key = "npcinfo", .id = 1029, .dir = 2, .name = "媒婆", .addpos = list<71, 43>,
     .npctalk = texts<"   一拜天地！", "    二拜高堂！", "    夫妻对拜！", "    礼成！">,
     .npctalktime = list<5>},
    {.key = "object",
     .addpos = list<91, 31, 7,  96, 34, 7,  94, 29, 7,  60, 24, 7,  62, 30, 6,  65, 20, 3,
                    39, 20, 4,  66, 27, 7,  68, 34, 6,  70, 22, 3,  44, 18, 4,  72, 31, 7,
                    74, 37, 6,  75, 25, 3,  50, 17, 4,  78, 34, 7,  80, 40, 6,  80, 28, 3,
                    55, 19, 4,  84, 38, 7,  57, 26, 6,  85, 26, 3,  93, 44, 4,  52, 35, 7,
                    86, 32, 6,  45, 33, 3,  96, 40, 4,  58, 38, 7,  90, 37, 6,  42, 29, 3,
                    61, 46, 4,  64, 41, 7,  50, 26, 6,  47, 38, 3,  67, 50, 4,  76, 48, 7,
                    70, 47, 6,  53, 42, 3,  82, 50, 4,  88, 45, 7,  48, 30, 7,  97, 35, 0,
                    92, 22, 6>,
     .npctalk = texts<"">},
};
// clang-format on

}  // namespace

// In the "object" row, addpos is read three numbers at a time: 91, 31, 7 puts a decoration of kind
// 7 at (91, 31).
RowSource<Row> MarryingConfTable::moduleRows() { return rowsInPlace(kRows); }

// The map's keys are string views, which own no characters, so the key texts of a caller's source
// must outlive the table's use.
void MarryingConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::key); }

}  // namespace cfg
