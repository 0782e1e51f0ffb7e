// What the three name lists share: the fill, the states of a failed build and the lookup by
// position, run against each table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/FirstNameConf.hpp"
#include "cfgtables/config/GirlNameConf.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(BoyNameConf.getBoyNameByIndex(a));
CFG_OPTIONAL_NUMBER_KEY(BoyNameConf.getBoyNameByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(GirlNameConf.getGirlNameByIndex(a));
CFG_OPTIONAL_NUMBER_KEY(GirlNameConf.getGirlNameByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(FirstNameConf.getFirstNameByIndex(a));
CFG_OPTIONAL_NUMBER_KEY(FirstNameConf.getFirstNameByIndex(a));

// Each table with its own lookup, so that one suite runs against all three.
struct Boy {
  using Table = BoyNameConfTable;
  template <class... A>
  static std::optional<std::string_view> at(const Table& t, A... a) {
    return t.getBoyNameByIndex(a...);
  }
};
struct Girl {
  using Table = GirlNameConfTable;
  template <class... A>
  static std::optional<std::string_view> at(const Table& t, A... a) {
    return t.getGirlNameByIndex(a...);
  }
};
struct First {
  using Table = FirstNameConfTable;
  template <class... A>
  static std::optional<std::string_view> at(const Table& t, A... a) {
    return t.getFirstNameByIndex(a...);
  }
};

// Entries are kept as given: a repeat keeps both positions, and spaces, an empty entry and a
// "\r" are neither trimmed nor dropped.
constexpr std::string_view kList[] = {"浩然", "子墨", " 云 ", "", "浩然", "a\r", "轩"};
constexpr double kSize = std::size(kList);

// The first `count` entries of the list, as a source of entries holds them.
std::vector<std::string> entries(std::size_t count = std::size(kList)) {
  return {kList, kList + count};
}

template <class T>
class NameList : public ::testing::Test {
 protected:
  NameList() { table.build(rowsFrom(entries())); }
  typename T::Table table;
};

using Tables = ::testing::Types<Boy, Girl, First>;
TYPED_TEST_SUITE(NameList, Tables);

TYPED_TEST(NameList, HoldsTheEntriesAsGivenAndSharesTheOneList) {
  const auto& data = this->table.getData();
  EXPECT_EQ(&data, &this->table.getData());
  EXPECT_EQ(&data, &this->table.data());
  ASSERT_EQ(data.size(), std::size(kList));
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(data[i], kList[i]) << i;
  }
}

TYPED_TEST(NameList, ALookupGivesTheEntryOnlyForAWholePositionInTheList) {
  const auto& t = this->table;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double index;
    std::optional<std::string_view> want;
  } cases[] = {
      {1, "浩然"},        {2.0, "子墨"}, {3, " 云 "}, {4, ""},    {5, "浩然"}, {kSize, "轩"},
      {kSize + 1, {}},    {0, {}},       {-0.0, {}},  {-1, {}},   {1.5, {}},   {kSize - 0.5, {}},
      {1 + 1e-15, {}},    {nan, {}},     {inf, {}},   {-inf, {}}, {1e300, {}}, {-1e300, {}},
      {4294967297.0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypeParam::at(t, c.index), c.want) << c.index;
  }
  EXPECT_EQ(TypeParam::at(t, 7), "轩");
  EXPECT_EQ(TypeParam::at(t, std::int64_t{2}), "子墨");
  EXPECT_EQ(TypeParam::at(t, 2.0f), "子墨");
  EXPECT_EQ(TypeParam::at(t, 3u), " 云 ");
  // The entry is the stored view itself.
  EXPECT_EQ(TypeParam::at(t, 1)->data(), t.data()[0].data());

  // Texts are not positions, not even texts of digits; no index at all gives nothing too.
  EXPECT_EQ(TypeParam::at(t, "1"), std::nullopt);
  EXPECT_EQ(TypeParam::at(t, std::string("2")), std::nullopt);
  EXPECT_EQ(TypeParam::at(t, std::string_view("浩然")), std::nullopt);
  EXPECT_EQ(TypeParam::at(t), std::nullopt);
  EXPECT_EQ(TypeParam::at(t, std::nullopt), std::nullopt);
}

TYPED_TEST(NameList, AFailedBuildKeepsTheEntriesAppendedBeforeItAndOffersNoOperation) {
  test::TracebackRecorder recorder;
  ScopedClientServices scope(recorder);
  for (std::size_t k : {1u, 4u, 7u}) {
    SCOPED_TRACE(k);
    typename TypeParam::Table failed;
    EXPECT_TRUE(failed.data().empty());  // the list exists, empty, before any build
    EXPECT_FALSE(guardedBuild(failed.tableName(),
                              [&] { failed.build(throwingAt(rowsFrom(entries()), k)); }));
    EXPECT_EQ(failed.data(), (std::vector<std::string_view>(kList, kList + k - 1)));
    EXPECT_THROW(failed.getData(), TableUnavailable);
    EXPECT_THROW(TypeParam::at(failed, 1), TableUnavailable);
    EXPECT_THROW(TypeParam::at(failed, "1"), TableUnavailable);
    EXPECT_THROW(TypeParam::at(failed), TableUnavailable);
  }
  EXPECT_EQ(recorder.tracebacks.size(), 3u);

  // A later build that completes offers the operations again over its own entries only.
  this->table.build(rowsFrom(entries(2)));
  EXPECT_EQ(this->table.getData(), (std::vector<std::string_view>{"浩然", "子墨"}));
  EXPECT_EQ(TypeParam::at(this->table, 3), std::nullopt);
}

// Each table reads its own list file: the three lists differ in length and in their ends.
TEST(NameLists, EachTableBuildsItsOwnList) {
  BoyNameConfTable boy;
  GirlNameConfTable girl;
  FirstNameConfTable first;
  boy.build();
  girl.build();
  first.build();
  EXPECT_EQ(boy.tableName(), "BoyNameConf");
  EXPECT_EQ(girl.tableName(), "GirlNameConf");
  EXPECT_EQ(first.tableName(), "FirstNameConf");
  ASSERT_EQ(boy.getData().size(), 1970u);
  ASSERT_EQ(girl.getData().size(), 2505u);
  ASSERT_EQ(first.getData().size(), 226u);
  struct End {
    std::optional<std::string_view> entry;
    std::size_t bytes;
  };
  for (const auto& [entry, bytes] : {
           End{boy.getBoyNameByIndex(1), 6},
           End{boy.getBoyNameByIndex(1414), 6},
           End{boy.getBoyNameByIndex(1415), 3},
           End{boy.getBoyNameByIndex(1970), 3},
           End{girl.getGirlNameByIndex(1), 6},
           End{girl.getGirlNameByIndex(2505), 6},
           End{first.getFirstNameByIndex(1), 3},
           End{first.getFirstNameByIndex(99), 3},
           End{first.getFirstNameByIndex(100), 6},
           End{first.getFirstNameByIndex(226), 6},
       }) {
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->size(), bytes) << *entry;
  }
  EXPECT_EQ(boy.getBoyNameByIndex(1971), std::nullopt);
  EXPECT_EQ(girl.getGirlNameByIndex(2506), std::nullopt);
  EXPECT_EQ(first.getFirstNameByIndex(227), std::nullopt);
  EXPECT_EQ(first.getFirstNameByIndex(0), std::nullopt);
}

}  // namespace
}  // namespace cfg
