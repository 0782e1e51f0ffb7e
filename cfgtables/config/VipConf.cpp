/*
 * Holds the VIP matrix and the lookups into it. A lookup clamps the level in checkLvl, turns a
 * text position into a number, and ends in valueOf, which checks the position and reads the row. A
 * missing level or position travels as an empty optional, so text that is no number ends as an
 * empty answer. build has to run first: checkLvl calls requireBuilt, and max_ gets its value
 * there.
 */
#include "cfgtables/config/VipConf.hpp"

#include <cstdint>
#include <iterator>
#include <string>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

VipConfTable VipConf;

namespace {

using Row = VipConfRow;

// Level, sweep, one-key sweep, stamina, silver, skill points, arena, elite resets, wandering
// shop, mystery shop, jade box, skill cap, sweep tickets, guild.
constexpr Row kRows[] = {
    {.values = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {.values = {1, 1, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 20, 1}},
    {.values = {2, 1, 0, 3, 20, 1, 0, 1, 0, 0, 0, 0, 30, 1}},
    {.values = {3, 1, 0, 4, 30, 1, 1, 2, 0, 0, 0, 0, 40, 1}},
    {.values = {4, 1, 1, 5, 40, 1, 2, 3, 0, 0, 0, 0, 50, 1}},
    {.values = {5, 1, 1, 6, 50, 1, 3, 4, 0, 0, 0, 1, 60, 1}},
    {.values = {6, 1, 1, 7, 60, 1, 4, 5, 0, 0, 0, 1, 70, 1}},
    {.values = {7, 1, 1, 8, 70, 1, 5, 6, 0, 0, 0, 1, 80, 1}},
    {.values = {8, 1, 1, 9, 80, 1, 6, 7, 0, 0, 0, 1, 90, 1}},
    {.values = {9, 1, 1, 10, 90, 1, 7, 8, 1, 0, 0, 1, 100, 1}},
    {.values = {10, 1, 1, 11, 100, 1, 8, 9, 1, 0, 0, 1, 110, 1}},
    {.values = {11, 1, 1, 12, 120, 1, 9, 10, 1, 1, 1, 1, 120, 1}},
    {.values = {12, 1, 1, 13, 150, 1, 10, 11, 1, 1, 1, 1, 130, 1}},
    {.values = {13, 1, 1, 14, 200, 1, 11, 12, 1, 1, 1, 1, 140, 1}},
    {.values = {14, 1, 1, 15, 250, 1, 12, 13, 1, 1, 1, 1, 150, 1}},
    {.values = {15, 1, 1, 16, 300, 1, 13, 14, 1, 1, 1, 1, 160, 1}},
};

}  // namespace

// The table keeps pointers to these rows, so kRows must outlive it; an array local to this
// function would leave them dangling.
RowSource<Row> VipConfTable::moduleRows() { return rowsInPlace(kRows); }

void VipConfTable::build(const RowSource<Row>& source) {
  // Read ahead of publishFrom, so if this call throws, neither the rows nor max_ have changed.
  const std::optional<double> configured = client().g_MAX_VIP();
  // The key is the level column itself, so a row's place in the source does not matter.
  publishFrom(source, [](const Row& r) { return std::int64_t{r.values[0]}; });
  // The last entry is the highest level because data_ is ordered by key: 15 for the module's rows.
  // The empty test must come before std::prev, which is undefined on an empty map.
  max_ = configured      ? *configured
         : data_.empty() ? 0
                         : static_cast<double>(std::prev(data_.end())->first);
}

double VipConfTable::checkLvl(NumberArg lvl) const {
  requireBuilt();
  // With max_ at 15, -3 gives 0, 20 gives 15, and 7.5 stays 7.5, which then matches no row.
  if (lvl < 0) return 0;
  if (lvl > max_) return max_;
  return lvl;
}

std::optional<double> VipConfTable::checkLvl(TextArg lvl) const {
  requireBuilt();
  const auto number = textToNumber(lvl);
  if (!number) return std::nullopt;
  return checkLvl(*number);
}

std::optional<int> VipConfTable::valueOf(std::optional<double> level,
                                         std::optional<double> pos) const {
  if (!level || !pos) return std::nullopt;
  const auto p = wholeKey(*pos);
  // Keeps the array index within 0 to 13. Position 5 at level 3 reads values[4], which is 30.
  if (!p || *p < 1 || *p > kPositions) return std::nullopt;
  const Row* row = getDataById(*level);
  if (!row) return std::nullopt;
  return row->values[static_cast<std::size_t>(*p - 1)];
}

std::optional<int> VipConfTable::at(NumberArg viplvl, double pos) const {
  return valueOf(checkLvl(viplvl), pos);
}
std::optional<int> VipConfTable::at(TextArg viplvl, double pos) const {
  return valueOf(checkLvl(viplvl), pos);
}

std::optional<int> VipConfTable::getVipInfo(NumberArg viplvl, std::optional<NumberArg> pos) const {
  return valueOf(checkLvl(viplvl), pos);
}
std::optional<int> VipConfTable::getVipInfo(NumberArg viplvl, TextArg pos) const {
  return valueOf(checkLvl(viplvl), textToNumber(pos));
}
std::optional<int> VipConfTable::getVipInfo(TextArg viplvl, std::optional<NumberArg> pos) const {
  return valueOf(checkLvl(viplvl), pos);
}
std::optional<int> VipConfTable::getVipInfo(TextArg viplvl, TextArg pos) const {
  return valueOf(checkLvl(viplvl), textToNumber(pos));
}

}  // namespace cfg
