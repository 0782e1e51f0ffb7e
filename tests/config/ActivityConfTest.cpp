/*
 * Checks the activity table: lookups by id, the join status, the relations between a row's columns
 * and the agreement with the weekly timetable. Most tests build a table of their own from the
 * module's rows, and two feed in altered rows to reach cases that those do not contain. The row
 * source hands its rows one at a time to a callback, which lets a test collect them in order or
 * break off in the middle. After a failed build the table refuses lookups, although the rows
 * stored so far can still be counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ActivityConf.hpp"
#include "cfgtables/config/ActivityOpenListConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::ActivityConf.getDataById(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::ActivityConf.checkJoinStatus(1014, a));
CFG_NUMBER_KEY(cfg::ActivityConf.checkJoinStatus(a, 1));

using Row = ActivityConfTable::Row;

// Statuses for a fixture row: a number and a text.
constexpr ActivityConfTable::Status kStatuses[] = {3.0, Text("x")};

// Collects the rows as the source delivers them, before a table arranges them by id, so the order
// and any repeated id stay visible.
std::vector<Row> moduleRowList() {
  std::vector<Row> rows;
  ActivityConfTable::moduleRows()([&](Row row) { rows.push_back(row); });
  return rows;
}

// The number 1014.0 finds the same row as 1014, but the text "1014" finds none: keys of different
// kinds never match.
TEST(ActivityConf, LookupsByIdAreNotConverted) {
  ActivityConfTable t;
  t.build();
  const Row* task = t.getDataById(1014);
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->dumpUrl, "npc_140323");
  EXPECT_EQ(task->reward, (std::vector<int>{10000, 10004}));
  EXPECT_EQ(t.getDataById(1014.0), task);
  EXPECT_EQ(t.getDataById("1014"), nullptr);
  EXPECT_EQ(t.getDataById(1014.5), nullptr);
  EXPECT_EQ(t.getDataById(1)->type, -1);  // an ordinary row
  EXPECT_EQ(t.getDataById(1)->shape, 0);
  EXPECT_EQ(t.getDataById(1027)->name, "梦回普通35");
}

TEST(ActivityConf, JoinStatusIsPlainEqualityOverTheStatusList) {
  ActivityConfTable shipped;
  shipped.build();
  EXPECT_FALSE(shipped.checkJoinStatus(1014, 1));  // empty list
  EXPECT_FALSE(shipped.checkJoinStatus(999999, 1));
  EXPECT_FALSE(shipped.checkJoinStatus(1014));

  // In the module's rows the status lists are empty, so a copy of one row gets a list with the
  // number 3 and the text "x". The shipped table itself is not changed.
  std::vector<Row> rows = {*shipped.getDataById(1014)};
  rows[0].statusList = listOf<kStatuses>;
  ActivityConfTable t;
  t.build(rowsFrom(std::span<const Row>(rows)));
  // Number and text are never converted into each other, so "3" does not match 3, and letter case
  // counts. NaN equals nothing, not even itself. Activity 1019 fails because this table holds only
  // row 1014.
  struct Case {
    const char* call;
    bool got, want;
  } cases[] = {
      {"(1014, 3)", t.checkJoinStatus(1014, 3), true},
      {"(1014, 3.0)", t.checkJoinStatus(1014, 3.0), true},
      {"(1014, \"3\")", t.checkJoinStatus(1014, "3"), false},
      {"(1014, \"x\")", t.checkJoinStatus(1014, "x"), true},
      {"(1014, std::string(\"x\"))", t.checkJoinStatus(1014, std::string("x")), true},
      {"(1014, \"X\")", t.checkJoinStatus(1014, "X"), false},
      {"(1014, 4)", t.checkJoinStatus(1014, 4), false},
      {"(1014, NaN)", t.checkJoinStatus(1014, std::nan("")), false},
      {"(1014)", t.checkJoinStatus(1014), false},
      {"(1019, 3)", t.checkJoinStatus(1019, 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.call;
}

TEST(ActivityConf, RowsContinueTheirIndexInFileOrderAndKeepTheirStatedRelations) {
  const std::vector<Row> rows = moduleRowList();
  ASSERT_GE(rows.size(), 4u);
  int lastId = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.id);
    // The index counts from 0 in delivery order, whatever the ids are.
    EXPECT_EQ(row.index, static_cast<int>(i));
    EXPECT_EQ(row.totalHyValue, row.perHyValue * row.totalCnt);
    EXPECT_EQ(row.refreshType, 0);
    EXPECT_TRUE(row.statusList.empty());
    EXPECT_EQ(row.tipsDesc1, "0");
    EXPECT_EQ(row.tipsTime3, 0);
    lastId = row.id;
    // Row 1 is exempt from the rules below; it has type -1 and shape 0, for example.
    if (row.id == 1) continue;
    EXPECT_EQ(row.type, 0);
    EXPECT_EQ(row.shape, 13);
    // The level text is derived from the level: 35 must read "达到35级".
    EXPECT_EQ(row.djxsTxt, "达到" + std::to_string(row.level) + "级");
    EXPECT_EQ(row.rwxsTxt, row.teamType == 2 ? "组队" : row.teamType == 1 ? "单人" : "帮派");
    EXPECT_FALSE(row.reward.empty());
    EXPECT_TRUE(row.dumpUrl == "0" || row.dumpUrl.starts_with("npc_"));
  }
  EXPECT_EQ(lastId, 10182);

  ActivityConfTable t;
  t.build();
  // The table keeps one row per id, so equal sizes prove that no id occurs twice.
  EXPECT_EQ(t.data().size(), rows.size());  // one row per id
  EXPECT_EQ(std::prev(t.data().end())->first, 10182);
}

TEST(ActivityConf, EveryActivityOfTheTimetableHasARowUnderItsName) {
  ActivityConfTable t;
  t.build();
  ActivityOpenListConfTable timetable;
  timetable.build();
  int cells = 0;
  for (const auto& slot : timetable.getData()) {
    for (const auto* cell : {&slot.day_1, &slot.day_2, &slot.day_3, &slot.day_4, &slot.day_5,
                             &slot.day_6, &slot.day_7}) {
      // A cell with a single element is an empty one and names no activity.
      if (cell->size() == 1) continue;
      ASSERT_EQ(cell->size(), 2u);
      // The timetable stores ids as text and the lookup does not convert, so "2024" must become a
      // number first.
      const Row* row = t.getDataById(std::stod(std::string((*cell)[0])));
      ASSERT_NE(row, nullptr) << (*cell)[0];
      EXPECT_EQ(row->name, (*cell)[1]);
      ++cells;
    }
  }
  // Guards against a pass in which every cell was skipped and nothing was compared.
  EXPECT_GT(cells, 0);
}

// The source throws at the third row, after two have been stored. guardedBuild turns the exception
// into the result false, and from then on a lookup throws TableUnavailable instead of answering
// from a partial table.
TEST(ActivityConf, AFailedBuildKeepsTheRowsStoredBeforeIt) {
  test::TracebackRecorder services;
  ScopedClientServices scope(services);
  ActivityConfTable t;
  EXPECT_FALSE(guardedBuild("ActivityConf",
                            [&] { t.build(throwingAt(ActivityConfTable::moduleRows(), 3)); }));
  EXPECT_EQ(t.data().size(), 2u);
  EXPECT_THROW(t.getDataById(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
