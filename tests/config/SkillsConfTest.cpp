/*
 * Checks the skill table: lookups by id, sound paths, the first entries of list fields, and the
 * knock-back steps. The fixture gives each test a newly built table and sets the global prefix
 * that getSound puts before a file name. Cases that the stored rows don't offer, such as a table
 * without skill 1001, use small local tables built from literal rows. The last test works on the
 * global SkillsConf instead and gets there through the module loader, so it also depends on the
 * load order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/EffectConf.hpp"
#include "cfgtables/config/SkillsConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(SkillsConf.getSkillById(a));
CFG_NUMBER_KEY(SkillsConf.getSound(a));
CFG_NUMBER_KEY(SkillsConf.getHurtType(a));
CFG_NUMBER_KEY(SkillsConf.getHurtTime(a));
CFG_NUMBER_KEY(SkillsConf.getAtkEffTime(a));
CFG_NUMBER_KEY(SkillsConf.getHurtBack(a, 1));
CFG_NUMBER_KEY(SkillsConf.getHurtBack(1001, a));

using Row = SkillsConfTable::Row;
using Step = std::array<double, 4>;

// The table is a plain member, rebuilt for every test, so a test may break it with a failed build
// without disturbing the others.
class SkillsConfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // getSound reads this global, which no skill row supplies. Setting it here spares the fixture
    // tests from loading the effect table first.
    g_BASE_SOUND_PATH = "sound/skillSounds/";
    table.build();
  }
  SkillsConfTable table;
};

TEST_F(SkillsConfTest, TheNormalAttacksOfJobOne) {
  // One list of 25 costs serves all three skills, so a change to one skill's costs needs a list of
  // its own here.
  const List<int> cost =
      cfg::list<16, 56, 183, 286, 425, 604, 828, 1099, 1420, 1795, 2052, 2600, 3240, 3900, 4620,
                5226, 5926, 6673, 7466, 8303, 9440, 11177, 14114, 19451, 31988>;
  const struct {
    int id;
    const char* name;
    int atkType, effect2;
    const char* sound;
    const char* desc;
  } cases[] = {
      {100, "近身普攻", 1, 0, "A-18543.mp3", "近身攻击随机1个敌人"},
      {101, "远程普攻", 3, 404, "A-18522.mp3", "远程攻击随机1个敌人"},
      {102, "驱鬼普攻", 3, 405, "A-18546.mp3", "远程攻击3个敌人"},
  };
  for (const auto& c : cases) {
    const Row* row = table.getSkillById(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    // A missing id would give the row of skill 1001, not null, so only this comparison proves that
    // the skill has its own row.
    EXPECT_EQ(row->id, c.id);
    EXPECT_EQ(row->icon, c.id);
    EXPECT_EQ(row->nameid, c.id);
    EXPECT_EQ(row->name, c.name);
    EXPECT_EQ(row->job, 1);
    EXPECT_EQ(row->atkType, c.atkType);
    EXPECT_EQ(row->effect2, (std::vector<int>{c.effect2}));
    // A list that holds one 0, which is not the same as an empty list such as hurtback below.
    EXPECT_EQ(row->effect1, (std::vector<int>{0}));
    EXPECT_EQ(row->sound, c.sound);
    EXPECT_EQ(row->desc, c.desc);
    EXPECT_EQ(row->cost, cost);
    EXPECT_EQ(row->target, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(row->hurttype, (std::vector<int>{1}));
    EXPECT_TRUE(row->hurtback.empty());
  }
}

TEST_F(SkillsConfTest, AnIdWithoutARowFindsSkill1001) {
  const Row* fallback = table.getSkillById(1001);
  ASSERT_NE(fallback, nullptr);
  // The pointers are compared, so each id must yield the very row of 1001 and not an equal copy.
  // 100.5 isn't rounded to the existing skill 100.
  for (double id : {5.0, 100.5, 81467.0, -1.0}) EXPECT_EQ(table.getSkillById(id), fallback) << id;
  EXPECT_EQ(table.getSkillById(100)->name, "近身普攻");
  EXPECT_EQ(table.getSkillById(100.0), table.data().at(100));

  // The fallback is itself a row of the table. Without 1001 an unknown id gives null, while ids
  // that have a row still work.
  SkillsConfTable without1001;
  const Row rows[] = {{.id = 100, .name = "近身普攻"}};
  without1001.build(rowsFrom<Row>(rows));
  EXPECT_EQ(without1001.getSkillById(5), nullptr);
  EXPECT_EQ(without1001.getSkillById(100)->name, "近身普攻");
}

TEST_F(SkillsConfTest, SoundsAndFirstEntriesHaveNoFallback) {
  EXPECT_EQ(table.getSound(101), "sound/skillSounds/A-18522.mp3");
  EXPECT_EQ(table.getSound(1001),
            "sound/skillSounds/" + std::string(table.getSkillById(1001)->sound));
  // getSkillById(5) would give the row of 1001, but getSound doesn't go through that fallback.
  EXPECT_EQ(table.getSound(5), std::nullopt);
  g_BASE_SOUND_PATH = "other/";  // read at every call
  EXPECT_EQ(table.getSound(100), "other/A-18543.mp3");
  g_BASE_SOUND_PATH = "sound/skillSounds/";

  EXPECT_EQ(table.getHurtType(100), 1);
  EXPECT_EQ(table.getHurtTime(100), 0);
  EXPECT_EQ(table.getAtkEffTime(100), 0);
  EXPECT_EQ(table.getHurtTime(1001), 0.4);
  EXPECT_EQ(table.getAtkEffTime(1001), 0.2);
  // Skill 1001 has 0.4 and 0.2 in the two time fields, so the zeros for id 5 show that these
  // getters don't borrow its row either.
  EXPECT_EQ(table.getHurtType(5), 0);
  EXPECT_EQ(table.getHurtTime(5), 0);
  EXPECT_EQ(table.getAtkEffTime(5), 0);

  SkillsConfTable noSound;
  // Only the id is set. The missing sound gives no value at all, not the bare prefix, and the
  // empty hurttype list gives 0.
  const Row rows[] = {{.id = 1001}};
  noSound.build(rowsFrom<Row>(rows));
  EXPECT_EQ(noSound.getSound(1001), std::nullopt);
  EXPECT_EQ(noSound.getHurtType(1001), 0);
}

TEST_F(SkillsConfTest, KnockBackStepsOfFour) {
  SkillsConfTable fixture;
  // Eight numbers make two whole steps. Six make one step and leave two numbers over.
  const Row rows[] = {{.id = 1, .hurtback = cfg::list<1, 2, 3, 4, 5, 6, 7, 8>},
                      {.id = 2, .hurtback = cfg::list<1, 2, 3, 4, 5, 6>}};
  fixture.build(rowsFrom<Row>(rows));
  // Steps count from 1, and step n starts at offset 4 * (n - 1): step 2 starts at offset 4 and
  // reads 5, 6, 7, 8. By the same sum, 1.5 would start at offset 2 and read 3, 4, 5, 6, so
  // fractions are refused.
  const struct {
    std::optional<Step> got, want;
  } cases[] = {
      {fixture.getHurtBack(1, 1), Step{1, 2, 3, 4}},
      {fixture.getHurtBack(1, 2), Step{5, 6, 7, 8}},
      {fixture.getHurtBack(1, 2.0), Step{5, 6, 7, 8}},
      {fixture.getHurtBack(1, 3), std::nullopt},
      {fixture.getHurtBack(2, 1), Step{1, 2, 3, 4}},
      {fixture.getHurtBack(2, 2), std::nullopt},  // an incomplete last step
      {fixture.getHurtBack(1, 0), std::nullopt},
      {fixture.getHurtBack(1, -1), std::nullopt},
      // A step that is not a whole number would straddle two steps.
      {fixture.getHurtBack(1, 1.5), std::nullopt},
      {fixture.getHurtBack(1, 1.25), std::nullopt},
      {fixture.getHurtBack(3, 1), std::nullopt},
      {table.getHurtBack(100, 1), std::nullopt},
      {table.getHurtBack(1001, 2), Step{20, 0, 0.1, 0.15}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
}

TEST_F(SkillsConfTest, AFailedBuildPublishesNothing) {
  // SetUp has already built this table, so the test also shows that a failed rebuild drops the
  // earlier rows.
  EXPECT_THROW(table.build(throwingAt(SkillsConfTable::moduleRows(), 4)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  // An unavailable table throws, which callers can tell apart from the null or empty result for a
  // missing row.
  EXPECT_THROW(table.getSkillById(1001), TableUnavailable);
  EXPECT_THROW(table.getHurtBack(1001, 1), TableUnavailable);
}

// The effect table, which sets the sound path prefix, loads before the skill table.
TEST(SkillsConf, LoadsAfterTheEffectTable) {
  const auto modules = configModules();
  const auto at = [&](std::string_view name) {
    return std::find_if(modules.begin(), modules.end(),
                        [&](const ConfigModule& m) { return m.name == name; });
  };
  // Needed before the order check: if SkillsConf were missing, its position would be the end, and
  // any module found would compare as earlier. A missing EffectConf fails the next line by itself,
  // since the end is not less than a found position.
  ASSERT_NE(at("SkillsConf"), modules.end());
  EXPECT_LT(at("EffectConf"), at("SkillsConf"));

  test::RecordingServices services;
  ScopedClientServices scope(services);
  loadConfigModules();
  EXPECT_EQ(SkillsConf.getSound(101), "sound/skillSounds/A-18522.mp3");
}

}  // namespace
}  // namespace cfg
