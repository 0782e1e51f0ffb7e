#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/EquipMaterialsConf.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/Text.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

// A row as the tables write them.
struct Row {
  int id = 0;
  Text name = {};
  List<int> items = {};
  List<Text> names = {};
};

// What compiles as a row: each check is a template so that a form that does not compile reads as
// false instead of stopping the build. `R` is always Row.
template <class R>
constexpr bool literalRow = requires {
  R{.id = 1, .name = "甲", .items = list<7, 8>};
};
template <class R>
constexpr bool literalTexts = requires {
  R{.names = texts<"甲", "乙">};
};
// The fixture form that views elements of a temporary: `{{7, 8}}` lives only as long as the
// full-expression, and the vector keeps rows that would view it.
template <class R>
constexpr bool braceListInVector = requires {
  std::vector<R>{{.id = 1, .items = {{7, 8}}}};
};
template <class R>
constexpr bool braceList = requires {
  R{.items = {{7, 8}}};
};
// Values known only at run time, which a view cannot hold past the call that made it.
template <class R>
constexpr bool runTimeList = requires(int a, int b) {
  R{.items = {{a, b}}};
};
template <class R>
constexpr bool textFromString = requires(std::string s) {
  R{.name = s};
};
template <class R>
constexpr bool textFromView = requires(std::string_view s) {
  R{.name = s};
};
template <class R>
constexpr bool textFromPointer = requires(const char* s) {
  R{.name = s};
};

static_assert(literalRow<Row> && literalTexts<Row>, "the literal forms compile");
static_assert(!braceListInVector<Row>, "a row in a vector cannot view a braced list");
static_assert(!braceList<Row>, "a braced list is not a row's list");
static_assert(!runTimeList<Row>, "a list of run-time values is made by SuppliedRows::list");
static_assert(!textFromString<Row> && !textFromView<Row> && !textFromPointer<Row>,
              "a text that is not a literal is made by SuppliedRows::text");

// Rows made at run time from buffers that go before the lookups read them back intact: the
// table's SuppliedRows holds copies (under ASan, a view of a freed buffer is reported).
TEST(SuppliedRows, RowsMadeAtRunTimeOutliveTheBuffersTheyWereMadeFrom) {
  using AbilityRow = AbilityKeysConfTable::Row;
  AbilityKeysConfTable table;
  {
    auto key = std::make_unique<std::string>("ATK");
    auto name = std::make_unique<std::string>("攻击力");
    auto rates = std::make_unique<std::vector<double>>(std::vector<double>{1.5, 0.5});
    SuppliedRows<AbilityRow> rows;
    rows.add({.key = rows.text(*key),
              .index = 0,
              .name = rows.text(*name),
              .abilityType = 2,
              .scale = 10,
              .jobRate = rows.list(*rates),
              .desc = "literal texts stay literals"});
    table.build(std::move(rows));
    EXPECT_TRUE(rows.empty()) << "the table took the rows over";
  }
  const AbilityRow* row = table.getDataById("ATK");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "攻击力");
  EXPECT_EQ(row->jobRate, (std::vector<double>{1.5, 0.5}));
  EXPECT_EQ(table.getJobRateByKey("ATK", 1), 1.5);
  EXPECT_EQ(table.getTbDataByIndex(0), row);
}

// A list of records and a list of texts, each copied once with the texts their records name.
TEST(SuppliedRows, ListsOfTextsAndRecordsAreCopiedWithTheirTexts) {
  using Material = EquipMaterialsConfTable::Row;
  using Stage = EquipMaterialsConfTable::Stage;
  EquipMaterialsConfTable table;
  {
    SuppliedRows<Material> rows;
    std::vector<std::string> stageNames = {"第一关", "第二关"};
    std::vector<Stage> stages;
    for (std::size_t i = 0; i < stageNames.size(); ++i) {
      stages.push_back({.id = static_cast<int>(100 + i), .name = rows.text(stageNames[i])});
    }
    rows.add({.id = 7, .name = rows.text(std::string("卷轴")), .level = rows.list(stages)});
    stageNames.assign(2, std::string(64, 'x'));  // what the copies were made from is gone
    table.build(std::move(rows));
  }
  const Material* scroll = table.getEquipMaterialsDataById(7);
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->level.size(), 2u);
  EXPECT_EQ(scroll->level[0].name, "第一关");
  EXPECT_EQ(scroll->level[1].id, 101);
  EXPECT_EQ(scroll->level[1].name, "第二关");

  SuppliedRows<Row> rows;
  const List<Text> names = rows.texts({std::string_view("甲"), std::string_view("乙")});
  EXPECT_EQ(names, (std::vector<std::string_view>{"甲", "乙"}));
}

// The module's rows are pointed at where they lie: every lookup gives the one row in static
// storage, and a second build points at the same rows again.
TEST(RowSource, TheModuleRowsArePointedAtWhereTheyLie) {
  AbilityKeysConfTable a, b;
  a.build();
  b.build();
  ASSERT_NE(a.getDataById("MHP"), nullptr);
  EXPECT_EQ(a.getDataById("MHP"), b.getDataById("MHP"));
  const auto rows = AbilityKeysConfTable::moduleRows().rows();
  EXPECT_EQ(a.getTbDataByIndex(0), &rows[0]);
}

}  // namespace
}  // namespace cfg
