#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ClientServices.hpp"
#include "config/AbilityFightKeysConf.hpp"
#include "config/AbilityKeysConf.hpp"
#include "config/ConfigModules.hpp"
#include "config/PetAttrTipsConf.hpp"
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
