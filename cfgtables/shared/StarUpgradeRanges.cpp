#include "cfgtables/shared/StarUpgradeRanges.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

namespace {

using Row = MountEquipQiangHuaConfRow;

// The range row without its range and formula fields.
Row trimmed(const StarUpgradeRangeRow& range) {
  return {.id = range.id,
          .name = range.name,
          .quality = range.quality,
          .stuffId = range.stuffId,
          .stuffMoney = range.stuffMoney,
          .downStarLv = range.downStarLv,
          .downStuffId = range.downStuffId,
          .downStuffCntRate = range.downStuffCntRate,
          .downStuffMoneyRate = range.downStuffMoneyRate,
          .downStuffMoney = range.downStuffMoney,
          .attr = range.attr,
          .xlid = range.xlid,
          .xlcnt = range.xlcnt,
          .skills = range.skills};
}

}  // namespace

std::vector<Row> expandStarUpgradeRanges(std::span<const StarUpgradeRangeRow> ranges) {
  std::int64_t levels = 0;
  for (const StarUpgradeRangeRow& range : ranges) {
    levels += std::max<std::int64_t>(0, std::int64_t{range.starLvEnd} - range.starLvBeg + 1);
  }
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(levels));
  EvaluationContext& context = evaluationContext();
  for (const StarUpgradeRangeRow& range : ranges) {
    const Row base = trimmed(range);
    // A text that does not compile comes back as fnReturnZero: 0 at every level, silently.
    const Formula starRate = compileStarFormula(range.starRate).formula;
    const Formula stuffCnt = compileStarFormula(range.stuffCnt).formula;
    const Formula upRate = compileStarFormula(range.upRate).formula;
    const Formula downStuffCnt = compileStarFormula(range.downStuffCnt).formula;
    if (range.starLvBeg > range.starLvEnd) continue;
    context.starQuality = range.quality;
    for (int level = range.starLvBeg; level <= range.starLvEnd; ++level) {
      context.starLv = level;
      Row& row = rows.emplace_back(base);
      row.starLv = level;
      row.starRate = starRate.run();
      row.stuffCnt = stuffCnt.run();
      row.upRate = upRate.run();
      row.downStuffCnt = downStuffCnt.run();
    }
  }
  return rows;
}

}  // namespace cfg
