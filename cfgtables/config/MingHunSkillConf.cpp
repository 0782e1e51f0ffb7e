/*
 * Holds six skills as literal rows and stores them by id in the global table. build reads
 * moduleRows by default, and a lookup returns a row whose lists are read side by side, tier by
 * tier.
 */
#include "cfgtables/config/MingHunSkillConf.hpp"

namespace cfg {

MingHunSkillConfTable MingHunSkillConf;

namespace {

using Row = LifeSoulSkillRow;

// Position links a star count to its effects: 12 stars is the third entry, so skill 301858 has 9
// in effectNum_1 and 6 in effectNum_2. Skill 301860 has no second effect, so check that list for
// emptiness before taking a tier from it.
constexpr List<int> kStarTiers = list<5, 8, 12, 17, 23, 30>;

// Every skill has the six star tiers of kStarTiers; no skill has a third effect.
// clang-format off
constexpr Row kRows[] = {
    {.id = 301858, .name = "灵动", .starNum = kStarTiers, .effectNum_1 = list<5, 7, 9, 11, 13, 15>,
     .sign_1 = "%%", .effectNum_2 = list<4, 5, 6, 7, 8, 9>, .sign_2 = "%%"},
    {.id = 301859, .name = "勇猛", .starNum = kStarTiers, .effectNum_1 = list<4, 5, 6, 7, 8, 9>,
     .sign_1 = "%%", .effectNum_2 = list<1, 2, 3, 4, 5, 6>, .sign_2 = "%%"},
    {.id = 301860, .name = "御魂", .starNum = kStarTiers,
     .effectNum_1 = list<3, 5.5, 8, 10.5, 13, 15.5>, .sign_1 = "%%"},
    {.id = 301861, .name = "法魂", .starNum = kStarTiers,
     .effectNum_1 = list<500, 600, 700, 800, 900, 1000>, .effectNum_2 = list<1, 2, 3, 4, 5, 6>,
     .sign_2 = "%%"},
    {.id = 301862, .name = "治愈", .starNum = kStarTiers, .effectNum_1 = list<1, 2, 3, 4, 5, 6>,
     .sign_1 = "%%", .effectNum_2 = list<4, 5, 6, 7, 8, 9>, .sign_2 = "%%"},
    {.id = 301863, .name = "压制", .starNum = kStarTiers, .effectNum_1 = list<5, 6, 7, 8, 9, 10>,
     .sign_1 = "%%", .effectNum_2 = list<4, 5, 6, 7, 8, 9>, .sign_2 = "%%"},
};
// clang-format on

}  // namespace

RowSource<Row> MingHunSkillConfTable::moduleRows() { return rowsInPlace(kRows); }

void MingHunSkillConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
