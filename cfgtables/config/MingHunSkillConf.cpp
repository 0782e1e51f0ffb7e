#include "cfgtables/config/MingHunSkillConf.hpp"

namespace cfg {

MingHunSkillConfTable MingHunSkillConf;

namespace {

using Row = LifeSoulSkillRow;

constexpr List<int> kStarTiers = list<5, 8, 12, 17, 23, 30>;

// Fields: id, name, starNum, effectNum_1, sign_1, effectNum_2, sign_2, effectNum_3, sign_3. No
// skill has a third effect.
// clang-format off
constexpr Row kRows[] = {
    {301858, "灵动", kStarTiers, list<5, 7, 9, 11, 13, 15>, "%%", list<4, 5, 6, 7, 8, 9>, "%%", {}, ""},
    {301859, "勇猛", kStarTiers, list<4, 5, 6, 7, 8, 9>, "%%", list<1, 2, 3, 4, 5, 6>, "%%", {}, ""},
    {301860, "御魂", kStarTiers, list<3, 5.5, 8, 10.5, 13, 15.5>, "%%", {}, "", {}, ""},
    {301861, "法魂", kStarTiers, list<500, 600, 700, 800, 900, 1000>, "", list<1, 2, 3, 4, 5, 6>, "%%",
     {}, ""},
    {301862, "治愈", kStarTiers, list<1, 2, 3, 4, 5, 6>, "%%", list<4, 5, 6, 7, 8, 9>, "%%", {}, ""},
    {301863, "压制", kStarTiers, list<5, 6, 7, 8, 9, 10>, "%%", list<4, 5, 6, 7, 8, 9>, "%%", {}, ""},
};
// clang-format on

}  // namespace

RowSource<Row> MingHunSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

void MingHunSkillConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
