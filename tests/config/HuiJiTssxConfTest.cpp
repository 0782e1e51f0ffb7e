/*
 * Checks the parameter table of eleven attributes, indexed 16 to 26, against fixed values and
 * against the attribute names of a second table. A separate test shows that a failed rebuild drops
 * the earlier rows.
 */
#include <gtest/gtest.h>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/HuiJiTssxConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(HuiJiTssxConf.getDataByIndex(a));

TEST(HuiJiTssxConf, ParametersOfTheElevenPercentAttributes) {
  HuiJiTssxConfTable table;
  table.build();
  AbilityKeysConfTable attributes;
  attributes.build();
  const auto& data = table.getData();
  EXPECT_EQ(&data, &table.getData());
  ASSERT_EQ(data.size(), 11u);
  // Counts up with the walk, so the indices must be consecutive from 16 as well as eleven in
  // number.
  std::int64_t expected = 16;
  for (const auto& [index, row] : data) {
    SCOPED_TRACE(index);
    EXPECT_EQ(index, expected++);
    EXPECT_EQ(row->index, index);
    EXPECT_EQ(row, table.getDataByIndex(static_cast<double>(index)));
    // The two tables have to agree on the name at each index. The attribute row is used without a
    // null check, so it must exist for every index here.
    EXPECT_EQ(row->name, attributes.getTbDataByIndex(static_cast<double>(index))->name);
    EXPECT_EQ(row->minParamA, 22);
    EXPECT_EQ(row->minParamB, 100);
    EXPECT_EQ(row->minParamC, -1);
    EXPECT_EQ(row->maxParamB, 100);
  }
  const SpecialAttributeParamRow* row = table.getDataByIndex(24);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "物伤减免");
  EXPECT_EQ(row->maxParamA, 100);
  EXPECT_EQ(row->maxParamC, 10);
  EXPECT_EQ(table.getDataByIndex(16)->maxParamA, 200);
  EXPECT_EQ(table.getDataByIndex(16)->maxParamC, -80);
  EXPECT_EQ(table.getDataByIndex(18.0)->maxParamA, 143);
  EXPECT_EQ(table.getDataByIndex(18)->maxParamC, -51);
  // 15 and 27 are just outside the range, and 16.5 must not be rounded to a neighbouring row.
  for (double index : {27.0, 15.0, 0.0, 16.5}) {
    EXPECT_EQ(table.getDataByIndex(index), nullptr) << index;
  }
}

TEST(HuiJiTssxConf, AFailedBuildLeavesAnEmptyMapAndNoOperation) {
  test::TracebackRecorder recorder;
  ScopedClientServices scope(recorder);
  HuiJiTssxConfTable table;
  // The good build comes first so that the failed one has rows to discard.
  table.build();
  EXPECT_FALSE(guardedBuild("HuiJiTssxConf",
                            [&] { table.build(throwingAt(HuiJiTssxConfTable::moduleRows(), 5)); }));
  // data() still hands back a map, now empty, whereas getData() and the lookup throw.
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getData(), TableUnavailable);
  EXPECT_THROW(table.getDataByIndex(16), TableUnavailable);
}

}  // namespace
}  // namespace cfg
