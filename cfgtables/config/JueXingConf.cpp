#include "cfgtables/config/JueXingConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

JueXingConfTable JueXingConf;

namespace {

using Row = AcupointRow;

// Fields: job, pos, level, name, posXY, roleLv, property, posStuff, skill, skillStuff,
// skillProperty. Job 1 at awakening level 1: every acupoint asks level 110, two of item 290 and
// one of 291, and is tied to skill 330101 (ten of item 287); each grants a plain value and a
// percent attribute in tenths of a percent.
// clang-format off
constexpr Row kRows[] = {
    {1, 1, 1, "中府", list<156, 349, 179, 376>, 110, list<9, 30, 16, 35>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 2, 1, "云门", list<270, 322, 152, 304>, 110, list<6, 200, 17, 35>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 3, 1, "天府", list<105, 299, 214, 283>, 110, list<13, 16, 23, 35>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 4, 1, "侠白", list<179, 281, 130, 245>, 110, list<9, 30, 20, 35>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 5, 1, "尺泽", list<272, 224, 208, 220>, 110, list<10, 50, 24, 20>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 6, 1, "孔最", list<155, 213, 263, 226>, 110, list<15, 20, 19, 30>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 7, 1, "列缺", list<211, 185, 176, 179>, 110, list<14, 40, 22, 25>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 8, 1, "经渠", list<270, 141, 148, 121>, 110, list<12, 80, 26, 20>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
    {1, 9, 1, "太渊", list<155, 135, 211, 103>, 110, list<8, 160, 21, 35>,
     list<290, 2, 291, 1>, 330101, list<287, 10>, {}},
};
// clang-format on

}  // namespace

RowSource<Row> JueXingConfTable::moduleRows() { return rowsInPlace(kRows); }

void JueXingConfTable::build(const RowSource<Row>& source) {
  collectFrom(source, [](const Row& r) { return compositeKey(r.job, r.pos, r.level); });
}

}  // namespace cfg
