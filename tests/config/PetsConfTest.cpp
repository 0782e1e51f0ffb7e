/*
 * Exercises the pets table: its shipped rows, the level-based attribute getters, the defaults for
 * unknown pets and the searches by body. Tests on the fixture get a freshly built table each,
 * while the other two build their own, one from hand-written entries and one that fails on a
 * second build. The getters read the same rows that data() exposes, so the row checks and the
 * getter cases support each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/PetsConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

// Each line covers one argument position, marked a, while the other arguments stay at fixed
// values.
CFG_NUMBER_KEY(PetsConf.getPetsDataByPetId(a));
CFG_NUMBER_KEY(PetsConf.getPetsFirstAttr(a, "ll"));
CFG_TEXT_KEY(PetsConf.getPetsFirstAttr(1, a));
CFG_NUMBER_KEY(PetsConf.getPetsFactorAttr(a, "ll", 1));
CFG_TEXT_KEY(PetsConf.getPetsFactorAttr(1, a, 1));
CFG_NUMBER_KEY(PetsConf.getPetsFactorAttr(1, "ll", a));
CFG_NUMBER_KEY(PetsConf.getPetsAddition(a, "ll", 1));
CFG_TEXT_KEY(PetsConf.getPetsAddition(1, a, 1));
CFG_NUMBER_KEY(PetsConf.getPetsAddition(1, "ll", a));
CFG_NUMBER_KEY(PetsConf.getBodyid(a));
CFG_NUMBER_KEY(PetsConf.isGuide(a));
CFG_NUMBER_KEY(PetsConf.checkIsNecSkill(a, 100));
CFG_NUMBER_KEY(PetsConf.checkIsNecSkill(1, a));
CFG_NUMBER_KEY(PetsConf.getInfoByBodyid(a));
CFG_NUMBER_KEY(PetsConf.getPetIdByBodyid(a));

using Entry = PetsConfTable::Entry;

// GoogleTest makes a new fixture object for each test, so no test sees a table that another one
// has changed.
class PetsConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  PetsConfTable table;
};

TEST_F(PetsConfTest, TheFirstJobFiguresDifferOnlyInTheirBody) {
  const PetRow* one = table.getPetsDataByPetId(1);
  const PetRow* two = table.getPetsDataByPetId(2.0);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(table.getPetsDataByPetId(1), one);
  // Lookup and data() must hand out the same row object, not merely equal rows.
  EXPECT_EQ(table.data().at(1), one);
  EXPECT_EQ(one->body, 1);
  EXPECT_EQ(two->body, 2);
  for (const PetRow* row : {one, two}) {
    EXPECT_EQ(row->name, "剑侠");
    EXPECT_EQ(row->job, 1);
    EXPECT_EQ(row->ActiveSkills, (std::vector<int>{100}));
    EXPECT_EQ(row->PassiveSkills, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_TRUE(row->necSkills.empty());
    EXPECT_EQ(row->FirstAttrInitial, (std::vector<int>{8, 3, 7, 10}));
    EXPECT_EQ(row->firstAttrFactorMax, (std::vector<int>{800, 300, 700, 1000}));
    EXPECT_EQ(row->recommend, (std::vector<int>{3, 0, 1, 1, 0}));
    EXPECT_EQ(row->unlockid, 101);
    EXPECT_EQ(row->unlockcnt, 10);
    EXPECT_EQ(row->washId, 103);
    EXPECT_EQ(row->extractId, 105);
    EXPECT_EQ(row->growMin, 1000);
    EXPECT_EQ(row->handbook, 1);
    EXPECT_EQ(row->guide, 0);
    EXPECT_EQ(row->JingshenAddition, row->TizhiAddition);
  }
  EXPECT_EQ(one->LiliangFactor, two->LiliangFactor);
  EXPECT_EQ(one->TizhiFactor, two->TizhiFactor);
  for (const auto& [petId, row] : table.data()) {
    SCOPED_TRACE(petId);
    for (const List<int>* list :
         {&row->LiliangFactor, &row->JingshenFactor, &row->TizhiFactor, &row->LiliangAddition,
          &row->JingshenAddition, &row->TizhiAddition}) {
      // One entry per level, 1 to 30. The getter cases depend on this length: level 30 gives a
      // value and level 31 gives 0.
      ASSERT_EQ(list->size(), 30u);
      // Neighbours may be equal, so an attribute may stand still from one level to the next but
      // may not fall. The loop starts at 1 because it looks back one entry.
      for (std::size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1], (*list)[i]);
    }
  }
}

TEST_F(PetsConfTest, AttributeGetters) {
  // The value is printed as a plain number when a case fails: 0 for first, 1 for factor, 2 for
  // addition.
  enum Getter { kFirst, kFactor, kAddition };
  struct Case {
    Getter getter;
    double petId;
    const char* key;
    // Levels count from 1 and must be whole. Level 6 of "ll" gives 4.5, while 0, -1, 5.5, 31 and
    // NaN all give 0 and must not reach the list as an index.
    double lv;
    double want;
  } cases[] = {
      {kFirst, 1, "ll", 0, 8},
      {kFirst, 1, "js", 0, 3},
      {kFirst, 1, "tz", 0, 7},
      {kFirst, 1, "LI", 0, 8},  // any other key counts as strength; the fourth value never shows
      {kFirst, 1, "JS", 0, 8},
      {kFirst, 1, "", 0, 8},
      {kFirst, 999, "js", 0, 0},
      {kFactor, 1, "ll", 6, 4.5},
      {kFactor, 1, "tz", 30, 11.5},
      {kFactor, 1, "js", 1, 2.4},
      {kFactor, 1, "xx", 26, 13.9},
      {kFactor, 1.0, "ll", 6.0, 4.5},
      {kFactor, 1, "ll", 31, 0},
      {kFactor, 1, "ll", 0, 0},
      {kFactor, 1, "ll", -1, 0},
      {kFactor, 1, "ll", 5.5, 0},
      {kFactor, 1, "ll", std::nan(""), 0},
      {kFactor, 999, "ll", 6, 0},
      {kFactor, 1.5, "ll", 6, 0},
      {kAddition, 2, "js", 30, 270},
      {kAddition, 2, "tz", 5, 0},
      {kAddition, 2, "ll", 6, 10},
      {kAddition, 1, "tz", 11, 35},
      {kAddition, 2, "js", 31, 0},
      {kAddition, 2, "js", 0.5, 0},
      {kAddition, 999, "js", 30, 0},
  };
  for (const Case& c : cases) {
    double got = 0;
    switch (c.getter) {
      case kFirst:
        // The first attribute does not depend on a level, so the lv of these cases is ignored.
        got = table.getPetsFirstAttr(c.petId, c.key);
        break;
      case kFactor:
        got = table.getPetsFactorAttr(c.petId, c.key, c.lv);
        break;
      case kAddition:
        got = table.getPetsAddition(c.petId, c.key, c.lv);
        break;
    }
    // The comparison is exact: 13.9 must come back as the very double that the literal denotes.
    EXPECT_EQ(got, c.want) << c.getter << " " << c.petId << " " << c.key << " " << c.lv;
  }
  // No key counts as strength too.
  EXPECT_EQ(table.getPetsFirstAttr(1), 8);
}

TEST_F(PetsConfTest, FlagsAndTheirDefaults) {
  EXPECT_EQ(table.getBodyid(2), 2);
  // The default 101 is also the body of the real pet 101, so the result alone does not tell an
  // unknown pet from that one.
  EXPECT_EQ(table.getBodyid(999), 101);
  EXPECT_EQ(table.getBodyid(1.5), 101);
  EXPECT_EQ(table.isGuide(1), 0);
  EXPECT_EQ(table.isGuide(101), 1);
  // An unknown pet counts as no guide, the same answer as for pet 1, which exists.
  EXPECT_EQ(table.isGuide(999), 0);
  EXPECT_EQ(table.getPetsDataByPetId(999), nullptr);
  // Skill 100 is row 1's active skill, not a necessary one.
  EXPECT_FALSE(table.checkIsNecSkill(1, 100));
  EXPECT_FALSE(table.checkIsNecSkill(1, 1001));
  EXPECT_FALSE(table.checkIsNecSkill(999, 100));
}

// Hand-written rows cover what the checked shipped rows do not: filled necSkills lists, absent
// attribute lists and a repeated key.
TEST(PetsConfFixture, NecessarySkillsAndTheLaterOfTwoRows) {
  const Entry entries[] = {
      {7, {.name = "first", .body = 70, .necSkills = cfg::list<301, 302>}},
      {8,
       {.name = "beast",
        .body = 80,
        .ActiveSkills = cfg::list<5>,
        .necSkills = cfg::list<401, 402, 403>}},
      {7, {.name = "later", .body = 71}},
  };
  PetsConfTable table;
  table.build(rowsFrom(std::span<const Entry>(entries)));
  // Three entries give two rows because key 7 occurs twice and the later entry replaces the
  // earlier one whole.
  ASSERT_EQ(table.data().size(), 2u);
  EXPECT_EQ(table.getPetsDataByPetId(7)->name, "later");
  // Body 70 belonged to the replaced row, so the search by body must not find it any more.
  EXPECT_EQ(table.getInfoByBodyid(70), nullptr);
  // Nothing is merged from the replaced row: skill 301 was listed only there, and the later row
  // has no necSkills.
  EXPECT_FALSE(table.checkIsNecSkill(7, 301));
  EXPECT_TRUE(table.checkIsNecSkill(8, 402));
  EXPECT_TRUE(table.checkIsNecSkill(8, 403.0));
  // A fractional skill id must match nothing, although 402 is in the list.
  EXPECT_FALSE(table.checkIsNecSkill(8, 402.5));
  // Skill 5 is in ActiveSkills of row 8, and only necSkills counts for this check.
  EXPECT_FALSE(table.checkIsNecSkill(8, 5));
  // A row without aptitude lists gives 0 at every level, and one without initial values 0.
  EXPECT_EQ(table.getPetsFactorAttr(8, "ll", 1), 0);
  EXPECT_EQ(table.getPetsFirstAttr(8, "tz"), 0);
}

TEST_F(PetsConfTest, FigureLookupsWalkTheRows) {
  struct Case {
    double body;
    std::optional<std::int64_t> petId;
  } cases[] = {{1, 1}, {2.0, 2}, {101, 101}, {3, std::nullopt}, {1.5, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.getPetIdByBodyid(c.body), c.petId) << c.body;
    // The optional is read only when it holds a pet. For the other bodies the expected row is
    // null, so both searches must agree on a miss.
    const PetRow* want = c.petId ? table.getPetsDataByPetId(*c.petId) : nullptr;
    EXPECT_EQ(table.getInfoByBodyid(c.body), want) << c.body;
  }
}

TEST(PetsConfFixture, AFailedBuildPublishesNoRowAndNoOperation) {
  test::TracebackRecorder recorder;
  ScopedClientServices scope(recorder);
  PetsConfTable table;
  table.build();
  ASSERT_NE(table.getPetsDataByPetId(1), nullptr);
  // The table is already built when the second build throws at its second row. The rows of the
  // first build must go as well, unlike in a table that keeps the rows read before the failure.
  EXPECT_FALSE(
      guardedBuild("PetsConf", [&] { table.build(throwingAt(PetsConfTable::moduleRows(), 2)); }));
  // One failed build leaves exactly one traceback.
  EXPECT_EQ(recorder.tracebacks.size(), 1u);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getPetsDataByPetId(1), TableUnavailable);
  EXPECT_THROW(table.getBodyid(1), TableUnavailable);
  // The search by body throws as well, instead of giving the empty optional that means no such
  // body.
  EXPECT_THROW(table.getPetIdByBodyid(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
