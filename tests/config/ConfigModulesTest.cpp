#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

struct Tracebacks : test::TracebackRecorder {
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

}  // namespace
}  // namespace cfg
