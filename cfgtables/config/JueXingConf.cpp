/*
 * Holds the acupoint rows and files each under a text key joined from job, position and level.
 * build stores the rows under that key, and getDataByJobPosLevel finds one again from the same
 * three parts. getListDataByJob lists a job's levels through their position-1 rows: for job 1 the
 * module's rows give one entry, level 1 with the row of 中府. The property lists read in pairs: 9,
 * 30, 16, 35 grants 30 of attribute 9 and 3.5 percent of attribute 16.
 */
#include "cfgtables/config/JueXingConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

JueXingConfTable JueXingConf;

namespace {

using Row = AcupointRow;

// Job 1 at awakening level 1: every acupoint asks level 110, two of item 290 and one of 291, and
// is tied to skill 330101 (ten of item 287); each grants a plain value and a percent attribute in
// tenths of a percent. No row has a skillProperty.
constexpr List<int> kOpening = list<290, 2, 291, 1>;
// Shared by the nine rows, as kOpening is: a change here changes the skill cost at each position,
// so a position with a different cost needs a list of its own.
constexpr List<int> kSkillCost = list<287, 10>;

// clang-format off
constexpr Row kRows[] = {
    {.job = 1, .pos = 1, .level = 1, .name = "中府", .posXY = list<156, 349, 179, 376>,
     .roleLv = 110, .property = list<9, 30, 16, 35>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 2, .level = 1, .name = "云门", .posXY = list<270, 322, 152, 304>,
     .roleLv = 110, .property = list<6, 200, 17, 35>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 3, .level = 1, .name = "天府", .posXY = list<105, 299, 214, 283>,
     .roleLv = 110, .property = list<13, 16, 23, 35>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 4, .level = 1, .name = "侠白", .posXY = list<179, 281, 130, 245>,
     .roleLv = 110, .property = list<9, 30, 20, 35>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 5, .level = 1, .name = "尺泽", .posXY = list<272, 224, 208, 220>,
     .roleLv = 110, .property = list<10, 50, 24, 20>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 6, .level = 1, .name = "孔最", .posXY = list<155, 213, 263, 226>,
     .roleLv = 110, .property = list<15, 20, 19, 30>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 7, .level = 1, .name = "列缺", .posXY = list<211, 185, 176, 179>,
     .roleLv = 110, .property = list<14, 40, 22, 25>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 8, .level = 1, .name = "经渠", .posXY = list<270, 141, 148, 121>,
     .roleLv = 110, .property = list<12, 80, 26, 20>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
    {.job = 1, .pos = 9, .level = 1, .name = "太渊", .posXY = list<155, 135, 211, 103>,
     .roleLv = 110, .property = list<8, 160, 21, 35>, .posStuff = kOpening, .skill = 330101,
     .skillStuff = kSkillCost},
};
// clang-format on

}  // namespace

RowSource<Row> JueXingConfTable::moduleRows() { return rowsInPlace(kRows); }

void JueXingConfTable::build(const RowSource<Row>& source) {
  // The parts must stay in the order job, pos, level, the order getDataByJobPosLevel passes them
  // in. Job 1, position 2, level 1 is stored as "1_2_1"; with pos and level swapped here it would
  // lie under "1_1_2" and the lookup would miss it.
  collectFrom(source, [](const Row& r) { return compositeKey(r.job, r.pos, r.level); });
}

}  // namespace cfg
