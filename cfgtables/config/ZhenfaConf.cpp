/*
 * Expands a compact list of formations into full rows at compile time and answers two questions
 * about them: the grid cell of a position and the counter text between two formations. build keys
 * the rows by id, and both getPos and getKZInfo start from getInfo on that key. The counter
 * relation is read from the first formation's own four lists; the second formation's row is not
 * consulted.
 */
#include "cfgtables/config/ZhenfaConf.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

ZhenfaConfTable ZhenfaConf;

namespace {

using Row = ZhenfaConfRow;

constexpr List<int> kLevelUp = list<4000, 12000, 30000, 60000>;

// What sets one formation apart; the compiler fills in the rest by rule.
struct Formation {
  int id;
  Text weight;
  Text name;
  // The initialisers below are positional, so the order of these lists decides which counter
  // relation a number belongs to.
  List<int> pos, kz1, kz2, kz3, kz4;
};

// clang-format off
constexpr Formation kFormations[] = {
    {1, "5", "鱼鳞阵", list<9, 6, 2, 8, 4>, list<7>,       list<2, 3>, list<4, 6>,    list<5, 8>},
    {2, "2", "锋矢阵", list<9, 6, 1, 8, 5>, list<4, 8>,    list<5, 6>, list<3>,       list<1, 7>},
    {3, "3", "鹤翼阵", list<7, 6, 1, 8, 5>, list<2, 5>,    list<4>,    list<6, 7, 8>, list<1>},
    {4, "4", "偃月阵", list<7, 2, 1, 4, 5>, list<1, 5>,    list<7, 8>, list<2, 6>,    list<3>},
    {5, "1", "方圆阵", list<7, 6, 9, 3, 8>, list<8>,       list<1, 7>, list<4, 3>,    list<2, 6>},
    {6, "6", "雁行阵", list<3, 6, 1, 8, 5>, list<1, 4, 3>, list<5, 8>, list<7>,       list<2>},
    {7, "7", "长蛇阵", list<1, 6, 9, 4, 8>, list<3, 6>,    list<2>,    list<1, 8>,    list<5, 4>},
    {8, "8", "云龙阵", list<6, 9, 1, 3, 4>, list<3, 7>,    list<1>,    list<2, 5>,    list<4, 6>},
};
// clang-format on

// The eight rows, by formation id.
constexpr auto kRows = [] {
  std::array<Row, std::size(kFormations)> rows{};
  std::size_t at = 0;
  for (const Formation& f : kFormations) {
    // Icon and book item follow from the id: formation 5 gets icon 900004 and item 904.
    rows[at++] = {.id = f.id,
                  .icon = 900000 + f.id - 1,
                  .weight = f.weight,
                  .name = f.name,
                  .itemid = 900 + f.id - 1,
                  .bookexp = 100,
                  .sheepexp = 10,
                  .levelup = kLevelUp,
                  .pos = f.pos,
                  .kz1 = f.kz1,
                  .kz2 = f.kz2,
                  .kz3 = f.kz3,
                  .kz4 = f.kz4};
  }
  return rows;
}();

// The counter texts, by the list that holds the other formation.
constexpr Text kRestrains5 = "#green克制 +5%";
constexpr Text kRestrains10 = "#green克制 +10%";
constexpr Text kRestrained5 = "#coral被克制 -5%";
constexpr Text kRestrained10 = "#coral被克制 -10%";

// The id is compared as a double, so a fraction such as 2.5 matches no entry instead of being cut
// to 2.
bool holds(const List<int>& list, double id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

RowSource<Row> ZhenfaConfTable::moduleRows() { return rowsInPlace(kRows); }

void ZhenfaConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

std::optional<int> ZhenfaConfTable::getPos(NumberArg id, std::optional<NumberArg> index) const {
  const Row* row = getInfo(id);
  const auto n = index ? wholeKey(*index) : std::nullopt;
  // The test for less than 1 comes before the cast to unsigned and keeps index 0 from wrapping in
  // the subtraction below. For formation 1, index 3 gives cell 2, and index 6 gives nothing
  // because there are five entries.
  if (!row || !n || *n < 1 || static_cast<std::uint64_t>(*n) > row->pos.size()) {
    return std::nullopt;
  }
  return row->pos[static_cast<std::size_t>(*n - 1)];
}

std::string_view ZhenfaConfTable::getKZInfo(std::optional<NumberArg> id,
                                            std::optional<NumberArg> id2) const {
  requireBuilt();
  const Row* row = id ? getInfo(*id) : nullptr;
  if (!row || !id2) return kRestrains5;
  // The order of the four tests matters only if an id stands in more than one list. Formation 1
  // against 6: kz1 and kz2 do not hold 6, kz3 does, so the text is "#coral被克制 -5%".
  if (holds(row->kz1, *id2)) return kRestrains5;
  if (holds(row->kz2, *id2)) return kRestrains10;
  if (holds(row->kz3, *id2)) return kRestrained5;
  if (holds(row->kz4, *id2)) return kRestrained10;
  return kRestrains5;
}

}  // namespace cfg
