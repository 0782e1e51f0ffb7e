/*
 * Checks the formation table: the counter text for a pair of formations, the four lists behind
 * that relation, the row fields and the positions. The fixture's tests share one static table that
 * is built once and then only read. The failing rebuild uses a local table, so it cannot empty the
 * shared one for tests that run later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cfgtables/config/ZhenfaConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(ZhenfaConf.getInfo(a));
CFG_NUMBER_KEY(ZhenfaConf.getPos(a, 1));
CFG_OPTIONAL_NUMBER_KEY(ZhenfaConf.getPos(1, a));
CFG_OPTIONAL_NUMBER_KEY(ZhenfaConf.getKZInfo(a, 1));
CFG_OPTIONAL_NUMBER_KEY(ZhenfaConf.getKZInfo(1, a));

class ZhenfaConfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table.build(); }
  static ZhenfaConfTable table;
};
// A static member that is not inline needs this definition outside the class. The table gets its
// rows later, in SetUpTestSuite.
ZhenfaConfTable ZhenfaConfTest::table;

TEST_F(ZhenfaConfTest, CounterTexts) {
  // This text is both a real result and the fallback for a pair without a relation. A match alone
  // therefore does not prove that 1 counters 7; the reverse case, 7 against 1 with -5%, supports
  // it.
  const std::string_view restrains5 = "#green克制 +5%";
  const struct {
    std::optional<double> id, id2;
    std::string_view want;
  } cases[] = {
      {1, 7, restrains5},
      {1, 2, "#green克制 +10%"},
      {1, 4, "#coral被克制 -5%"},
      {1, 5, "#coral被克制 -10%"},
      {7, 1, "#coral被克制 -5%"},
      // No list holds id2, or formation id has no row, or an id is absent.
      {3, 3, restrains5},
      {9, 1, restrains5},
      {1, 9, restrains5},
      {1, 2.5, restrains5},
      {std::nullopt, 1, restrains5},
      {1, std::nullopt, restrains5},
  };
  for (const auto& c : cases) {
    const auto arg = [](std::optional<double> v) {
      return v ? std::optional<NumberArg>(*v) : std::nullopt;
    };
    EXPECT_EQ(table.getKZInfo(arg(c.id), arg(c.id2)), c.want)
        << c.id.value_or(-1) << " " << c.id2.value_or(-1);
  }
  EXPECT_EQ(table.getKZInfo(1), restrains5);
  EXPECT_EQ(table.getKZInfo(), restrains5);
}

// The relation is complete and mutual: of two formations exactly one list of each holds the
// other, kz1 of A holding B just when kz3 of B holds A, kz2 of A just when kz4 of B.
TEST_F(ZhenfaConfTest, TheCounterRelationIsCompleteAndMutual) {
  const auto text = [](int a, int b) { return std::string(table.getKZInfo(a, b)); };
  const auto holds = [](const List<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  for (int a = 1; a <= 8; ++a) {
    const auto* row = table.getInfo(a);
    ASSERT_NE(row, nullptr) << a;
    for (int b = 1; b <= 8; ++b) {
      // Each bool counts as 0 or 1, so the sum is the number of lists of a that hold b. A sum of 2
      // would mean that the pair has two relations at once.
      const int lists =
          holds(row->kz1, b) + holds(row->kz2, b) + holds(row->kz3, b) + holds(row->kz4, b);
      EXPECT_EQ(lists, a == b ? 0 : 1) << a << " " << b;
      const auto* other = table.getInfo(b);
      EXPECT_EQ(holds(row->kz1, b), holds(other->kz3, a)) << a << " " << b;
      EXPECT_EQ(holds(row->kz2, b), holds(other->kz4, a)) << a << " " << b;
    }
  }
  EXPECT_EQ(text(5, 8), "#green克制 +5%");
  EXPECT_EQ(text(8, 5), "#coral被克制 -5%");
}

TEST_F(ZhenfaConfTest, RowsAndPositions) {
  ASSERT_EQ(table.data().size(), 8u);
  std::set<std::string_view> weights;
  for (const auto& [id, row] : table.data()) {
    EXPECT_EQ(row->id, id);
    // Icons run from 900000 for id 1 to 900007 for id 8, and item ids from 900 to 907 in the same
    // way.
    EXPECT_EQ(row->icon, 900000 + id - 1);
    EXPECT_EQ(row->itemid, 900 + id - 1);
    EXPECT_EQ(row->bookexp, 100);
    EXPECT_EQ(row->sheepexp, 10);
    EXPECT_EQ(row->levelup, (std::vector<int>{4000, 12000, 30000, 60000}));
    EXPECT_EQ(row->pos.size(), 5u);
    weights.insert(row->weight);
  }
  // Eight rows giving eight different texts means that no weight occurs twice. The weights do not
  // follow the ids: formation 5 has weight "1".
  EXPECT_EQ(weights, (std::set<std::string_view>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(table.getInfo(1)->name, "鱼鳞阵");
  EXPECT_EQ(table.getInfo(5)->weight, "1");
  EXPECT_EQ(table.getInfo(8.0), table.data().at(8));

  // The index counts from 1 and each row has five positions, so 1 and 5 are the ends, while 0 and
  // 6 give no value. A fraction, an unknown formation and an absent index give none either.
  const struct {
    double id;
    std::optional<double> index;
    std::optional<int> want;
  } cases[] = {{1, 1, 9},
               {1, 5, 4},
               {8, 2, 9},
               {1, 6, std::nullopt},
               {1, 0, std::nullopt},
               {1, 1.5, std::nullopt},
               {9, 1, std::nullopt},
               {1, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    const auto index = c.index ? std::optional<NumberArg>(*c.index) : std::nullopt;
    EXPECT_EQ(table.getPos(c.id, index), c.want) << c.id << " " << c.index.value_or(-1);
  }
}

TEST(ZhenfaConf, AFailedBuildPublishesNothing) {
  ZhenfaConfTable table;
  // Builds successfully first, so that the empty data below can only come from the failed second
  // build.
  table.build();
  EXPECT_THROW(table.build(throwingAt(ZhenfaConfTable::moduleRows(), 8)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  // An unavailable table throws here and does not answer with the +5% fallback text.
  EXPECT_THROW(table.getKZInfo(1, 2), TableUnavailable);
}

}  // namespace
}  // namespace cfg
