// The two ways a table publishes its rows, and what a build that fails part way leaves.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "client/ClientServices.hpp"
#include "config/AbilityKeysConf.hpp"
#include "core/GuardedBuild.hpp"
#include "core/RowSource.hpp"
#include "core/RowStore.hpp"
#include "core/Table.hpp"

namespace cfg {
namespace {

struct Row {
  int id;
  std::string name;
};

// Straight publishing: each row is stored at once.
class StraightTable : public Table {
 public:
  StraightTable() : Table("StraightTable") {}
  void build(const RowSource<Row>& source) {
    beginBuild();
    source([&](Row row) {
      const Row& stored = rows_.add(std::move(row));
      data_.insert_or_assign(stored.id, &stored);
    });
    markBuilt();
  }
  const std::map<int, const Row*>& data() const { return data_; }
  const Row* getDataById(int id) const {
    requireBuilt();
    auto it = data_.find(id);
    return it == data_.end() ? nullptr : it->second;
  }

 private:
  RowStore<Row> rows_;
  std::map<int, const Row*> data_;
};

const std::vector<Row> kRows = {{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}};

struct Silent : ClientServices {
  std::vector<std::string> errors;
  void tracebackHandler(std::string_view e) override { errors.emplace_back(e); }
};

TEST(Table, LaterRowUnderOneKeyWins) {
  StraightTable t;
  t.build(rowsFrom(std::span(kRows)));
  EXPECT_EQ(t.data().size(), 3u);
  EXPECT_EQ(t.getDataById(1)->name, "c");
  EXPECT_EQ(t.getDataById(1), t.getDataById(1));
  EXPECT_EQ(t.getDataById(4), nullptr);
}

TEST(Table, StraightBuildFailingAtRowKKeepsEarlierRows) {
  Silent s;
  ScopedClientServices scope(s);
  StraightTable t;
  EXPECT_THROW(t.getDataById(1), TableUnavailable);  // before any build
  EXPECT_FALSE(guardedBuild("StraightTable", [&] { t.build(throwingAt(rowsFrom(std::span(kRows)), 3)); }));
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_NE(s.errors[0].find("row 3"), std::string::npos);
  EXPECT_EQ(t.data().size(), 2u);  // rows 1 and 2 stay
  EXPECT_EQ(t.data().at(1)->name, "a");
  EXPECT_FALSE(t.built());
  EXPECT_THROW(t.getDataById(1), TableUnavailable);
}

TEST(Table, PrivateBuildFailingAtRowKPublishesNothing) {
  Silent s;
  ScopedClientServices scope(s);
  AbilityKeysConfTable t;
  EXPECT_FALSE(guardedBuild("AbilityKeysConf",
                            [&] { t.build(throwingAt(AbilityKeysConfTable::moduleRows(), 10)); }));
  EXPECT_EQ(s.errors.size(), 1u);
  EXPECT_TRUE(t.data().empty());
  EXPECT_THROW(t.getDataById("LI"), TableUnavailable);
  EXPECT_THROW(t.getTbDataByIndex(0), TableUnavailable);
  EXPECT_THROW(t.getTbData(), TableUnavailable);
  EXPECT_THROW(t.changeDataByKey("LI", 1), TableUnavailable);
  EXPECT_THROW(t.changeDataByIndex(0, 1), TableUnavailable);
  EXPECT_THROW(t.getJobRateByKey("LI", 1), TableUnavailable);
  EXPECT_THROW(t.getJobRateByIndex(0, 1), TableUnavailable);
  try {
    t.getDataById("LI");
  } catch (const TableUnavailable& e) {
    EXPECT_EQ(e.table(), "AbilityKeysConf");
  }
}

}  // namespace
}  // namespace cfg
