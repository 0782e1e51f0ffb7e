/*
 * Checks the table that maps the text key of a fight event to its effect number and name. The
 * first test compares all four rows and then tries near-miss keys; the second makes a rebuild fail
 * and expects the lookups to throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cfgtables/config/StatusEffectConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_TEXT_KEY(StatusEffectConf.getInfo(a));
CFG_TEXT_KEY(StatusEffectConf.getEffectInfo(a));

TEST(StatusEffectConf, EffectsOfTheFightEvents) {
  StatusEffectConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 4u);
  const struct {
    const char* key;
    int effect;
    const char* name;
  } cases[] = {{"fyfail", 111330, "封印失败"},
               {"qsmiss", 111330, "驱散失败"},
               {"reborn", 314, "重生"},
               {"fanzhen", 111308, "反震特效"}};
  for (const auto& c : cases) {
    const auto* row = table.getInfo(c.key);
    ASSERT_NE(row, nullptr) << c.key;
    // The lookup must return the stored row itself, not a copy.
    EXPECT_EQ(row, table.data().at(std::string_view(c.key)));
    EXPECT_EQ(row->key, c.key);
    EXPECT_EQ(row->name, c.name);
    // The getter takes a std::string here and a C string below, with the same matching.
    EXPECT_EQ(table.getEffectInfo(std::string(c.key)), c.effect);
  }
  // Keys match exactly, including case and trailing spaces. "314" is the effect number of
  // "reborn", not a key.
  for (const char* key : {"Reborn", "reborn ", "", "314"}) {
    EXPECT_EQ(table.getInfo(key), nullptr) << key;
    EXPECT_EQ(table.getEffectInfo(key), 0) << key;
  }
}

TEST(StatusEffectConf, AFailedBuildPublishesNothing) {
  StatusEffectConfTable table;
  table.build();
  EXPECT_THROW(table.build(throwingAt(StatusEffectConfTable::moduleRows(), 4)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getEffectInfo("reborn"), TableUnavailable);
}

}  // namespace
}  // namespace cfg
