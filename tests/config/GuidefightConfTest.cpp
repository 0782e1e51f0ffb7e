/*
 * Checks the one guided fight by task number, then that the skills it names exist in the skill
 * table, and last what a failed rebuild leaves. The steps share one local table and must stay in
 * this order, since the failure at the end closes its lookups.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "cfgtables/config/GuidefightConf.hpp"
#include "cfgtables/config/SkillsConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(GuideFightConf.getFightInfo(a));

TEST(GuidefightConf, TheGuidedFightOfTask16010) {
  GuidefightConfTable table;
  table.build();
  const auto* row = table.getFightInfo(16010);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(table.getFightInfo(16010.0), row);
  EXPECT_EQ(row->taskid, 16010);
  EXPECT_EQ(row->mecmd, 4);
  EXPECT_EQ(row->meround, (std::vector<int>{1}));
  EXPECT_EQ(row->meid, (std::vector<int>{1001, 2201, 3001, 4002, 5201, 6001, 70001, 8001}));
  EXPECT_EQ(row->metarget, 1);
  EXPECT_EQ(row->petcmd, 4);
  EXPECT_EQ(row->petround, (std::vector<int>{1}));
  EXPECT_EQ(row->petid, (std::vector<int>{80400}));
  EXPECT_EQ(row->pettarget, 1);
  // A fraction is not cut down to the task below it, so 16010.5 finds nothing.
  for (double task : {16011.0, 0.0, 16010.5}) EXPECT_EQ(table.getFightInfo(task), nullptr);

  // The skills it guides to are skills of the skill table.
  SkillsConfTable skills;
  skills.build();
  for (int id : row->meid) EXPECT_EQ(skills.getSkillById(id)->id, id);
  EXPECT_EQ(skills.getSkillById(80400)->id, 80400);

  // Failing at the very first row leaves no row at all: the one stored by the earlier build does
  // not survive the start of a new one.
  EXPECT_THROW(table.build(throwingAt(GuidefightConfTable::moduleRows(), 1)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getFightInfo(16010), TableUnavailable);
}

}  // namespace
}  // namespace cfg
