#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/VipConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.checkLvl(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getDataById(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getVipInfo(a, 10));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getVipInfo(11, a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getVipInfo(a, "10"));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getVipInfo("11", a));
CFG_OPTIONAL_NUMBER_KEY(cfg::VipConf.getVipInfo(11, a));
CFG_OPTIONAL_NUMBER_KEY(cfg::VipConf.getVipInfo("11", a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getSweepUse(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getSweepByOneUse(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getBuyPower(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getBuyCopper(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getBuySkillCountUse(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getBuyArenaCountUse(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getEliteReset(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getShop2Open(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getShop3Open(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getBox(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getSkillCeil(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getReel(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::VipConf.getFaction(a));

using Row = VipConfTable::Row;

// A table built while the client's g_MAX_VIP is `maxVip`.
struct BuiltVip {
  explicit BuiltVip(std::optional<double> maxVip) {
    test::RecordingServices services;
    services.maxVip = maxVip;
    ScopedClientServices scope(services);
    table.build();
  }
  VipConfTable table;
};

TEST(VipConf, ModuleRowsAreLevelsZeroToFifteenKeyedByTheirFirstValue) {
  const BuiltVip vip(15);
  const VipConfTable& t = vip.table;
  ASSERT_EQ(t.data().size(), 16u);
  std::int64_t level = 0;
  for (const auto& [key, row] : t.data()) {
    EXPECT_EQ(key, level++);
    EXPECT_EQ(row->values[VipConfTable::VIP_LEVEL - 1], key);
    EXPECT_EQ(t.getDataById(static_cast<double>(key)), row);
  }
  EXPECT_EQ(t.getDataById(3)->values[VipConfTable::VIP_COPPER - 1], 30);
  EXPECT_EQ(t.getDataById(3.0), t.getDataById(3));
  EXPECT_EQ(t.getDataById("3"), nullptr);  // neither converted
  EXPECT_EQ(t.getDataById(-1), nullptr);   // nor clamped
  EXPECT_EQ(t.getDataById(16), nullptr);
  EXPECT_EQ(t.getDataById(3.5), nullptr);
}

TEST(VipConf, EveryColumnGetterClampsItsLevel) {
  const BuiltVip vip(15);
  const VipConfTable& t = vip.table;
  const double nan = std::nan("");
  struct Case {
    const char* call;
    std::optional<int> got, want;
  } cases[] = {
      {"getSweepUse(0)", t.getSweepUse(0), 0},
      {"getSweepUse(\"4\")", t.getSweepUse("4"), 1},
      {"getSweepUse(20)", t.getSweepUse(20), 1},
      {"getSweepByOneUse(3)", t.getSweepByOneUse(3), 0},
      {"getSweepByOneUse(4)", t.getSweepByOneUse(4), 1},
      {"getBuyPower(-3)", t.getBuyPower(-3), 1},
      {"getBuyPower(15)", t.getBuyPower(15), 16},
      {"getBuyCopper(-3)", t.getBuyCopper(-3), 1},
      {"getBuyCopper(11)", t.getBuyCopper(11), 120},
      {"getBuyCopper(99)", t.getBuyCopper(99), 300},
      {"getBuyCopper(\" 12 \")", t.getBuyCopper(" 12 "), 150},
      {"getBuySkillCountUse(1)", t.getBuySkillCountUse(1), 0},
      {"getBuySkillCountUse(2)", t.getBuySkillCountUse(2), 1},
      {"getBuyArenaCountUse(2)", t.getBuyArenaCountUse(2), 0},
      {"getBuyArenaCountUse(3)", t.getBuyArenaCountUse(3), 1},
      {"getBuyArenaCountUse(15)", t.getBuyArenaCountUse(15), 13},
      {"getEliteReset(1)", t.getEliteReset(1), 0},
      {"getEliteReset(\"10\")", t.getEliteReset("10"), 9},
      {"getShop2Open(8)", t.getShop2Open(8), 0},
      {"getShop2Open(9)", t.getShop2Open(9), 1},
      {"getShop3Open(10)", t.getShop3Open(10), 0},
      {"getShop3Open(11)", t.getShop3Open(11), 1},
      {"getBox(10)", t.getBox(10), 0},
      {"getBox(11)", t.getBox(11), 1},
      {"getSkillCeil(4)", t.getSkillCeil(4), 0},
      {"getSkillCeil(5)", t.getSkillCeil(5), 1},
      {"getReel(0)", t.getReel(0), 0},
      {"getReel(1)", t.getReel(1), 20},
      {"getReel(15)", t.getReel(15), 160},
      {"getFaction(0)", t.getFaction(0), 0},
      {"getFaction(1.0)", t.getFaction(1.0), 1},
      // A level that names no row after clamping, or a text that is no number: nothing.
      {"getBuyCopper(2.5)", t.getBuyCopper(2.5), std::nullopt},
      {"getBuyCopper(\"2.5\")", t.getBuyCopper("2.5"), std::nullopt},
      {"getBuyCopper(NaN)", t.getBuyCopper(nan), std::nullopt},
      {"getBuyCopper(\"abc\")", t.getBuyCopper("abc"), std::nullopt},
      {"getFaction(\"\")", t.getFaction(""), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(VipConf, CheckLvlClampsWithoutRoundingAndGetVipInfoConvertsThePosition) {
  const BuiltVip vip(15);
  const VipConfTable& t = vip.table;
  EXPECT_EQ(t.max(), 15);
  EXPECT_EQ(t.checkLvl(-3), 0);
  EXPECT_EQ(t.checkLvl(7.5), 7.5);
  EXPECT_EQ(t.checkLvl(99), 15);
  EXPECT_EQ(t.checkLvl("12"), 12);
  EXPECT_EQ(t.checkLvl("-0.5"), 0);
  EXPECT_EQ(t.checkLvl("x"), std::nullopt);

  struct Case {
    const char* call;
    std::optional<int> got, want;
  } cases[] = {
      {"(11, \"10\")", t.getVipInfo(11, "10"), 1},
      {"(10, 10)", t.getVipInfo(10, 10), 0},
      {"(\"11\", \"1\")", t.getVipInfo("11", "1"), 11},
      {"(\"99\", 14)", t.getVipInfo("99", 14), 1},
      {"(-1, 5.0)", t.getVipInfo(-1, 5.0), 1},
      {"(11, 15)", t.getVipInfo(11, 15), std::nullopt},
      {"(11, 0)", t.getVipInfo(11, 0), std::nullopt},
      {"(11, 10.5)", t.getVipInfo(11, 10.5), std::nullopt},
      {"(11, \"x\")", t.getVipInfo(11, "x"), std::nullopt},
      {"(\"x\", 1)", t.getVipInfo("x", 1), std::nullopt},
      // No position gives nothing, never the level's first value.
      {"(11)", t.getVipInfo(11), std::nullopt},
      {"(\"11\")", t.getVipInfo("11"), std::nullopt},
      {"(11, nullopt)", t.getVipInfo(11, std::nullopt), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(VipConf, MaxIsReadFromTheClientOnceByTheBuild) {
  // Above 15 the clamped level names no row.
  const BuiltVip wide(20);
  EXPECT_EQ(wide.table.getBuyCopper(99), std::nullopt);
  EXPECT_EQ(wide.table.getBuyCopper(15), 300);

  const BuiltVip narrow(10);
  EXPECT_EQ(narrow.table.getBuyCopper(99), 100);
  EXPECT_EQ(narrow.table.checkLvl(12), 10);
  {
    // A later change of the client's value does not reach a built table.
    test::RecordingServices later;
    later.maxVip = 15;
    ScopedClientServices scope(later);
    EXPECT_EQ(narrow.table.getBuyCopper(99), 100);
  }

  // Without a g_MAX_VIP, levels clamp into the rows.
  const BuiltVip unset(std::nullopt);
  EXPECT_EQ(unset.table.max(), 15);
  EXPECT_EQ(unset.table.getBuyCopper(99), 300);
}

TEST(VipConf, AFailedBuildPublishesNoRowAndNoOperation) {
  test::RecordingServices services;
  services.maxVip = 15;
  ScopedClientServices scope(services);
  VipConfTable t;
  EXPECT_THROW(t.getBuyCopper(1), TableUnavailable);
  EXPECT_FALSE(
      guardedBuild("VipConf", [&] { t.build(throwingAt(VipConfTable::moduleRows(), 3)); }));
  EXPECT_EQ(t.data().size(), 0u);
  EXPECT_THROW(t.getVipInfo(1, 1), TableUnavailable);
  EXPECT_EQ(services.tracebacks.size(), 1u);
}

}  // namespace
}  // namespace cfg
