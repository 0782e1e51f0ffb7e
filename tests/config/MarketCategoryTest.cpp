/*
 * Checks two market category trees and a flat item type table, first with their module rows and
 * then with fixture rows or builds that fail part way. Building a market table only stores its
 * rows; the first lookup or getData call places them in a tree of up to three levels. The helpers
 * walk that tree through children or compare lookups by name, while a recording service collects
 * log lines and tracebacks. Assertions about the state before placing must therefore come ahead of
 * the first lookup in a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ItemShiChangGSTypesConf.hpp"
#include "cfgtables/config/ItemShiChangTypesConf.hpp"
#include "cfgtables/config/SHItemTypesConf.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(ItemShiChangTypesConf.getDataByType(a));
CFG_OPTIONAL_NUMBER_KEY(ItemShiChangTypesConf.getDataByType(1, a));
CFG_OPTIONAL_NUMBER_KEY(ItemShiChangTypesConf.getDataByType(1, 1, a));
CFG_OPTIONAL_NUMBER_KEY(ItemShiChangGSTypesConf.getDataByType(a, 1));
CFG_NUMBER_OR_TEXT_KEY(SHItemTypesConf.getDataByItemType(a));

using Row = MarketCategoryRow;
using Opt = std::optional<NumberArg>;
constexpr std::nullopt_t none = std::nullopt;

// Node counts of a tree by level.
struct Levels {
  std::size_t first = 0, second = 0, third = 0;
  // Entries with key 0, which are counted in second and third as well.
  std::size_t secondAll = 0, thirdAll = 0;
  friend bool operator==(const Levels&, const Levels&) = default;
};
// Goes through getData, so calling it builds the tree if no lookup has done so yet. It also checks
// that third-level rows have no children, without stopping the count when one does.
Levels levels(const MarketCategoryTable& table) {
  Levels n;
  for (const auto& [f, first] : table.getData()) {
    ++n.first;
    for (const auto& [s, second] : table.children(*first)) {
      ++n.second;
      n.secondAll += s == 0;
      for (const auto& [t, third] : table.children(*second)) {
        ++n.third;
        n.thirdAll += t == 0;
        EXPECT_TRUE(table.children(*third).empty());
      }
    }
  }
  return n;
}

// Keeps the map's own iteration order, so comparing the result with a list checks the order as
// well as the keys.
std::vector<std::int64_t> keys(const MarketCategoryTree& map) {
  std::vector<std::int64_t> out;
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

// Both ends are included: range(0, 6) gives seven keys. A last below first gives an empty list.
std::vector<std::int64_t> range(std::int64_t first, std::int64_t last) {
  std::vector<std::int64_t> out;
  for (auto k = first; k <= last; ++k) out.push_back(k);
  return out;
}

class MarketTables : public ::testing::Test {
 protected:
  void SetUp() override {
    market.build();
    notice.build();
  }
  test::RecordingServices services;
  // Declared after services because it is constructed from it; members are destroyed in reverse
  // order, so the scope ends while services still exists.
  ScopedClientServices scope{services};
  ItemShiChangTypesConfTable market;
  ItemShiChangGSTypesConfTable notice;
};

TEST_F(MarketTables, EveryRowIsPlacedAndNothingIsLogged) {
  EXPECT_EQ(market.confData().size(), 528u);
  EXPECT_EQ(notice.confData().size(), 204u);
  // The first three counts add up to the number of rows, 16 + 169 + 343 = 528, so every row has a
  // node of its own. The notice table adds up likewise: 7 + 45 + 152 = 204.
  EXPECT_EQ(levels(market), (Levels{16, 169, 343, 16, 28}));
  EXPECT_EQ(levels(notice), (Levels{7, 45, 152, 6, 4}));
  // Read last, after both levels calls have built the trees, so a row reported while being placed
  // would show up here.
  EXPECT_EQ(services.logs, std::vector<std::string>{});
}

struct Lookup {
  // none leaves an argument out, which is not the same as 0, a real key: in the market table {1,
  // none, none} finds "装备" while {1, 0, none} finds its child "全部".
  Opt first, second, third;
  const char* name;  // nullptr: nothing
};

// Compares names only, not row addresses. The first case also builds the tree if the table has
// none yet.
void expectLookups(const MarketCategoryTable& table, std::initializer_list<Lookup> cases) {
  for (const Lookup& c : cases) {
    const Row* node = table.getDataByType(c.first, c.second, c.third);
    // Prints -99 for an argument left out, so that a failure message tells it apart from 0 and -1,
    // which the cases do pass.
    const auto where = ::testing::Message()
                       << table.tableName() << " (" << (c.first ? c.first->value() : -99) << ", "
                       << (c.second ? c.second->value() : -99) << ", "
                       << (c.third ? c.third->value() : -99) << ")";
    if (!c.name) {
      EXPECT_EQ(node, nullptr) << where;
    } else {
      EXPECT_NE(node, nullptr) << where;
      // EXPECT_NE does not leave the function, so this check keeps a null pointer from being read
      // and lets the remaining cases run.
      if (node) {
        EXPECT_EQ(node->typeName, c.name) << where;
      }
    }
  }
}

TEST_F(MarketTables, MarketLookups) {
  // Numbers match by value: 1.0, 1.0, 10.0 finds the row of 1, 1, 10, while 1.5 finds nothing.
  // Without a first number the result is null whatever follows, and so it is when a given number
  // has no entry at its level.
  expectLookups(market, {
                            {1, none, none, "装备"},
                            {1, 0, none, "全部"},
                            {1, 1, 1, "剑"},
                            {1, 1, none, "武器"},
                            {1, none, 1, "武器"},  // the third number applied at the
                                                   // second level
                            {1, 0, 1, nullptr},    // the first level's all entry has no children
                            {99, none, none, nullptr},
                            {99, 1, none, nullptr},
                            {1, 99, 1, nullptr},
                            {none, 1, none, nullptr},
                            {none, none, none, nullptr},
                            {1.5, none, none, nullptr},
                            {-1, none, none, nullptr},
                            {1, -1, none, nullptr},
                            {1.0, 1.0, 10.0, "卷轴"},
                            {13, 21, 6, "仙灵·云鹄术"},
                            {13, 1, 1, "青云·冰心诀"},
                            {10, 35, none, "青女令牌"},
                            {10, 33, none, "杨志令牌"},
                            {2, 15, none, "135级"},
                            {11, 2, none, "有"},
                            {11, 3, none, "你"},
                            {3, 1, none, "宝宝卡"},
                            {3, 3, 59, "冰封"},
                            {3, 3, 60, "追击"},
                            {3, 4, 7, "强力必杀"},
                            {3, 4, 59, "高级追击"},
                            {3, 10, 6, "心力属性丹"},
                            {6, 2, 1, "全能之书"},
                            {6, 3, 12, "辅助地煞秘籍"},
                            {16, 4, none, "鞋子"},
                        });
  EXPECT_EQ(keys(market.children(*market.getDataByType(1))), range(0, 6));
  EXPECT_EQ(keys(market.children(*market.getDataByType(13))), range(0, 21));
  EXPECT_EQ(keys(market.children(*market.getDataByType(10))), range(0, 35));
  // Equality with a range also rules out gaps: 3, 3 has 69 children with keys 0 to 68, and 3, 4
  // has 68.
  EXPECT_EQ(keys(market.children(*market.getDataByType(3, 3))), range(0, 68));
  EXPECT_EQ(keys(market.children(*market.getDataByType(3, 4))), range(0, 67));
  EXPECT_EQ(keys(market.getData()), range(1, 16));
}

TEST_F(MarketTables, NoticeMarketLookups) {
  // The notice tree has gaps where the market tree runs from 1 to 16, so a lookup that succeeds
  // there, such as 3, 1 or 3, 3, 60, can give null here.
  EXPECT_EQ(keys(notice.getData()), (std::vector<std::int64_t>{1, 2, 3, 10, 12, 15, 16}));
  expectLookups(notice, {
                            {10, 3, none, "上古的藏宝图"},
                            {10, 0, none, nullptr},
                            {3, 0, none, "全部"},
                            {3, 1, none, nullptr},
                            {3, 3, 59, "冰封"},
                            {3, 3, 60, nullptr},
                            {3, 3, 61, "坚韧领域"},
                            {3, 4, 59, "高级追击"},
                            {4, none, none, nullptr},
                            {9, none, none, nullptr},
                            {13, none, none, nullptr},
                            {4, 1, none, nullptr},
                        });
  EXPECT_EQ(keys(notice.children(*notice.getDataByType(10))), std::vector<std::int64_t>{3});
  EXPECT_EQ(keys(notice.children(*notice.getDataByType(3))),
            (std::vector<std::int64_t>{0, 3, 4, 7, 11, 12, 14}));
  std::vector<std::int64_t> starCards = range(0, 59);
  // Only 60 is missing between 0 and 62, which leaves 62 children.
  starCards.insert(starCards.end(), {61, 62});
  EXPECT_EQ(keys(notice.children(*notice.getDataByType(3, 3))), starCards);
  // secondIcon and weight can differ between the tables, as at 3, 0 and at 15, so the loop below
  // leaves both out of its comparison.
  EXPECT_EQ(notice.getDataByType(3, 0)->secondIcon, 7000);
  EXPECT_EQ(market.getDataByType(3, 0)->secondIcon, 103);
  EXPECT_EQ(notice.getDataByType(15)->weight, 6);
  EXPECT_EQ(market.getDataByType(15)->weight, 5);
  EXPECT_EQ(notice.getDataByType(16)->weight, 16);
  EXPECT_EQ(market.getDataByType(16)->weight, 16);
  // Every other field equals the market row of the same three numbers.
  for (const Row& row : notice.confData()) {
    // Looks through the market rows for the same three numbers and keeps the last match. The
    // ASSERT_NE after the scan ends the test before a null pointer could be read.
    const Row* same = nullptr;
    for (const Row& m : market.confData()) {
      if (m.firstType == row.firstType && m.secondType == row.secondType &&
          m.thirdType == row.thirdType) {
        same = &m;
      }
    }
    ASSERT_NE(same, nullptr) << row.typeName;
    EXPECT_EQ(row.typeName, same->typeName);
    EXPECT_EQ(row.thirdIcon, same->thirdIcon);
    EXPECT_EQ(row.lvTypeNames, same->lvTypeNames);
    EXPECT_EQ(row.lvTypeIdxs, same->lvTypeIdxs);
    // Compares addresses: equal contents are expected, but in separate row objects.
    EXPECT_NE(&row, same) << "the two tables share no row";
  }
}

TEST_F(MarketTables, IconsAndLevelFilters) {
  EXPECT_EQ(market.getDataByType(15, 0)->secondIcon, 8153);
  EXPECT_EQ(market.getDataByType(15, 1)->secondIcon, 190104);
  EXPECT_EQ(market.getDataByType(1, 0)->secondIcon, 101208);
  EXPECT_EQ(market.getDataByType(1, 2, 9)->thirdIcon, 109108);
  EXPECT_EQ(market.getDataByType(1, 2, 10)->thirdIcon, 112108);
  EXPECT_EQ(market.getDataByType(3, 3, 0)->thirdIcon, 7000);
  // The icon can't be worked out from the third number: 34 has 7034, but 54 has 7055, 59 has 7404
  // and 68 has 7064.
  EXPECT_EQ(market.getDataByType(3, 3, 34)->thirdIcon, 7034);
  EXPECT_EQ(market.getDataByType(3, 3, 54)->thirdIcon, 7055);
  EXPECT_EQ(market.getDataByType(3, 3, 59)->thirdIcon, 7404);
  EXPECT_EQ(market.getDataByType(3, 3, 68)->thirdIcon, 7064);
  EXPECT_EQ(market.getDataByType(3, 4, 58)->thirdIcon, 7408);
  EXPECT_EQ(market.getDataByType(3, 4, 67)->thirdIcon, 7264);
  EXPECT_EQ(market.getDataByType(6, 2, 2)->thirdIcon, 114);
  EXPECT_EQ(market.getDataByType(3, 9)->secondIcon, market.getDataByType(3, 10)->secondIcon);

  const Row* all = market.getDataByType(1, 0);
  ASSERT_EQ(all->lvTypeNames.size(), 12u);
  EXPECT_EQ(all->lvTypeNames.front(), "全部");
  EXPECT_EQ(all->lvTypeNames.back(), "130级");
  EXPECT_EQ(all->lvTypeIdxs.back(), 130);
  // Sorts the rows into three groups: a filter list ending in 130, a list with another end, and no
  // list. The groups cover the whole table, 27 + 5 + 496 = 528.
  std::size_t lv30 = 0, lv45 = 0, plain = 0;
  for (const Row& row : market.confData()) {
    if (row.lvTypeIdxs.empty()) {
      ++plain;
      // A row without level numbers still holds one empty name, so its two lists differ in length.
      // It has to be dealt with before the equal-length check below.
      EXPECT_EQ(row.lvTypeNames, std::vector<std::string_view>{""});
      continue;
    }
    ASSERT_EQ(row.lvTypeNames.size(), row.lvTypeIdxs.size());
    EXPECT_TRUE(row.firstType == 1 || row.firstType == 15) << row.typeName;
    (row.lvTypeIdxs.back() == 130 ? lv30 : lv45) += 1;
    // Starts at 1 because the first entry can be a name without a number, such as "全部". From there
    // on the name is built from the number: 130 goes with "130级".
    for (std::size_t i = 1; i < row.lvTypeIdxs.size(); ++i) {
      EXPECT_EQ(row.lvTypeNames[i], std::to_string(row.lvTypeIdxs[i]) + "级");
    }
  }
  EXPECT_EQ(lv30, 27u);
  EXPECT_EQ(lv45, 5u);
  EXPECT_EQ(plain, 496u);
}

TEST_F(MarketTables, TheTreeIsBuiltOnceFromTheStoredRows) {
  // These checks hold only until the first lookup or getData call, so they have to stay at the
  // top.
  EXPECT_FALSE(market.isParse());
  EXPECT_TRUE(market.data().empty());
  EXPECT_TRUE(market.children(market.confData()[0]).empty());
  // A reference, not a copy. After the first lookup data() gives another map, while this one must
  // still exist and be empty, so the table has to keep it alive.
  const MarketCategoryTree& loadTime = market.data();
  EXPECT_EQ(market.getDataByType(), nullptr);  // builds the tree all the same
  EXPECT_TRUE(market.isParse());
  EXPECT_TRUE(loadTime.empty()) << "the load-time map is replaced, not filled";
  // The tree points at the stored rows themselves; placing a row does not copy it.
  EXPECT_EQ(&market.confData()[0], market.getDataByType(1));
  EXPECT_EQ(keys(market.children(market.confData()[0])), range(0, 6));
  EXPECT_EQ(&market.getData(), &market.data());
  EXPECT_EQ(market.getData().size(), 16u);
  // The other table is not built by this one's lookups, and the other way round.
  EXPECT_FALSE(notice.isParse());
  EXPECT_EQ(notice.getData().size(), 7u);
  // Children are found by the row object, not by its numbers: the market has a category 1 with
  // children, yet the notice table's own row for 1 gives none.
  EXPECT_TRUE(market.children(*notice.getDataByType(1)).empty()) << "not a row of the market";
  ItemShiChangTypesConfTable other;
  other.build();
  // Called for its effect alone: notice looks up again while other, a table of the market's type,
  // must stay without a tree.
  notice.getDataByType(1);
  EXPECT_FALSE(other.isParse());
  // Two market tables point at the same module rows; each keeps its own tree.
  EXPECT_EQ(&other.confData()[0], &market.confData()[0]);
  // The row is shared with market, whose tree is already built, and still has no children here.
  // Links between rows therefore belong to each table and are not stored in the shared rows.
  EXPECT_TRUE(other.children(other.confData()[0]).empty());
  EXPECT_EQ(keys(other.children(*other.getDataByType(1))), range(0, 6));
}

TEST_F(MarketTables, ARebuildGivesTheSameTreeOfTheSameRows) {
  const Row* sword = market.getDataByType(1, 1, 1);
  // Held across the rebuild to show that parstConfData leaves the earlier map intact for callers
  // that still refer to it.
  const MarketCategoryTree& first = market.getData();
  market.parstConfData();
  EXPECT_EQ(market.getDataByType(1, 1, 1), sword);
  EXPECT_EQ(levels(market), (Levels{16, 169, 343, 16, 28}));
  EXPECT_EQ(first.size(), 16u) << "a tree handed out stays valid";
  EXPECT_EQ(services.logs, std::vector<std::string>{});
}

// Fixture trees for the slot rule.
Row category(Text name, int f, int s, int t) {
  return Row{.typeName = name, .firstType = f, .secondType = s, .thirdType = t};
}

class FixtureTree : public ::testing::Test {
 protected:
  test::RecordingServices services;
  ScopedClientServices scope{services};
  ItemShiChangTypesConfTable table;
};

TEST_F(FixtureTree, TheFirstRowTakesTheSlotAndOnlyAFullTripleIsLogged) {
  // A row takes the first free slot on the path of its numbers. 1, 1, 1 comes first and finds key
  // 1 free at the first level, so it stays there. 1, 1, -1 finds that taken and gets key 1 beneath
  // it. 1, 1, 2 finds both taken and gets third-level key 2. The last row finds all three taken.
  // Row order therefore decides the shape of the tree.
  const std::vector<Row> rows = {
      category("剑", 1, 1, 1),       // before its parents: takes the first-level slot
      category("装备", 1, -1, -1),   // repeated first-level row: dropped silently
      category("无主", -1, 1, 1),    // no first level: skipped silently
      category("武器", 1, 1, -1),    // second level under the sword row
      category("武器二", 1, 1, -1),  // repeated second-level row: dropped silently
      category("全部", 1, 0, 0),     // lands at the second level, key 0
      category("杖", 1, 1, 2),
      category("杖二", 1, 1, 2),  // all three slots taken: one log line
  };
  table.build(rowsFrom<Row>(rows));
  // 1, 0, 0 gives null because the row with those numbers sits at the second level and has no
  // children, although 1, 0 finds it.
  expectLookups(table, {{1, none, none, "剑"},
                        {1, 1, none, "武器"},
                        {1, 0, none, "全部"},
                        {1, 1, 2, "杖"},
                        {1, 0, 0, nullptr},
                        {-1, none, none, nullptr}});
  EXPECT_EQ(table.getDataByType(1), &table.confData()[0]);
  EXPECT_EQ(keys(table.getData()), std::vector<std::int64_t>{1});
  ASSERT_EQ(services.logs.size(), 1u);
  EXPECT_EQ(services.logs[0],
            "配置错误 {typeName=杖二, weight=0, firstType=1, secondType=1, thirdType=2, "
            "firstIcon=0, secondIcon=0, thirdIcon=0, lvTypeNames={}, lvTypeIdxs={}}");

  // A rebuild places the rows the same way, in new maps, without a log line.
  services.logs.clear();
  table.parstConfData();
  // Index 6 is "杖", the first row with this triple; the repeat at index 7 loses its place in the
  // rebuild too.
  EXPECT_EQ(table.getDataByType(1, 1, 2), &table.confData()[6]);
  EXPECT_EQ(keys(table.children(*table.getDataByType(1))), (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(services.logs, std::vector<std::string>{}) << "reported by the first build only";
}

TEST_F(FixtureTree, AFailedBuildKeepsTheRowsAppendedAndNoLookups) {
  // The source throws at the eleventh row, so ten are already stored. confData still shows them,
  // but lookups and getData throw because the build did not finish, and those calls build no tree
  // either.
  guardedBuild("ItemShiChangTypesConf",
               [&] { table.build(throwingAt(ItemShiChangTypesConfTable::moduleRows(), 11)); });
  EXPECT_EQ(services.tracebacks.size(), 1u);
  EXPECT_FALSE(table.built());
  EXPECT_EQ(table.confData().size(), 10u);
  EXPECT_THROW(table.getDataByType(1), TableUnavailable);
  EXPECT_THROW(table.getData(), TableUnavailable);
  EXPECT_FALSE(table.isParse());
}

TEST(SHItemTypesConf, RowsByItemType) {
  SHItemTypesConfTable table;
  table.build();
  ASSERT_NE(table.getDataByItemType(3), nullptr);
  EXPECT_EQ(table.getDataByItemType(3)->typeName, "阵法书");
  EXPECT_EQ(table.getDataByItemType(3)->subTypes.size(), 8u);
  EXPECT_EQ(table.getDataByItemType(6)->subtypeNames, std::vector<std::string_view>{"萌宠食物"});
  // The keys run from 1 to 6, so 0 and 7 lie just outside; a missing argument and a fraction also
  // give null instead of throwing.
  for (const Opt& missing : {Opt(0), Opt(7), Opt(), Opt(2.5)}) {
    EXPECT_EQ(table.getDataByItemType(missing), nullptr);
  }
  // Text is accepted as an argument but not converted: "1" does not find the row of number 1.
  EXPECT_EQ(table.getDataByItemType("1"), nullptr);

  std::vector<std::int64_t> order;
  for (const auto& [type, row] : table.getTbData()) {
    order.push_back(type);
    EXPECT_EQ(row, table.getDataByItemType(static_cast<double>(type)));
    ASSERT_EQ(row->subTypes.size(), row->subtypeNames.size());
    for (std::size_t i = 0; i < row->subTypes.size(); ++i) {
      // Subtypes are numbered from 1 without gaps, so type 3, with eight of them, holds 1 to 8,
      // each beside its name at the same position.
      EXPECT_EQ(row->subTypes[i], static_cast<int>(i) + 1);
    }
  }
  EXPECT_EQ(order, range(1, 6));
  EXPECT_EQ(&table.getTbData(), &table.data());
}

TEST(SHItemTypesConf, AFailedBuildKeepsTheRowsStored) {
  test::RecordingServices services;
  ScopedClientServices scope(services);
  SHItemTypesConfTable table;
  guardedBuild("SHItemTypesConf",
               [&] { table.build(throwingAt(SHItemTypesConfTable::moduleRows(), 5)); });
  EXPECT_EQ(services.tracebacks.size(), 1u);
  // The four rows ahead of the failing fifth stay readable through data(), while a lookup throws
  // even for type 1, which a complete build would find.
  EXPECT_EQ(table.data().size(), 4u);
  EXPECT_THROW(table.getDataByItemType(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
