/*
 * Checks the formation effects: rows by number, the lists by formation and position, and the flags
 * written along with those lists. The first lookup by position fills a cache inside the table, so
 * a table has a state before and after it, and a new build returns it to the first. The rows
 * themselves are shared between tables built from the module, while cache and flags belong to one
 * table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cfgtables/config/ZhenFaEffectConf.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(ZhenFaEffectConf.getInfo(a));
CFG_OPTIONAL_NUMBER_KEY(ZhenFaEffectConf.getInfoByPos(a, 1));
CFG_OPTIONAL_NUMBER_KEY(ZhenFaEffectConf.getInfoByPos(1, a));

using Row = ZhenFaEffectConfTable::Row;
using RowList = ZhenFaEffectConfTable::RowList;

class ZhenFaEffectConfTest : public ::testing::Test {
 protected:
  // Each test gets a newly built table. With a shared one, the check that a flag is still absent
  // would depend on which test ran first.
  void SetUp() override { table.build(); }
  // The row numbers of a list.
  std::vector<int> numbers(const RowList* list) const {
    std::vector<int> out;
    // A null list gives the same empty result as an empty one, so the caller checks for null
    // separately.
    if (!list) return out;
    for (const Row* row : *list) {
      for (int n = 1; n <= 25; ++n) {
        // Rows are recognised by address. A pointer that is not one of the table's 25 rows adds no
        // number, and the comparison with the expected list then fails.
        if (table.getInfo(n) == row) out.push_back(n);
      }
    }
    return out;
  }
  ZhenFaEffectConfTable table;
};

TEST_F(ZhenFaEffectConfTest, ListsByFormationAndPositionPlusRowsFirst) {
  // The expected numbers are in list order: formation 3 at position 3 gives 7 before 6, because
  // the "+" row goes first whatever the row order. An empty expectation stands for a null result,
  // not for an empty list.
  const struct {
    std::optional<double> id, pos;
    std::vector<int> want;
  } cases[] = {
      {2, 2, {4, 5}},   {2, 4, {4, 5}}, {3, 3, {7, 6}},        {3, 5, {10, 11}},
      {8, 5, {24, 25}}, {1, 4, {1}},    {5, 1, {16, 17}},      {1, 6, {}},
      {9, 1, {}},       {1, 1.5, {}},   {std::nullopt, 1, {}}, {1, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto arg = [](std::optional<double> v) {
      return v ? std::optional<NumberArg>(*v) : std::nullopt;
    };
    const RowList* list = table.getInfoByPos(arg(c.id), arg(c.pos));
    EXPECT_EQ(list == nullptr, c.want.empty());
    EXPECT_EQ(numbers(list), c.want) << c.id.value_or(-1) << " " << c.pos.value_or(-1);
  }
  EXPECT_EQ(table.getInfoByPos(1), nullptr);
  EXPECT_EQ(table.getInfoByPos(), nullptr);
  // 40 keys, each with one or two rows, a pair being one "+" and one "-" row.
  int keys = 0;
  // The 25 rows can cover 40 keys because one row may serve several positions, as rows 4 and 5 do
  // for positions 2 and 4 of formation 2.
  for (int id = 1; id <= 8; ++id) {
    for (int pos = 1; pos <= 5; ++pos) {
      const RowList* list = table.getInfoByPos(id, pos);
      ASSERT_NE(list, nullptr) << id << " " << pos;
      ++keys;
      ASSERT_LE(list->size(), 2u);
      if (list->size() == 2) {
        EXPECT_EQ(list->front()->flag, "+");
        EXPECT_EQ(list->back()->flag, "-");
      }
    }
  }
  EXPECT_EQ(keys, 40);
}

TEST_F(ZhenFaEffectConfTest, TheCacheIsBuiltOnceAndWritesAddflag) {
  // Must come before any lookup by position on this table, since that lookup writes the flags.
  EXPECT_EQ(table.addflag(*table.getInfo(5)), std::nullopt);
  const RowList* first = table.getInfoByPos(2, 2);
  EXPECT_EQ(table.addflag(*table.getInfo(5)), 0);
  EXPECT_EQ(table.getInfoByPos(2, 2), first);  // the cached list itself
  EXPECT_EQ(table.getInfoByPos(2.0, 2.0), first);
  for (int n = 1; n <= 25; ++n) {
    const Row* row = table.getInfo(n);
    EXPECT_EQ(table.addflag(*row), row->flag == "-" ? 0 : 1) << n;
  }
  // Another table on the same module rows has a cache and flags of its own.
  ZhenFaEffectConfTable other;
  other.build();
  // Both tables point at the same row, so the missing flag on the next line shows that flags are
  // not stored in the row.
  EXPECT_EQ(other.getInfo(5), table.getInfo(5));
  EXPECT_EQ(other.addflag(*other.getInfo(5)), std::nullopt);
  // A new build starts without the cache and its flags.
  table.build();
  EXPECT_EQ(table.addflag(*table.getInfo(5)), std::nullopt);

  // A row without a flag counts as "+".
  ZhenFaEffectConfTable fixture;
  static const Row rows[] = {{.id = 1, .pos = cfg::list<1>, .flag = "-"},
                             {.id = 1, .pos = cfg::list<1>}};
  fixture.build(rowsFrom<Row>(rows));
  const RowList* list = fixture.getInfoByPos(1, 1);
  ASSERT_NE(list, nullptr);
  // Row 2 was supplied second but leads the list.
  EXPECT_EQ(*list, (RowList{fixture.getInfo(2), fixture.getInfo(1)}));
  EXPECT_EQ(fixture.addflag(*fixture.getInfo(2)), 1);
}

// Every value list follows one rule: with base B, B, B + 1, B + 2, B + 3.5 and B + 5 percent.
TEST_F(ZhenFaEffectConfTest, RowsAndTheirValues) {
  ASSERT_EQ(table.data().size(), 25u);
  const int bases[] = {10, 20, 10, 5,  10, 10, 10, 5,  10, 10, 10, 15, 10,
                       10, 10, 15, 10, 10, 10, 15, 15, 15, 10, 25, 25};
  for (int n = 1; n <= 25; ++n) {
    const Row* row = table.getInfo(n);
    ASSERT_NE(row, nullptr) << n;
    ASSERT_EQ(row->value.size(), 5u) << n;
    const double steps[] = {0, 1, 2, 3.5, 5};
    for (std::size_t i = 0; i < 5; ++i) {
      // Row numbers start at 1, hence n - 1. Row 2 has base 20 and gives 20%, 21%, 22%, 23.5% and
      // 25%.
      EXPECT_EQ(row->value[i], decimalText(bases[n - 1] + steps[i]) + "%") << n << " " << i;
    }
  }
  EXPECT_EQ(table.getInfo(14)->desc, "封印抵抗");
  EXPECT_EQ(table.getInfo(24)->desc, "魔伤加成");
  EXPECT_EQ(table.getInfo(26), nullptr);
  EXPECT_EQ(table.getInfo(0), nullptr);
}

TEST_F(ZhenFaEffectConfTest, AFailedBuildPublishesNothing) {
  // SetUp has already built this table, so the empty data afterwards shows that a failed rebuild
  // also drops the rows held before.
  EXPECT_THROW(table.build(throwingAt(ZhenFaEffectConfTable::moduleRows(), 25)),
               std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  // Without a published build the lookup throws, whereas a key without a row gives null.
  EXPECT_THROW(table.getInfoByPos(1, 1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
