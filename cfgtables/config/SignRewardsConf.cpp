/*
 * Generates a sign-in reward row for each day of a leap year at compile time and looks rows up by
 * month or by month and day. Month lists are made on first request and kept in a cache that build
 * empties, while day lookups walk the rows each time. Number and text arguments meet in two
 * private helpers, rowsOfMonth and find, which compare plain doubles.
 */
#include "cfgtables/config/SignRewardsConf.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

SignRewardsConfTable SignRewardsConf;

namespace {

using Row = SignRewardsConfRow;

// The reward of each day number, days 1 to 31, the same in every month. Money (item 10000) is
// paid every fifth day from day 1.
struct DayReward {
  int itemid, count;
};
// Indexed by day minus one: day 6 reads entry 5, which is 200000 of item 10000. It needs 31
// entries, since the longest months read up to index 30.
constexpr DayReward kDayRewards[] = {
    {10000, 100000},  {60068, 5},   {104, 3},    {6412, 5},  {619, 1},
    {10000, 200000},  {620, 3},     {204, 3},    {10031, 3}, {32290, 1},
    {10000, 400000},  {617, 3},     {626, 3},    {10068, 3}, {6181, 1},
    {10000, 1000000}, {618, 3},     {625, 3},    {10069, 3}, {621, 2},
    {10000, 2000000}, {210005, 10}, {210010, 3}, {10070, 2}, {210004, 1},
    {10000, 3000000}, {226, 3},     {225, 3},    {10033, 1}, {604, 1},
    {10000, 5000000},
};

// The days of months 1 to 12 in a leap year.
constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Months 1 to 12, each in day order, made by the compiler from the two tables above.
constexpr auto kRows = [] {
  // The size must equal the sum of kMonthDays. A larger sum would write past the end, which a
  // constant expression rejects at compile time.
  std::array<Row, 366> rows{};
  std::size_t at = 0;
  for (int mon = 1; mon <= 12; ++mon) {
    for (int day = 1; day <= kMonthDays[mon - 1]; ++day) {
      const DayReward& reward = kDayRewards[day - 1];
      rows[at++] = {
          .mon = mon, .day = day, .itemid = reward.itemid, .count = reward.count, .vip = 0};
    }
  }
  return rows;
}();
// If the month lengths added up to less than 366, the last rows would keep month 0 and day 0, and
// this check would stop the build.
static_assert(kRows.back().mon == 12 && kRows.back().day == 31, "every day of a leap year");

}  // namespace

RowSource<Row> SignRewardsConfTable::moduleRows() { return rowsInPlace(kRows); }

void SignRewardsConfTable::build(const RowSource<Row>& source) {
  // The cached lists hold pointers to rows of the previous build, so they go before new rows
  // arrive. References that getMonthData returned earlier end here too.
  monData_ = {};
  collectFrom(source);
}

SignRewardsConfTable::MonthList SignRewardsConfTable::rowsOfMonth(std::optional<double> mon) const {
  MonthList rows;
  if (!mon) return rows;
  for (const Row& row : rows_) {
    // The int month is compared as a double, so 1.5 matches no row.
    if (row.mon == *mon) rows.push_back(&row);
  }
  return rows;
}

const SignRewardsConfTable::MonthList& SignRewardsConfTable::getMonthData(NumberArg mon) const {
  requireBuilt();
  // NaN matches no month, and no later call could find an entry stored under it.
  if (std::isnan(mon.value())) return noMonth_;
  const auto it = monData_.numbers.find(mon.value());
  if (it != monData_.numbers.end()) return it->second;
  // The rows are walked only on a miss. Entries of a std::map stay put when others are added, so
  // the returned reference holds until the next build.
  return monData_.numbers.emplace(mon.value(), rowsOfMonth(mon.value())).first->second;
}

const SignRewardsConfTable::MonthList& SignRewardsConfTable::getMonthData(TextArg mon) const {
  requireBuilt();
  const auto it = monData_.texts.find(mon.view());
  if (it != monData_.texts.end()) return it->second;
  // A text that is no number gives an empty list, which is still stored under that text and spares
  // the walk next time.
  return monData_.texts.emplace(std::string(mon), rowsOfMonth(textToNumber(mon))).first->second;
}

const SignRewardsConfTable::MonthList& SignRewardsConfTable::getMonthData() const {
  requireBuilt();
  return noMonth_;
}

const Row* SignRewardsConfTable::find(std::optional<double> mon, std::optional<double> day) const {
  requireBuilt();
  if (!mon || !day) return nullptr;
  for (const Row& row : rows_) {
    // The first match wins. With the module's rows, month 2 and day 29 give item 10033, count 1;
    // day 30 gives nullptr.
    if (row.mon == *mon && row.day == *day) return &row;
  }
  return nullptr;
}

const Row* SignRewardsConfTable::getDataById(std::optional<NumberArg> mon,
                                             std::optional<NumberArg> day) const {
  // An absent argument stays an empty optional through the conversion to double, and find answers
  // it with nullptr.
  return find(mon, day);
}
const Row* SignRewardsConfTable::getDataById(std::optional<NumberArg> mon, TextArg day) const {
  return find(mon, textToNumber(day));
}
const Row* SignRewardsConfTable::getDataById(TextArg mon, std::optional<NumberArg> day) const {
  return find(textToNumber(mon), day);
}
const Row* SignRewardsConfTable::getDataById(TextArg mon, TextArg day) const {
  return find(textToNumber(mon), textToNumber(day));
}

}  // namespace cfg
