// The two ways a table publishes its rows, and what a build that fails part way leaves.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/Table.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

// The id is the map key and may repeat in the source; the name shows which row was kept.
struct Row {
  int id;
  std::string name;
};

// Straight publishing: each row is stored at once.
class StraightTable : public Table {
 public:
  StraightTable() : Table("StraightTable") {}
  // The order matters: a throw inside collectRows skips markBuilt, so built() stays false while
  // data_ keeps the rows stored up to then.
  void build(const RowSource<Row>& source) {
    beginBuild();
    collectRows(source, rows_, data_, [](const Row& r) { return r.id; });
    markBuilt();
  }
  const std::map<int, const Row*>& data() const { return data_; }
  // Two outcomes stay apart here: nullptr means a finished build without that id, while
  // TableUnavailable means there is no finished build to ask.
  const Row* getDataById(int id) const {
    requireBuilt();
    auto it = data_.find(id);
    return it == data_.end() ? nullptr : it->second;
  }

 private:
  RowStore<Row> rows_;
  // Holds plain pointers to rows, not copies. It is declared after rows_, so it is destroyed
  // before it.
  std::map<int, const Row*> data_;
};

// Four rows under three keys. The repeated id 1 comes third, after id 2, so a build stopped at row
// 3 has not yet met the duplicate.
const std::vector<Row> kRows = {{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}};

using Silent = test::TracebackRecorder;

TEST(Table, LaterRowUnderOneKeyWins) {
  StraightTable t;
  t.build(rowsFrom(std::span(kRows)));
  EXPECT_EQ(t.data().size(), 3u);
  EXPECT_EQ(t.getDataById(1)->name, "c");
  // Compares addresses, not contents: two lookups must hand out the same stored row.
  EXPECT_EQ(t.getDataById(1), t.getDataById(1));
  EXPECT_EQ(t.getDataById(4), nullptr);
}

TEST(Table, LaterRowUnderOneKeyWinsWhenPublishedPrivately) {
  PetAttrTipsConfTable t;
  const std::vector<PetAttrTipsConfTable::Row> rows = {
      {"A", "first", ""}, {"B", "b", ""}, {"A", "later", ""}};
  t.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(t.data().size(), 2u);
  EXPECT_EQ(t.getTips("A")->title, "later");
}

TEST(Table, StraightBuildFailingAtRowKKeepsEarlierRows) {
  Silent s;
  ScopedClientServices scope(s);
  StraightTable t;
  EXPECT_THROW(t.getDataById(1), TableUnavailable);  // before any build
  EXPECT_FALSE(
      guardedBuild("StraightTable", [&] { t.build(throwingAt(rowsFrom(std::span(kRows)), 3)); }));
  ASSERT_EQ(s.tracebacks.size(), 1u);
  EXPECT_NE(s.tracebacks[0].find("row 3"), std::string::npos);
  // data() does not call requireBuilt, so the partial map can be read although the lookup below
  // refuses. Key 1 still names "a", because the row "c" that would replace it is the one that
  // fails.
  EXPECT_EQ(t.data().size(), 2u);  // rows 1 and 2 stay
  EXPECT_EQ(t.data().at(1)->name, "a");
  EXPECT_FALSE(t.built());
  EXPECT_THROW(t.getDataById(1), TableUnavailable);
}

TEST(Table, PrivateBuildFailingAtRowKPublishesNothing) {
  Silent s;
  ScopedClientServices scope(s);
  AbilityKeysConfTable t;
  // Nine rows are read before the failure at row 10, so an empty map shows that they were held
  // back and not merely that none arrived.
  EXPECT_FALSE(guardedBuild("AbilityKeysConf",
                            [&] { t.build(throwingAt(AbilityKeysConfTable::moduleRows(), 10)); }));
  EXPECT_EQ(s.tracebacks.size(), 1u);
  EXPECT_TRUE(t.data().empty());
  EXPECT_THROW(t.getDataById("LI"), TableUnavailable);
  EXPECT_THROW(t.getTbDataByIndex(0), TableUnavailable);
  EXPECT_THROW(t.getTbData(), TableUnavailable);
  EXPECT_THROW(t.changeDataByKey("LI", 1), TableUnavailable);
  EXPECT_THROW(t.changeDataByIndex(0, 1), TableUnavailable);
  EXPECT_THROW(t.getJobRateByKey("LI", 1), TableUnavailable);
  EXPECT_THROW(t.getJobRateByIndex(0, 1), TableUnavailable);
  // EXPECT_THROW checks just the type, so the exception is caught by hand to read its table name.
  // A call that did not throw would pass silently here, but the same call is already checked
  // above.
  try {
    t.getDataById("LI");
  } catch (const TableUnavailable& e) {
    EXPECT_EQ(e.table(), "AbilityKeysConf");
  }
}

// A rebuild that fails drops what the earlier build published.
TEST(Table, PrivateRebuildFailingAtRowKLeavesNoRowsAndNoOperations) {
  Silent s;
  ScopedClientServices scope(s);
  AbilityFightKeysConfTable fight;
  PetAttrTipsConfTable tips;
  fight.build();
  tips.build();
  // Both first builds must have published rows, or the empty maps after the failed rebuilds would
  // prove nothing.
  ASSERT_NE(fight.getDataById(1), nullptr);
  ASSERT_NE(tips.getTips("LI"), nullptr);
  EXPECT_FALSE(guardedBuild("AbilityFightKeys", [&] {
    fight.build(throwingAt(AbilityFightKeysConfTable::moduleRows(), 5));
  }));
  EXPECT_FALSE(guardedBuild(
      "PetAttrTipsConf", [&] { tips.build(throwingAt(PetAttrTipsConfTable::moduleRows(), 5)); }));
  EXPECT_EQ(s.tracebacks.size(), 2u);
  EXPECT_TRUE(fight.data().empty());
  EXPECT_TRUE(tips.data().empty());
  EXPECT_THROW(fight.getDataById(1), TableUnavailable);
  EXPECT_THROW(fight.changeDataByIndex(1, 55), TableUnavailable);
  // A missing index must still give TableUnavailable, so the table's state decides before the
  // argument does.
  EXPECT_THROW(fight.changeDataByIndex(std::nullopt, 55), TableUnavailable);
  EXPECT_THROW(tips.getTips("LI"), TableUnavailable);
  EXPECT_THROW(tips.getTips(5), TableUnavailable);
}

}  // namespace
}  // namespace cfg
