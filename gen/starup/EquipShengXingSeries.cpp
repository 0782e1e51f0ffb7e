/*
 * Computes star-upgrade rows from two small tables: costs and rates depend on the star level
 * alone, starRate on quality and star level together. appendBlocks turns row numbers into those
 * two values and has seriesRow build each row.
 */
#include "gen/starup/EquipShengXingSeries.hpp"

#include <array>

namespace cfg::starup {
namespace {

struct StarTerms {
  int stuffCnt, stuffMoney, upRate, downStarLv, downStuffCnt, downStuffMoney;
};

// By star level 1 to 10; equal at every quality.
constexpr std::array<StarTerms, 10> kByStar{{
    {1, 20000, 100, 1, 0, 10000},
    {1, 35000, 75, 1, 1, 26000},
    {1, 50000, 58, 0, 1, 50000},
    {1, 65000, 45, 1, 2, 80000},
    {2, 80000, 35, 1, 3, 120000},
    {2, 95000, 26, 0, 4, 160000},
    {2, 110000, 20, 1, 6, 220000},
    {3, 125000, 13, 1, 8, 280000},
    {3, 140000, 8, 0, 10, 350000},
    {3, 155000, 3, 1, 12, 420000},
}};

// starRate = base + step * starLv, by quality 1 to 4.
constexpr std::array<std::array<int, 2>, 4> kStarRate{{{3, 3}, {5, 3}, {6, 4}, {8, 4}}};

constexpr int kDownRate = 750;

}  // namespace

StarUpgradeRow seriesRow(int id, Text name, int material, int quality, int starLv) {
  // Star level 0 wraps to a huge index here, so at() throws instead of reading outside the table;
  // a star-0 row has to be built by the caller.
  const StarTerms& t = kByStar.at(static_cast<std::size_t>(starLv - 1));
  // Quality 2 picks {5, 3}, so star level 4 gives starRate 5 + 3 * 4 = 17.
  const auto& rate = kStarRate.at(static_cast<std::size_t>(quality - 1));
  return {.id = id,
          .name = name,
          .quality = quality,
          .starLv = starLv,
          .starRate = rate[0] + rate[1] * starLv,
          .stuffId = material,
          .stuffCnt = t.stuffCnt,
          .stuffMoney = t.stuffMoney,
          .upRate = t.upRate,
          .downStarLv = t.downStarLv,
          .downStuffId = material,
          .downStuffCntRate = kDownRate,
          .downStuffCnt = t.downStuffCnt,
          .downStuffMoneyRate = kDownRate,
          .downStuffMoney = t.downStuffMoney,
          .attr = {},
          .xlid = {},
          .xlcnt = {},
          .skills = {}};
}

void appendBlocks(std::vector<StarUpgradeRow>& rows, std::span<const BlockDescriptor> blocks) {
  for (const BlockDescriptor& b : blocks) {
    for (int n = b.firstRow; n <= b.lastRow; ++n) {
      // Subtracting 1 first keeps row 10 in quality 1 at star level 10, while row 11 starts
      // quality 2 at star level 1.
      rows.push_back(seriesRow(b.id, b.name, b.material, (n - 1) / 10 + 1, (n - 1) % 10 + 1));
    }
  }
}

}  // namespace cfg::starup
