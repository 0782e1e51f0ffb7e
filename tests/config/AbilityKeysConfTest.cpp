/*
 * Checks the attribute tables: the formatting of values, the rates per job, and the lookups by
 * code and by position. The fixture builds the three shared tables once, and its tests only read
 * them, so their order does not matter. Tooltips are checked against the attribute rows they
 * repeat, with the deviations listed by code. The last test builds a table of its own from two
 * supplied rows to show how a number becomes a text key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {
namespace {

class AttributeTables : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture; the lookups below need the tables to be built.
  static void SetUpTestSuite() {
    AbilityKeysConf.build();
    AbilityFightKeys.build();
    PetAttrTipsConf.build();
  }
};

// Gives the text alternative of the variant, so an expected "12%" can never equal a plain number
// 12.
NumberOrText text(const char* s) { return std::string(s); }

// Two kinds of formatting appear. A percentage attribute is divided by ten and gets a "%", so 125
// becomes "12.5%" and 120 becomes "12%" without a trailing zero. Index 9 rounds up to a whole
// number instead: 10.2 becomes 11 and -2.5 becomes -2. The result is text in the first case and a
// number in the second.
TEST_F(AttributeTables, ValueFormatting) {
  struct Case {
    NumberOrText got, want;
  } cases[] = {
      {AbilityKeysConf.changeDataByKey("ZLV", 125), text("12.5%")},
      {AbilityKeysConf.changeDataByIndex(16, 125), text("12.5%")},
      {AbilityKeysConf.changeDataByIndex(16, 120), text("12%")},
      {AbilityKeysConf.changeDataByKey("ZLV", -30), text("-3%")},
      {AbilityKeysConf.changeDataByKey("ZLV", 1), text("0.1%")},
      {AbilityKeysConf.changeDataByKey("GJ", 10.4), 10.4},
      {AbilityKeysConf.changeDataByIndex(9, 10.4), 11.0},
      {AbilityKeysConf.changeDataByIndex(9, 10.2), 11.0},
      {AbilityKeysConf.changeDataByIndex(9, -2.5), -2.0},
      {AbilityKeysConf.changeDataByIndex(9, 7), 7.0},
      // Unknown code, index out of range, fraction or absent: the value comes back unchanged.
      {AbilityKeysConf.changeDataByKey("XYZ", 7), 7.0},
      {AbilityKeysConf.changeDataByKey("zlv", 125), 125.0},
      {AbilityKeysConf.changeDataByIndex(31, 7), 7.0},
      {AbilityKeysConf.changeDataByIndex(-1, 7.5), 7.5},
      {AbilityKeysConf.changeDataByIndex(16.5, 7), 7.0},
      {AbilityKeysConf.changeDataByIndex(std::nullopt, 7), 7.0},
      {AbilityFightKeys.changeDataByIndex(1, 55), text("5.5%")},
      {AbilityFightKeys.changeDataByIndex(17, 100), text("10%")},
      {AbilityFightKeys.changeDataByIndex(0, 55), 55.0},
      {AbilityFightKeys.changeDataByIndex(18, 55), 55.0},
      {AbilityFightKeys.changeDataByIndex(std::nullopt, 55), 55.0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The position identifies the failing case, since all of them share this line.
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
}

// Jobs are counted from 1, and whatever finds no rate gives the neutral rate 1: job 0, job 21 in a
// list of 20, a fractional job, an unknown code or an absent index. "LI" has nine rates, so job 15
// falls back to 1 there, while index 12 has twenty and gives its own 1.5.
TEST_F(AttributeTables, JobRates) {
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MHP", 3), 0.75);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MHP", 4), 0.75);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MHP", 20), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MHP", 21), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MHP", 0), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MZ", 9.0), 1.18);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("MZ", 9.5), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("FS", 1), 1.8);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("LI", 15), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByKey("XYZ", 1), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByIndex(6, 1), 1.15);
  EXPECT_EQ(AbilityKeysConf.getJobRateByIndex(12, 15), 1.5);
  EXPECT_EQ(AbilityKeysConf.getJobRateByIndex(31, 1), 1);
  EXPECT_EQ(AbilityKeysConf.getJobRateByIndex(std::nullopt, 1), 1);
  // List lengths: 20 for HP, MHP, MJN and GJ to SB, 18 for JN, 9 for the rest.
  for (const auto* row : AbilityKeysConf.getTbData()) {
    // The expected length depends on the row's position: for example index 7 has 18 rates, index 8
    // has 20 and index 16 has 9.
    const std::size_t want =
        (row->index == 5 || row->index == 6 || (row->index >= 8 && row->index <= 15)) ? 20
        : row->index == 7                                                             ? 18
                                                                                      : 9;
    EXPECT_EQ(row->jobRate.size(), want) << row->key;
  }
}

TEST_F(AttributeTables, LookupsByCodeAndIndex) {
  const auto& list = AbilityKeysConf.getTbData();
  ASSERT_EQ(list.size(), 31u);
  // Each call returns the same list, not a fresh copy, so references to it can be compared by
  // address.
  EXPECT_EQ(&list, &AbilityKeysConf.getTbData());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->index, static_cast<int>(i));
    EXPECT_EQ(AbilityKeysConf.getDataById(list[i]->key), list[i]);  // one record, two containers
    // Compares two truths: unit 1 and scale 10 must occur together or not at all. These are the
    // rows shown as tenths of a percent.
    EXPECT_EQ(list[i]->unit == 1, list[i]->scale == 10) << list[i]->key;
  }
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(0)->key, "LI");
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(30.0)->key, "ZLXG");
  // Positions run from 0 to 30, so 31 is the first one outside. Fractions, NaN and an absent index
  // give a null pointer too, and leaving the argument out counts as absent.
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(31), nullptr);
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(0.5), nullptr);
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(std::nan("")), nullptr);
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(std::nullopt), nullptr);
  EXPECT_EQ(AbilityKeysConf.getTbDataByIndex(), nullptr);
  EXPECT_EQ(AbilityKeysConf.getDataById("MHP")->name, "生命值");
  EXPECT_EQ(AbilityKeysConf.getDataById("WHJL")->desc, "");
  EXPECT_EQ(AbilityKeysConf.data().size(), 31u);

  EXPECT_EQ(AbilityFightKeys.data().size(), 17u);
  EXPECT_EQ(AbilityFightKeys.getDataById(17.0)->name, "固定伤害修正");
  EXPECT_EQ(AbilityFightKeys.getDataById(17.5), nullptr);
}

// Tooltips are found by attribute code. "ql" is a key of its own without an attribute row, "ZLIAO"
// has no tooltip, and the number 5 finds nothing because no key reads "5".
TEST_F(AttributeTables, PetTooltips) {
  EXPECT_EQ(PetAttrTipsConf.data().size(), 31u);
  EXPECT_EQ(PetAttrTipsConf.getTips("MHP")->title, "最大生命值");
  EXPECT_EQ(PetAttrTipsConf.getTips("MHP")->info, AbilityKeysConf.getDataById("MHP")->desc);
  EXPECT_EQ(PetAttrTipsConf.getTips("ZLIAO"), nullptr);
  EXPECT_EQ(PetAttrTipsConf.getTips("ql")->title, "潜力");
  EXPECT_EQ(PetAttrTipsConf.getTips("ZLXG")->info, "被治疗时、吸血时、回复生命时的效果提高");
  EXPECT_EQ(PetAttrTipsConf.getTips("LQ")->info,
            "影响到战斗中的行动顺序，灵巧度越高越有可能先出手，同时影响重击概率");
  EXPECT_EQ(PetAttrTipsConf.getTips(5), nullptr);
  // Every tooltip other than the listed exceptions repeats its attribute's name and description.
  for (const auto& [key, tip] : PetAttrTipsConf.data()) {
    const auto* attr = AbilityKeysConf.getDataById(key);
    // This skip must come before the assertion below, which would otherwise stop the test at the
    // key without an attribute.
    if (key == "ql") continue;
    ASSERT_NE(attr, nullptr) << key;
    // Titles and descriptions have separate exceptions: "MHP" has its own title but still shares
    // its description, while "LQ" does the reverse.
    if (key != "MHP" && key != "MJN") {
      EXPECT_EQ(tip->title, attr->name) << key;
    }
    if (key != "LQ" && key != "MZ" && key != "ZLXG") {
      EXPECT_EQ(tip->info, attr->desc) << key;
    }
  }
}

// Both 5 and 5.0 are looked up as "5". Unlike a whole-number key, 1.5 can also match here, because
// its decimal text is itself a possible key.
TEST(PetAttrTipsConfFixture, NumberKeyIsLookedUpAsItsDecimalText) {
  PetAttrTipsConfTable table;
  const std::vector<PetAttrTipsConfTable::Row> rows = {{"5", "five", ""}, {"1.5", "x", ""}};
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getTips(5)->title, "five");
  EXPECT_EQ(table.getTips(5.0)->title, "five");
  EXPECT_EQ(table.getTips(1.5)->title, "x");
}

}  // namespace
}  // namespace cfg
