#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/EquipMaterialsConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/core/TextLines.hpp"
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

// Rows for a rebuild that drops what a table held before.
constexpr AbilityKeysConfTable::Row kNoAbilities[] = {{.key = "LI"}};

// Arrays in static storage that a program may write to after a view of them is made.
char gBuffer[16] = "甲";
int gNumbers[2] = {7, 8};
Row gRows[1] = {};
char gListText[] = "甲\n";
std::uint32_t gStarts[] = {0, 4};
constexpr char kListText[] = "甲\n";
constexpr std::uint32_t kStarts[] = {0, 4};

template <class Entry>
constexpr bool copiedBy = requires(const std::vector<Entry>& entries) {
  rowsFrom(entries);
};
template <auto& A>
constexpr bool listOfArray = requires {
  List<int>(listOf<A>);
};
template <auto& A>
constexpr bool rowsInPlaceOf = requires {
  rowsInPlace(A);
};
template <auto& T, auto& S>
constexpr bool linesInPlaceOf = requires {
  TextLines(linesInPlace(T, S));
};

static_assert(!std::is_constructible_v<Text, decltype((gBuffer))> &&
                  !std::is_convertible_v<decltype((gBuffer)), Text>,
              "a mutable character array is not a text: it would follow later writes");
static_assert(!listOfArray<gNumbers> && !rowsInPlaceOf<gRows>,
              "listOf and rowsInPlace view constant arrays only");
static_assert(!linesInPlaceOf<gListText, kStarts> && !linesInPlaceOf<kListText, gStarts> &&
                  linesInPlaceOf<kListText, kStarts>,
              "a list of lines views a constant text and constant starts only");
static_assert(!std::is_constructible_v<TextLines, std::string_view, std::span<const std::uint32_t>>,
              "a list of lines cannot view a run-time text");

// Lists of entries: word lists and name lists take owned strings alike; rows that view texts
// they do not own cannot be supplied or copied.
static_assert(requires(FilterFontConfTable & words, BoyNameConfTable& names,
                       const RowSource<std::string>& source) {
  words.build(source);
  names.build(source);
});
static_assert(!copiedBy<std::string_view> && copiedBy<std::string>,
              "rows of views cannot be copied: a copy would view the same buffers");
struct ViewRow {
  int id = 0;
  std::optional<std::string_view> note = {};
};
static_assert(SuppliableRow<Row> && !SuppliableRow<ViewRow> && !SuppliableRow<std::span<int>> &&
              !SuppliableRow<const char*>);

// The rows go to a build by move; a list takes an array; a list of another element type says so.
static_assert(!std::is_convertible_v<SuppliedRows<Row>&, RowSource<Row>> &&
              std::is_convertible_v<SuppliedRows<Row>&&, RowSource<Row>>);
static_assert(requires(SuppliedRows<Row> & rows, const std::array<int, 2>& values) {
  { rows.list(values) } -> std::same_as<List<int>>;
  { rows.list<double>({1, 2}) } -> std::same_as<List<double>>;
});
static_assert(!std::is_convertible_v<List<int>, List<double>>);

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

// A row's texts and lists made by another SuppliedRows, which goes before the build, are copied
// into the rows' own storage with the texts inside them (under ASan, a read of the freed
// storage is reported).
TEST(SuppliedRows, AddKeepsTextsAndListsMadeElsewhere) {
  using AbilityRow = AbilityKeysConfTable::Row;
  using Material = EquipMaterialsConfTable::Row;
  using Stage = EquipMaterialsConfTable::Stage;
  AbilityKeysConfTable abilities;
  EquipMaterialsConfTable materials;
  {
    SuppliedRows<AbilityRow> rows;
    SuppliedRows<Material> materialRows;
    {
      SuppliedRows<AbilityRow> scratch;
      rows.add({.key = scratch.text("ATK"),
                .name = scratch.text("攻击力"),
                .jobRate = scratch.list({1.5, 0.5})});
      const std::vector<Stage> stages = {{.id = 100, .name = scratch.text("第一关")},
                                         {.id = 101, .name = scratch.text("第二关")}};
      materialRows.add({.id = 7, .name = "卷轴", .level = scratch.list(stages)});
    }
    abilities.build(std::move(rows));
    materials.build(std::move(materialRows));
  }
  const AbilityRow* atk = abilities.getDataById("ATK");
  ASSERT_NE(atk, nullptr);
  EXPECT_EQ(atk->name, "攻击力");
  EXPECT_EQ(abilities.getJobRateByKey("ATK", 2), 0.5);
  const Material* scroll = materials.getEquipMaterialsDataById(7);
  ASSERT_NE(scroll, nullptr);
  ASSERT_EQ(scroll->level.size(), 2u);
  EXPECT_EQ(scroll->level[0].name, "第一关");
  EXPECT_EQ(scroll->level[1].name, "第二关");
}

