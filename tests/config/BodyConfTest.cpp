/*
 * Checks the body table: its single shipped record, the numbering of rows by their place, and what
 * remains after a rebuild fails. Each test builds a table of its own, so the failed build does not
 * touch the shared one.
 */
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/BodyConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(BodyConf.getBodyConfById(a));

TEST(BodyConf, TheOneRecordUnderKeyOne) {
  BodyConfTable table;
  table.build();
  const auto* row = table.getBodyConfById(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->body, 50);
  EXPECT_EQ(row->heartY, 60);
  EXPECT_EQ(row->headY, 60);
  EXPECT_EQ(table.getBodyConfById(1.0), row);
  EXPECT_EQ(table.data().size(), 1u);
  // 50 is the record's body value, not a key, so it finds nothing.
  for (double key : {50.0, 0.0, 2.0, 1.5}) EXPECT_EQ(table.getBodyConfById(key), nullptr) << key;
}

TEST(BodyConf, RowsAreKeyedByTheirPlace) {
  BodyConfTable table;
  const BodyConfTable::Row rows[] = {{50, 60, 60}, {70, 80, 90}};
  table.build(rowsFrom<BodyConfTable::Row>(rows));
  EXPECT_EQ(table.getBodyConfById(2)->body, 70);
  // The table was filled by the build above. When the rebuild throws, those earlier rows are gone
  // as well: data() is empty and the getter throws instead of returning null.
  EXPECT_THROW(table.build(throwingAt(rowsFrom<BodyConfTable::Row>(rows), 2)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getBodyConfById(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
