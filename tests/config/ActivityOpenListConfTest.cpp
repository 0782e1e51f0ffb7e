/*
 * Checks the weekly timetable, a list of time slots with one cell for each of the seven days. The
 * first test goes through the form of every slot and cell, the second compares chosen cells with
 * their expected activities. Both reach the days through cellsOf, which turns the seven separate
 * members into a sequence.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cfgtables/config/ActivityOpenListConf.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

using Row = ActivityOpenListConfTable::Row;

// The pointers refer to members of the given slot, so the table must outlive them.
std::vector<const List<Text>*> cellsOf(const Row& slot) {
  return {&slot.day_1, &slot.day_2, &slot.day_3, &slot.day_4,
          &slot.day_5, &slot.day_6, &slot.day_7};
}

TEST(ActivityOpenListConf, SixteenSlotsInTimeOrderWithOneCellPerDay) {
  ActivityOpenListConfTable t;
  t.build();
  const auto& slots = t.getData();
  EXPECT_EQ(&slots, &t.getData());
  ASSERT_EQ(slots.size(), 16u);
  // An empty text sorts before every hour, so the first slot passes. Hours have two digits, which
  // makes text order equal to time order, as in "09" before "10".
  std::string_view lastHour;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Row& slot = slots[i];
    SCOPED_TRACE(slot.index);
    // The slot index counts from 1, one more than the position in the list.
    EXPECT_EQ(slot.index, static_cast<int>(i + 1));
    ASSERT_EQ(slot.time.size(), 2u);
    EXPECT_EQ(slot.time[0].size(), 2u);
    EXPECT_EQ(slot.time[1], "00");
    EXPECT_GE(slot.time[0], lastHour);
    lastHour = slot.time[0];
    for (const auto* cell : cellsOf(slot)) {
      // An empty cell is a list holding one empty text; a filled one an id and a name.
      if (cell->size() == 1) {
        EXPECT_EQ((*cell)[0], "");
      } else {
        ASSERT_EQ(cell->size(), 2u);
        EXPECT_EQ((*cell)[0].find_first_not_of("0123456789"), std::string_view::npos);
        EXPECT_FALSE((*cell)[1].empty());
      }
    }
  }
  // The first and the last slot have no activity on any day.
  for (const Row* slot : {&slots[0], &slots[15]}) {
    for (const auto* cell : cellsOf(*slot)) EXPECT_EQ(*cell, (std::vector<std::string_view>{""}));
  }
  EXPECT_EQ(slots[0].day_1.size(), 1u);
  EXPECT_EQ(slots[0].time, (std::vector<std::string_view>{"00", "00"}));
  EXPECT_EQ(slots[15].time[0], "22");
}

TEST(ActivityOpenListConf, CellsNameTheActivityOfTheirDay) {
  ActivityOpenListConfTable t;
  t.build();
  const Row& evening = t.getData()[10];
  EXPECT_EQ(evening.time[0], "18");
  const auto cells = cellsOf(evening);
  for (std::size_t day = 0; day < cells.size(); ++day) {
    // day counts from 0, so its odd values are the second, fourth and sixth day, which have 2029;
    // the other four have 2024.
    EXPECT_EQ((*cells[day])[0], day % 2 == 1 ? "2029" : "2024") << day + 1;
  }
  EXPECT_EQ(evening.day_2[1], "世界答题");
  EXPECT_EQ(t.getData()[3].day_6, (std::vector<std::string_view>{"2005", "调皮的镜妖"}));
  EXPECT_EQ(t.getData()[13].day_4[1], "Orvanel争霸赛");
  // One name under two ids.
  EXPECT_EQ(t.getData()[4].day_6[0], "2026");
  EXPECT_EQ(t.getData()[12].day_6[0], "2023");
  EXPECT_EQ(t.getData()[4].day_6[1], t.getData()[12].day_6[1]);
}

}  // namespace
}  // namespace cfg