// Texts inside optionals, variants and lists of them are kept too.
TEST(SuppliedRows, AddKeepsTextsInsideOptionalsAndVariants) {
  struct Nested {
    std::optional<Text> title = std::nullopt;
    List<std::variant<double, Text>> states = {};
  };
  RowSource<Nested> source = SuppliedRows<Nested>();
  {
    SuppliedRows<Nested> scratch, rows;
    const std::vector<std::variant<double, Text>> states = {2.0, scratch.text("战斗中")};
    rows.add({.title = scratch.text("标题"), .states = scratch.list(states)});
    scratch = SuppliedRows<Nested>();  // what the fields were made in is gone
    source = std::move(rows);
  }
  ASSERT_EQ(source.rows().size(), 1u);
  const Nested& row = source.rows()[0];
  EXPECT_EQ(row.title, "标题");
  ASSERT_EQ(row.states.size(), 2u);
  EXPECT_EQ(std::get<double>(row.states[0]), 2.0);
  EXPECT_EQ(std::get<Text>(row.states[1]), "战斗中");
}

// A row copied out of a table of supplied rows, handed to a second table through rowsFrom, stays
// intact when the first table is rebuilt and drops its storage.
TEST(RowSource, RowsFromCopiesTheTextsAndListsOfTheRows) {
  using AbilityRow = AbilityKeysConfTable::Row;
  AbilityKeysConfTable first, second;
  {
    SuppliedRows<AbilityRow> rows;
    rows.add({.key = rows.text("MHP"), .name = rows.text("生命值"), .jobRate = rows.list({0.75})});
    first.build(std::move(rows));
  }
  std::vector<AbilityRow> copied = {*first.getDataById("MHP")};
  second.build(rowsFrom(copied));
  first.build(rowsInPlace(kNoAbilities));
  copied.clear();
  const AbilityRow* mhp = second.getDataById("MHP");
  ASSERT_NE(mhp, nullptr);
  EXPECT_EQ(mhp->name, "生命值");
  EXPECT_EQ(second.getJobRateByKey("MHP", 1), 0.75);
}

// Entries of a word list and of a name list are owned strings, copied by the build; the strings
// they came from may go first.
TEST(RowSource, WordAndNameListsCopyTheirEntries) {
  auto entries =
      std::make_unique<std::vector<std::string>>(std::vector<std::string>{"外挂", "浩然"});
  RowSource<std::string> source = rowsFrom(*entries);
  entries.reset();
  FilterFontConfTable words;
  BoyNameConfTable names;
  words.build(source);
  names.build(source);
  EXPECT_EQ(words.checkFilterByWord("买外挂").index, 1u);
  EXPECT_EQ(names.getBoyNameByIndex(2), "浩然");
}

// A moved-from SuppliedRows is empty and takes rows again.
TEST(SuppliedRows, AMovedFromObjectIsEmptyAndUsable) {
  using AbilityRow = AbilityKeysConfTable::Row;
  SuppliedRows<AbilityRow> rows;
  rows.add({.key = "LI"});
  AbilityKeysConfTable taken, again;
  taken.build(std::move(rows));
  EXPECT_EQ(rows.size(), 0u);
  EXPECT_TRUE(rows.empty());
  SuppliedRows<AbilityRow> other = std::move(rows);
  EXPECT_TRUE(rows.empty());
  rows.add({.key = rows.text("MJN"), .name = rows.text("精神")});
  EXPECT_EQ(rows.size(), 1u);
  again.build(std::move(rows));
  ASSERT_NE(again.getDataById("MJN"), nullptr);
  EXPECT_EQ(again.getDataById("MJN")->name, "精神");
  EXPECT_NE(taken.getDataById("LI"), nullptr);
  EXPECT_TRUE(other.empty());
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
