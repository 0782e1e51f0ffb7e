/*
 * Loads the config modules through loadConfigModules and checks the outcome on the global tables:
 * no traceback arrives, a few tables have their known sizes, no module name repeats, and a second
 * load leaves the rows in place. Where a test looks at tracebacks, the recorder is installed by a
 * scoped object before the load, so that a failing build is recorded and shows up in the
 * comparison with an empty list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

struct Tracebacks : test::TracebackRecorder {
  // Log lines are dropped, so the tests here judge a load by its tracebacks alone.
  void debugLog(std::string_view) override {}
};

TEST(ConfigModules, EveryBuildCompletesAndTheAttributeTablesAnswer) {
  Tracebacks t;
  ScopedClientServices scope(t);
  loadConfigModules();
  EXPECT_EQ(t.tracebacks, std::vector<std::string>{});
  EXPECT_EQ(AbilityKeysConf.getTbData().size(), 31u);
  EXPECT_EQ(AbilityFightKeys.data().size(), 17u);
  EXPECT_EQ(PetAttrTipsConf.data().size(), 31u);
}

TEST(ConfigModules, EveryModuleHasOneNameInTheLoadOrder) {
  std::set<std::string_view> names;
  for (const ConfigModule& module : configModules()) {
    // insert reports false for a name already in the set, so a repeated name fails and is printed.
    EXPECT_TRUE(names.insert(module.name).second) << module.name;
  }
  EXPECT_EQ(configModules().back().name, "EquipShengXingConf");
}

// A second load leaves the tables as they are, so rows handed out by the first stay valid (under
// the sanitizer preset, reading them after a rebuild would be a use after free).
TEST(ConfigModules, ASecondLoadKeepsEveryRowHandedOut) {
  Tracebacks t;
  ScopedClientServices scope(t);
  loadConfigModules();
  // Kept for comparison by address after the second load: equal values alone would not show that
  // the row is the same object.
  const auto* attribute = AbilityKeysConf.getDataById("MHP");
  const auto* step = EquipShengXingConf.getDataByType(100005, 1, 1);
  const auto hit = FilterFontConf.checkFilterByWord("a=b");
  ASSERT_NE(attribute, nullptr);
  ASSERT_NE(step, nullptr);
  ASSERT_NE(hit.word, std::nullopt);

  loadConfigModules();
  EXPECT_EQ(AbilityKeysConf.getDataById("MHP"), attribute);
  EXPECT_EQ(attribute->name, "生命值");
  EXPECT_EQ(EquipShengXingConf.getDataByType(100005, 1, 1), step);
  EXPECT_EQ(step->stuffId, 611);
  EXPECT_EQ(*hit.word, "=");
  EXPECT_EQ(t.tracebacks, std::vector<std::string>{});
}

}  // namespace
}  // namespace cfg
