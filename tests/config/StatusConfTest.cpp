/*
 * Checks how the status table chooses an effect for a status, decides whether a status needs one,
 * and answers for ids without a row. Two shared tables serve the fixture tests: one with the
 * stored rows, and one with three literal rows whose effect lists are empty. The failed-build test
 * stands outside the fixture with a table of its own, because it destroys what it built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "cfgtables/config/StatusConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(StatusConf.getStatusInfo(a));
CFG_NUMBER_KEY(StatusConf.getShowId(a));
CFG_NUMBER_KEY(StatusConf.getEffectFont(a));
CFG_NUMBER_KEY(StatusConf.getEffectId(a, 10020, 1));
CFG_NUMBER_KEY(StatusConf.getEffectId(1, a, 1));
CFG_OPTIONAL_NUMBER_KEY(StatusConf.getEffectId(1, 10020, a));
CFG_NUMBER_KEY(StatusConf.hasEffectId(a, 1));
CFG_OPTIONAL_NUMBER_KEY(StatusConf.hasEffectId(10020, a));
CFG_OPTIONAL_NUMBER_KEY(StatusConf.isNeedAddEffect(10020, a));

using Row = StatusConfTable::Row;

// The tables are static and built once for the whole suite, so tests here must only read them.
class StatusConfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table.build();
    // Statuses with an empty effect list.
    static const Row rows[] = {{.id = 1, .effectid = {}, .effectid_1 = {}},
                               {.id = 2, .effectid = {}, .effectid_1 = {}, .effectfont = 2},
                               {.id = 3, .effectid = {}, .effectid_1 = cfg::list<7>}};
    // Status 1 has neither effects nor a font, status 2 has only a font, and status 3 has only the
    // entry 7 in effectid_1.
    emptyLists.build(rowsFrom<Row>(rows));
  }
  static StatusConfTable table;
  static StatusConfTable emptyLists;
};
StatusConfTable StatusConfTest::table;
StatusConfTable StatusConfTest::emptyLists;

// The first argument picks the list and the last one the entry. Side 3 takes the second entry,
// while sides 1, 2 and a missing side take the first: status 10120 gives 102 for side 3 and 101
// otherwise.
TEST_F(StatusConfTest, TheEffectChoice) {
  const struct {
    // The optional keeps two results apart: 0 for a status without a row, and no value for a row
    // whose chosen list is empty.
    std::optional<int> got, want;
  } cases[] = {
      {table.getEffectId(1, 10020, 1), 111395},
      {table.getEffectId(1, 10020, 3), 111395},  // a one-entry list ignores the side
      {table.getEffectId(2, 10020, 3), 0},
      {table.getEffectId(0, 10020, 1), 0},  // any index but 1 reads effectid_1
      {table.getEffectId(1, 10120, 1), 101},
      {table.getEffectId(1, 10120, 3), 102},
      {table.getEffectId(1, 10120, 3.0), 102},
      {table.getEffectId(1, 10120, 2), 101},
      {table.getEffectId(1, 10120), 101},
      {table.getEffectId(1.0, 10120, std::nullopt), 101},
      {table.getEffectId(2, 10420, 3), 106},
      {table.getEffectId(1, 5, 1), 0},                  // no row: 0
      {emptyLists.getEffectId(1, 1, 1), std::nullopt},  // an empty list: nothing
      {emptyLists.getEffectId(2, 3, 3), 7},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
}

TEST_F(StatusConfTest, WhetherAStatusNeedsAnEffect) {
  // An entry in either list counts as an effect: status 3 of emptyLists passes through effectid_1
  // alone. isNeedAddEffect also accepts a status that has only a font, as status 2 shows.
  const struct {
    bool got, want;
  } cases[] = {
      {table.hasEffectId(10020, 1), true},     {table.hasEffectId(10010, 1), false},
      {table.hasEffectId(10420, 3), true},     {table.hasEffectId(5, 1), false},
      {table.isNeedAddEffect(10020, 1), true}, {table.isNeedAddEffect(10010, 1), false},
      {table.isNeedAddEffect(10220), true},    {table.isNeedAddEffect(5, 1), false},
      {emptyLists.hasEffectId(1, 1), false},   {emptyLists.hasEffectId(3), true},
      {emptyLists.isNeedAddEffect(2), true},   {emptyLists.isNeedAddEffect(1), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
  // Explains the 10220 case above: the status has no effect id, so its font 2 alone makes
  // isNeedAddEffect true.
  const auto* fontOnly = table.getStatusInfo(10220);
  ASSERT_NE(fontOnly, nullptr);
  EXPECT_EQ(fontOnly->effectfont, 2);
  EXPECT_FALSE(table.hasEffectId(10220));
}

TEST_F(StatusConfTest, FieldGettersGiveZeroWithoutARow) {
  const auto* row = table.getStatusInfo(10020);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(table.getStatusInfo(10020.0), row);
  EXPECT_EQ(row->name, "步月流影");
  EXPECT_EQ(table.getShowId(10020), &row->showid);  // the row's own list
  EXPECT_EQ(*table.getShowId(10020), (std::vector<int>{38}));
  EXPECT_EQ(table.getBodyid(10020), &row->bodyid);
  // Getters that return a list give null without a row, so callers must check before they
  // dereference. The number getters below give 0 instead.
  EXPECT_EQ(table.getShowId(5), nullptr);
  EXPECT_EQ(table.getBodyid(5), nullptr);
  EXPECT_EQ(table.getStatusInfo(5), nullptr);
  EXPECT_EQ(table.getBeforeAttack(10020), 1);
  EXPECT_EQ(table.getBeforeAttack(10010), 0);
  EXPECT_EQ(table.getEffectFont(10220), 2);

  using Getter = int (StatusConfTable::*)(NumberArg) const;
  // These nine getters share one signature, so a member pointer can run them all through the same
  // two checks. A new getter of this kind belongs in the list.
  for (Getter get : {&StatusConfTable::checkHurt, &StatusConfTable::getHurtSkillid,
                     &StatusConfTable::getShowEffectId, &StatusConfTable::getShowEffectId2,
                     &StatusConfTable::getBeforeAttack, &StatusConfTable::getPowerEffectId,
                     &StatusConfTable::getPowerFlyId, &StatusConfTable::getAddEffectId,
                     &StatusConfTable::getEffectFont}) {
    EXPECT_EQ((table.*get)(5), 0);
    // The fraction must not be cut off: status 10020 exists, and its getBeforeAttack is 1, not 0.
    EXPECT_EQ((table.*get)(10020.5), 0);
  }
}

TEST(StatusConf, AFailedBuildPublishesNothing) {
  // A local table, since a failed build on the fixture's static one would leave the other tests
  // without rows.
  StatusConfTable table;
  table.build();
  EXPECT_THROW(table.build(throwingAt(StatusConfTable::moduleRows(), 2)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getEffectId(1, 10020, 1), TableUnavailable);
  EXPECT_THROW(table.isNeedAddEffect(10020), TableUnavailable);
}

}  // namespace
}  // namespace cfg
