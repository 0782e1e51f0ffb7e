/*
 * Tests the gold price by purchase number: counts 1 to 16 have an entry each, and any other
 * argument gets the last price. It also checks that the two caps do not depend on a build, and
 * what a table built from no rows answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/EnergyConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::EnergyConf.getNeedGoldByCount(a));
CFG_OPTIONAL_NUMBER_KEY(cfg::EnergyConf.getNeedGoldByCount(a));

// The cases sit at the edges of the price steps: 50 at 1 and 2, 100 at 3 and 6, 200 at 7 and 11,
// 400 at 12 and 16. 17 lies past the list, 0 and -1 before it and 2.5 between two entries, and all
// of them get the 400 of entry 16.
TEST(EnergyConf, PricesByPurchaseNumberAndTheLastPriceForAnyOtherCount) {
  EnergyConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 16u);
  struct Case {
    const char* call;
    std::optional<int> got, want;
  } cases[] = {
      {"1", t.getNeedGoldByCount(1), 50},
      {"2", t.getNeedGoldByCount(2), 50},
      {"3", t.getNeedGoldByCount(3), 100},
      {"6", t.getNeedGoldByCount(6), 100},
      {"7", t.getNeedGoldByCount(7.0), 200},
      {"11", t.getNeedGoldByCount(11), 200},
      {"12", t.getNeedGoldByCount(12), 400},
      {"16", t.getNeedGoldByCount(16), 400},
      {"17", t.getNeedGoldByCount(17), 400},
      {"0", t.getNeedGoldByCount(0), 400},
      {"-1", t.getNeedGoldByCount(-1), 400},
      {"2.5", t.getNeedGoldByCount(2.5), 400},
      {"NaN", t.getNeedGoldByCount(std::nan("")), 400},
      {"\"2\"", t.getNeedGoldByCount("2"), 400},  // texts are not converted
      {"no count", t.getNeedGoldByCount(), 400},
      {"nullopt", t.getNeedGoldByCount(std::nullopt), 400},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(EnergyConf, TheCapsStandWhateverBecomesOfTheBuild) {
  // The caps are compile-time constants, so no build, complete or failed, can change them.
  static_assert(EnergyConfTable::maxEnergy == 120 && EnergyConfTable::maxBuyEnergy == 999);
  test::TracebackRecorder services;
  ScopedClientServices scope(services);
  EnergyConfTable t;
  // guardedBuild turns the exception from the fifth row into the result false, so the test goes on
  // and can look at the table.
  EXPECT_FALSE(
      guardedBuild("EnergyConf", [&] { t.build(throwingAt(EnergyConfTable::moduleRows(), 5)); }));
  EXPECT_EQ(t.maxEnergy, 120);
  EXPECT_EQ(t.maxBuyEnergy, 999);
  EXPECT_EQ(t.data().size(), 0u);
  EXPECT_THROW(t.getNeedGoldByCount(1), TableUnavailable);
}

TEST(EnergyConf, AnEmptyPriceListHasNoPrice) {
  EnergyConfTable t;
  const std::vector<int> none;
  t.build(rowsFrom(std::span(none)));
  // The build itself succeeded, so the getter does not throw; with no last price to fall back on,
  // it gives nullopt and not 0.
  EXPECT_EQ(t.getNeedGoldByCount(1), std::nullopt);
  EXPECT_EQ(t.getNeedGoldByCount("1"), std::nullopt);
  EXPECT_EQ(t.getNeedGoldByCount(), std::nullopt);
}

}  // namespace
}  // namespace cfg
