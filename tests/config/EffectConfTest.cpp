/*
 * Tests the effect table's getters, which treat a missing id in two ways: some give a fixed
 * default silently, others write a log line and answer from row 1. The fixture gives each test a
 * freshly built table and a recorder of log lines, so a test can compare both the answers and the
 * exact lines written. The remaining tests cover the global sound prefix, which a build sets and
 * getSound reads, then failed builds, and the effect ids that other tables name.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/EffectConf.hpp"
#include "cfgtables/config/SkillsConf.hpp"
#include "cfgtables/config/StatusConf.hpp"
#include "cfgtables/config/StatusEffectConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectInfo(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectDelay(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectFixXY(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getSound(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectBg(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectScale(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getEffectAlpha(a));
CFG_OPTIONAL_NUMBER_KEY(EffectConf.getCache(a));

// The fall-back line as the client's log receives it: "，" in GBK (0xA3 0xAC), not in UTF-8.
std::string fallbackLine(const char* id) {
  return std::string("EffectConf nil return 1\xA3\xAC") + "id=" + id;
}

class EffectConfTest : public ::testing::Test {
 protected:
  // Runs before each test. As a build also sets g_BASE_SOUND_PATH, a test that changed the prefix
  // does not affect the next one.
  void SetUp() override { table.build(); }
  EffectConfTable table;
  test::RecordingServices services;
  // Must stay below services: members are made in this order and destroyed in reverse, so the
  // scope ends while the recorder still exists.
  ScopedClientServices scope{services};
};

TEST_F(EffectConfTest, SilentGettersGiveTheirDefaults) {
  // 104 has a scale of its own, row 1 gives the same 1 as the default, and 5 has no row. An absent
  // id and a call without one are treated like a missing row.
  const struct {
    double got, want;
  } scales[] = {{table.getEffectScale(104), 0.6},
                {table.getEffectScale(1), 1},
                {table.getEffectScale(5), 1},
                {table.getEffectScale(std::nullopt), 1},
                {table.getEffectScale(), 1}};
  for (const auto& c : scales) EXPECT_EQ(c.got, c.want);
  // A fraction is not rounded to a row: 106 gives 1, but 106.5 gives the default 0.
  const struct {
    int got, want;
  } cases[] = {
      {table.getEffectAlpha(104), 200}, {table.getEffectAlpha(1), 255},
      {table.getEffectAlpha(5), 255},   {table.getCache(6), 1},
      {table.getCache(1), 0},           {table.getCache(5), 0},
      {table.getEffectBg(106), 1},      {table.getEffectBg(1), 0},
      {table.getEffectBg(5), 0},        {table.getEffectBg(106.5), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
  // getEffectInfo does not fall back to row 1; a missing id gives null.
  EXPECT_EQ(table.getEffectInfo(5), nullptr);
  EXPECT_EQ(table.getEffectInfo(std::nullopt), nullptr);
  EXPECT_EQ(table.getEffectInfo(), nullptr);
  EXPECT_EQ(table.getEffectAlpha(), 255);
  EXPECT_EQ(table.getCache(), 0);
  EXPECT_EQ(table.getEffectBg(), 0);
  EXPECT_EQ(services.logs, std::vector<std::string>{});
}

TEST_F(EffectConfTest, FallbackGettersLogOncePerCallAndAnswerFromRowOne) {
  const auto* row1 = table.getEffectInfo(1);
  ASSERT_NE(row1, nullptr);
  const auto some = [](double id) { return std::optional<NumberArg>(id); };
  // Shows how the id is written in the log: whole numbers without a decimal point, 1e15 in
  // exponent form, an absent id as nil. 111920 is one past the highest key of the table.
  const struct {
    std::optional<NumberArg> id;
    const char* logged;
  } ids[] = {{some(5), "5"},        {some(2.5), "2.5"},       {std::nullopt, "nil"},
             {some(1e15), "1e+15"}, {some(111920), "111920"}, {some(-3), "-3"}};
  for (const auto& c : ids) {
    services.logs.clear();
    EXPECT_EQ(&table.getEffectDelay(c.id), &row1->speed);  // row 1's list itself
    EXPECT_EQ(table.getEffectFixXY(c.id), std::make_pair(-60, -60));
    // Row 1 names no sound, so the fall-back answer is nullopt, and the log line is written all
    // the same.
    EXPECT_EQ(table.getSound(c.id), std::nullopt);
    EXPECT_EQ(table.getSound(c.id), std::nullopt);
    // Four lines for four calls: a miss is not remembered, so the second getSound logs again.
    EXPECT_EQ(services.logs, std::vector<std::string>(4, fallbackLine(c.logged))) << c.logged;
  }
  EXPECT_EQ(row1->speed, (std::vector<double>{0.08}));
  // Called with no id at all, as with an absent one.
  services.logs.clear();
  EXPECT_EQ(&table.getEffectDelay(), &row1->speed);
  EXPECT_EQ(table.getEffectFixXY(), std::make_pair(-60, -60));
  EXPECT_EQ(table.getSound(), std::nullopt);
  EXPECT_EQ(services.logs, std::vector<std::string>(3, fallbackLine("nil")));
  services.logs.clear();
  table.getEffectFixXY(5);
  ASSERT_EQ(services.logs.size(), 1u);
  // The 29 bytes are 23 of text at 0 to 22, the two of the comma at 23 and 24, and "id=5" at 25 to
  // 28.
  const std::string& line = services.logs.front();
  EXPECT_EQ(line.substr(0, 23), "EffectConf nil return 1");
  EXPECT_EQ(line.substr(25), "id=5");
  ASSERT_EQ(line.size(), 29u);
  // char may be signed; without the cast this byte would then be a negative number and never equal
  // 0xA3.
  EXPECT_EQ(static_cast<unsigned char>(line[23]), 0xA3);
  EXPECT_EQ(static_cast<unsigned char>(line[24]), 0xAC);
}

TEST_F(EffectConfTest, RowsFoundAnswerWithoutALogLine) {
  const auto* row2 = table.getEffectInfo(2);
  ASSERT_NE(row2, nullptr);
  EXPECT_EQ(table.getEffectInfo(2.0), row2);
  EXPECT_EQ(&table.getEffectDelay(2), &row2->speed);
  EXPECT_EQ(table.getEffectFixXY(111919), std::make_pair(-185, -270));
  EXPECT_EQ(table.getSound(2), "sound/skillSounds/ice.mp3");
  EXPECT_EQ(table.getSound(8), "sound/skillSounds/0");  // "0" is a file name like any other
  // nullopt again, but with no log line: row 1 was found and has no sound, which is not the same
  // as a missing id.
  EXPECT_EQ(table.getSound(1), std::nullopt);
  EXPECT_EQ(services.logs, std::vector<std::string>{});
}

TEST_F(EffectConfTest, ThePrefixIsReadAtEveryCall) {
  // getSound joins prefix and file name at the call, so ice.mp3 of row 2 becomes other/ice.mp3
  // without a rebuild; the next build puts the usual prefix back.
  g_BASE_SOUND_PATH = "other/";
  EXPECT_EQ(table.getSound(2), "other/ice.mp3");
  table.build();
  EXPECT_EQ(g_BASE_SOUND_PATH, "sound/skillSounds/");
}

TEST_F(EffectConfTest, AFailedBuildPublishesNothingButSetsThePrefix) {
  // Emptied because SetUp's build has already set it: the value found after the throw can then
  // only come from the failing build.
  g_BASE_SOUND_PATH.clear();
  EXPECT_THROW(table.build(throwingAt(EffectConfTable::moduleRows(), 3)), std::runtime_error);
  EXPECT_EQ(g_BASE_SOUND_PATH, "sound/skillSounds/");
  // SetUp had filled this table, so the failed rebuild has also taken away the earlier rows.
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getEffectInfo(1), TableUnavailable);
  // Even a getter with a fall-back throws here, and it does so without logging, as the empty log
  // at the end confirms.
  EXPECT_THROW(table.getEffectDelay(5), TableUnavailable);

  // Without the fall-back row the table does not come up at all.
  const EffectConfTable::Row rows[] = {{.id = 2, .sound = "ice.mp3"}};
  EXPECT_THROW(table.build(rowsFrom<EffectConfTable::Row>(rows)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  // Row 2 was supplied and has a sound, yet it cannot be asked for, because the build as a whole
  // failed.
  EXPECT_THROW(table.getSound(2), TableUnavailable);
  EXPECT_EQ(services.logs, std::vector<std::string>{});
}

// Every effect id that the skills and statuses name is an effect of this table.
TEST_F(EffectConfTest, EveryEffectNamedElsewhereHasARow) {
  SkillsConfTable skills;
  StatusConfTable statuses;
  StatusEffectConfTable events;
  skills.build();
  statuses.build();
  events.build();
  std::set<int> named;
  for (const auto& [id, s] : skills.data()) {
    // The loop goes over pointers to the seven lists, so no list is copied. A further effect list
    // in the skill rows has to be added here, or its ids go unchecked.
    for (const auto* list : {&s->effect1, &s->effect1_1, &s->effect2, &s->effect3, &s->effect3_1,
                             &s->effect4, &s->effect4_1}) {
      named.insert(list->begin(), list->end());
    }
  }
  for (const auto& [id, s] : statuses.data()) {
    named.insert(s->effectid.begin(), s->effectid.end());
    named.insert(s->effectid_1.begin(), s->effectid_1.end());
  }
  for (const auto& [key, e] : events.data()) named.insert(e->effectid);
  // 0 is dropped before the lookups, as it counts here as naming no effect.
  named.erase(0);
  for (int id : named) EXPECT_NE(table.getEffectInfo(id), nullptr) << id;
  for (int id : {1, 2, 3, 4, 6, 7, 8, 9, 101, 102, 103, 104, 105, 106, 111919}) {
    EXPECT_NE(table.getEffectInfo(id), nullptr) << id;
  }
  // The map is ordered, so the entry before end() has the highest key; 111920 in the fall-back
  // test relies on it.
  EXPECT_EQ(std::prev(table.data().end())->first, 111919);  // the highest key
}

}  // namespace
}  // namespace cfg
