/*
 * Checks that the latest version is taken from the last row, and that every build replaces the
 * rows of the one before.
 */
#include <gtest/gtest.h>

#include "cfgtables/config/ApkVersionConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {
namespace {

TEST(ApkVersionConf, TheLatestIsTheLastRow) {
  ApkVersionConfTable table;
  table.build();
  const auto* latest = table.getLatestVersionInfo();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest, &ApkVersionConfTable::moduleRows().rows()[0]) << "the module's own row";
  // The result points into the table's own sequence, at its last element.
  EXPECT_EQ(latest, table.data().end() - 1);
  EXPECT_EQ(latest->index, 1);
  EXPECT_EQ(latest->version, "0.90.34.5");
  EXPECT_EQ(latest->desc, "");

  const ApkVersionConfTable::Row two[] = {{1, "0.90.34.5", ""}, {2, "0.90.35.0", ""}};
  table.build(rowsFrom<ApkVersionConfTable::Row>(two));
  EXPECT_EQ(table.getLatestVersionInfo()->version, "0.90.35.0");
  // Building from no rows leaves nothing to point at, so the result is null and callers have to
  // check for it.
  table.build(rowsFrom(std::vector<ApkVersionConfTable::Row>{}));
  EXPECT_EQ(table.getLatestVersionInfo(), nullptr);
}

}  // namespace
}  // namespace cfg
