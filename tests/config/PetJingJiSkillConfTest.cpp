/*
 * Checks the pet arena skill table along two paths: a complete build of twelve rows, and a build
 * made to throw partway. The first test walks getData() and also asks getSkillDataById(), and both
 * must lead to the same rows. The second installs a recorder before it calls guardedBuild, then
 * compares what data() still holds with what the operations do.
 */
#include <gtest/gtest.h>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/PetJingJiSkillConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(PetJingJiSkillConf.getSkillDataById(a));

TEST(PetJingJiSkillConf, SkillsByIdWithTheirCosts) {
  PetJingJiSkillConfTable table;
  table.build();
  const auto& data = table.getData();
  EXPECT_EQ(&data, &table.getData());
  ASSERT_EQ(data.size(), 12u);
  int lastWeight = 0;
  for (const auto& [id, row] : data) {
    EXPECT_EQ(row->id, id);
    EXPECT_GT(row->weight, lastWeight);  // weights ascend with the ids
    lastWeight = row->weight;
    EXPECT_EQ(row->itemId, 0);
    // The cost changes after id 301847, so 301846 costs 200 and 301848, looked up below, costs
    // 100.
    EXPECT_EQ(row->needJiFen, id <= 301847 ? 200 : 100) << id;
  }
  const PetArenaSkillRow* row = table.getSkillDataById(301848);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "物伤加成");
  EXPECT_EQ(row->needJiFen, 100);
  EXPECT_EQ(table.getSkillDataById(301848.0), row);
  EXPECT_EQ(table.getSkillDataById(301846)->weight, 8);
  EXPECT_EQ(table.getSkillDataById(301834)->name, "返场");
  // The ids have gaps, and 301848.5 must miss too: a fractional key is not cut down to the
  // existing 301848.
  for (double id : {301840.0, 301838.0, 301854.0, 301848.5}) {
    EXPECT_EQ(table.getSkillDataById(id), nullptr) << id;
  }
}

TEST(PetJingJiSkillConfFixture, AFailedBuildKeepsTheRowsBeforeItButNoOperation) {
  test::TracebackRecorder recorder;
  ScopedClientServices scope(recorder);
  PetJingJiSkillConfTable table;
  EXPECT_FALSE(guardedBuild("PetJingJiSkillConf", [&] {
    // The count starts at 1: the sixth row throws, so five are kept and 301847 is not among them.
    table.build(throwingAt(PetJingJiSkillConfTable::moduleRows(), 6));
  }));
  ASSERT_EQ(table.data().size(), 5u);
  EXPECT_EQ(table.data().at(301846)->name, "火力吸引");
  EXPECT_FALSE(table.data().contains(301847));
  // Lookups throw here instead of returning null, which keeps an unusable table distinct from an
  // unknown id.
  EXPECT_THROW(table.getSkillDataById(301834), TableUnavailable);
  EXPECT_THROW(table.getData(), TableUnavailable);
}

}  // namespace
}  // namespace cfg
