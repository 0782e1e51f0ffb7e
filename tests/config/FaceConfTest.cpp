/*
 * Checks the emoticon table and the chat bubble table, first as built from their own rows and then
 * from small hand-made row sets. The shipped rows are held to fixed lengths, value ranges and a
 * few sample values, and lookups are compared by pointer, so a row must be one and the same object
 * whichever way it is reached. The hand-made sets bring out what the shipped rows cannot show: how
 * a missing index ends a count or a walk, and which row wins when several fit.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "cfgtables/config/ChatQiPaoConf.hpp"
#include "cfgtables/config/FaceConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::FaceConf.getDataByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::FaceConf.getDataById(a));
CFG_NUMBER_KEY(cfg::ChatQiPaoConf.getDataById(a));
// The lookup with two arguments is listed twice, so each argument takes its turn as the varied one
// while the other stays at 1.
CFG_NUMBER_KEY(cfg::ChatQiPaoConf.getDataByTypeJob(a, 1));
CFG_NUMBER_KEY(cfg::ChatQiPaoConf.getDataByTypeJob(1, a));

TEST(FaceConf, EmoticonsByIndex) {
  FaceConfTable table;
  table.build();
  EXPECT_EQ(table.getDataLen(), 175u);
  // Exact frame counts are known for the first 26 rows; later rows are only held to the range 1 to
  // 8.
  const int given[26] = {4, 8, 8, 5, 8, 8, 8, 8, 7, 6, 8, 4, 8,
                         1, 8, 8, 3, 8, 1, 1, 6, 5, 1, 4, 4, 8};
  for (int i = 1; i <= 175; ++i) {
    const auto* row = table.getDataByIndex(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->index, i);
    EXPECT_EQ(row->frameRate, 0.2);
    EXPECT_GE(row->frameNumber, 1);
    EXPECT_LE(row->frameNumber, 8);
    if (i <= 26) {
      EXPECT_EQ(row->frameNumber, given[i - 1]) << i;
    }
    // A floating-point index with a whole value finds the very same row, while 1.5 below finds
    // nothing and is not cut down to 1.
    EXPECT_EQ(table.getDataByIndex(static_cast<double>(i)), row);
  }
  EXPECT_EQ(table.getDataByIndex(0), nullptr);
  EXPECT_EQ(table.getDataByIndex(176), nullptr);
  EXPECT_EQ(table.getDataByIndex(1.5), nullptr);
  // Index 1 exists, yet neither the number 1 nor the text "1" finds a row by id: the two lookups
  // are separate.
  EXPECT_EQ(table.getDataById(1), nullptr);
  EXPECT_EQ(table.getDataById("1"), nullptr);
}

TEST(FaceConf, LengthCountsFromOneToTheFirstGap) {
  FaceConfTable table;
  const std::vector<FaceConfTable::Row> rows = {{1, 4, 0.2}, {2, 8, 0.2}, {4, 1, 0.2}, {3, 2, 0.2}};
  // The first three rows have indexes 1, 2 and 4. The count stops at 2 because 3 is missing,
  // though row 4 can still be looked up.
  table.build(rowsFrom(std::span(rows).first(3)));
  EXPECT_EQ(table.getDataLen(), 2u);
  EXPECT_NE(table.getDataByIndex(4), nullptr);
  // Row 3 is supplied after row 4 and the length is still 4, so the order of supply does not
  // matter.
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getDataLen(), 4u);
  // Only indexes 4 and 3 remain. Without an index 1 the count never starts, so two rows give
  // length 0.
  table.build(rowsFrom(std::span(rows).subspan(2)));
  EXPECT_EQ(table.getDataLen(), 0u);
}

class Bubbles : public ::testing::Test {
 protected:
  // Runs before each test, so every test of this fixture has a freshly built table of its own.
  void SetUp() override { table.build(); }
  ChatQiPaoConfTable table;
};

TEST_F(Bubbles, RowsAreHeldOnceByIdAndByIndex) {
  const auto& list = table.getDataTb();
  EXPECT_EQ(&list, &table.getDataTb());
  ASSERT_EQ(list.size(), 20u);
  std::int64_t position = 1;
  for (const auto& [index, row] : list) {
    // Counting along with the walk proves that the list is ordered by index and runs from 1 to 20
    // without a gap.
    EXPECT_EQ(index, position++);
    EXPECT_EQ(row->index, index);
    EXPECT_EQ(row->id, row->index);
    EXPECT_EQ(table.getDataById(row->id), row);
    EXPECT_EQ(row->visible, 0);
    // A mirrored placement is the plain one with its second number negated.
    const std::pair<const List<int>*, const List<int>*> mirrored[] = {
        {&row->touPos, &row->touFlipPos},
        {&row->weiPos, &row->weiFlipPos},
        {&row->shangPos, &row->shangFlipPos},
        {&row->xiaPos, &row->xiaFlipPos}};
    for (const auto& [plain, flip] : mirrored) {
      ASSERT_EQ(plain->size(), flip->size()) << row->name;
      // Must hold before the three elements are read below; the assertion leaves the test, so no
      // index can run past a shorter list.
      ASSERT_TRUE(plain->empty() || plain->size() == 3) << row->name;
      if (plain->empty()) continue;
      EXPECT_EQ((*flip)[0], (*plain)[0]);
      EXPECT_EQ((*flip)[1], -(*plain)[1]);
      EXPECT_EQ((*flip)[2], (*plain)[2]);
    }
    // Unlock ids: none, or nine consecutive ones.
    EXPECT_TRUE(row->unlockid.empty() || row->unlockid.size() == 9) << row->name;
    // Starts at the second id and compares with the first, so an empty list is never indexed.
    for (std::size_t i = 1; i < row->unlockid.size(); ++i) {
      EXPECT_EQ(row->unlockid[i], row->unlockid[0] + static_cast<int>(i)) << row->name;
    }
    // Ten characters are "0x" and eight more, as in 0xED8221FF.
    EXPECT_TRUE(row->color.size() == 10 && row->color.starts_with("0x")) << row->color;
    EXPECT_GE(row->job, 0);
    EXPECT_LE(row->job, 10);
  }
  const auto* champion = table.getDataById(3);
  EXPECT_EQ(champion->name, "冠军气泡");
  EXPECT_EQ(champion->color, "0xED8221FF");
  EXPECT_EQ(champion->weiFlipPos, (std::vector<int>{0, -22, 21}));
  EXPECT_EQ(champion->unlockid.front(), 21000);
  EXPECT_EQ(champion->tsLockDesc, "成为跨服竞技冠军的玩家才可使用该聊天气泡");
  EXPECT_EQ(table.getDataById(2)->tsTimeDesc, "年月卡专用");
  EXPECT_TRUE(table.getDataById(1)->touPos.empty());
  EXPECT_EQ(table.getDataById(21), nullptr);
  EXPECT_EQ(table.getDataById(0), nullptr);
}

// Kinds 1, 2, 3, 10 and 16 are asked with one job each, kind 20 with several. For kind 20 the
// expected index is 10 + c: job 7 belongs to class 4 and gives row 14, job 19 to class 10 and
// gives row 20. Job 21 would need a class 11 and job 0 has no class, so both find nothing.
TEST_F(Bubbles, StyleForAKindAndAJob) {
  struct Case {
    double sType, job;
    int index;  // 0: none
  } cases[] = {
      {1, 7, 1},
      {3, 20, 3},
      {2, 1, 2},
      {10, 5, 4},
      {16, 12, 10},
      // Kind 20 serves one class each: jobs 2c-1 and 2c share class c.
      {20, 1, 11},
      {20, 2, 11},
      {20, 7, 14},
      {20, 8, 14},
      {20, 19, 20},
      {20, 20, 20},
      {20, 21, 0},
      {20, 0, 0},
      {4, 1, 0},
      {99, 1, 0},
      {1.5, 1, 0},
  };
  for (const Case& c : cases) {
    const auto* row = table.getDataByTypeJob(c.sType, c.job);
    // Indexes start at 1, so 0 is free to stand for "no row expected".
    if (c.index == 0) {
      EXPECT_EQ(row, nullptr) << c.sType << "/" << c.job;
    } else {
      EXPECT_EQ(row, table.getDataTb().at(std::int64_t{c.index})) << c.sType << "/" << c.job;
    }
  }
}

TEST(ChatQiPaoConfFixture, ListOrderBreaksTiesAndTheWalkEndsAtAGap) {
  using Row = ChatQiPaoConfTable::Row;
  const std::vector<Row> rows = {
      {.index = 1, .id = 1, .sType = 5, .job = 2},  // class 2 only
      {.index = 2, .id = 2, .sType = 5, .job = 0},  // every job
      {.index = 3, .id = 3, .sType = 6, .job = 0}, {.index = 4, .id = 4, .sType = 6, .job = 1},
      {.index = 6, .id = 6, .sType = 7, .job = 0},  // beyond the gap at 5
  };
  ChatQiPaoConfTable table;
  table.build(rowsFrom(std::span(rows)));
  // Job 3 falls in class 2, so rows 1 and 2 both fit and the earlier one is given. A more specific
  // row has no precedence of its own, as the kind 6 pair shows.
  EXPECT_EQ(table.getDataByTypeJob(5, 3)->id, 1);  // the class row stands first
  EXPECT_EQ(table.getDataByTypeJob(5, 1)->id, 2);  // a row of another class is passed over
  EXPECT_EQ(table.getDataByTypeJob(6, 1)->id, 3);  // the row for every job stands first
  // The walk goes through 1 to 4 and stops at the missing 5, so row 6 is never reached, although
  // the lookup by id on the next line finds it.
  EXPECT_EQ(table.getDataByTypeJob(7, 1), nullptr);
  EXPECT_EQ(table.getDataById(6)->sType, 7);
}

}  // namespace
}  // namespace cfg
