#include "cfgtables/config/JobDesConf.hpp"

#include <array>
#include <cstddef>
#include <iterator>

namespace cfg {

JobDesConfTable JobDesConf;

namespace {

using Row = JobDesConfTable::Row;

// One text per class 1 to 9; jobs 2c-1 and 2c of class c share it.
constexpr Text kClassTexts[] = {
    "物理单攻、守护", "法术群攻、分身", "双系、陷阱、驯兽", "辅助、治疗、复活", "封印、诅咒、吸血",
    "物理暴力输出",   "召唤、干扰",     "蓄力输出、控场",   "物理群攻、强身",
};

// The entries: jobs 1 to 18, in order, each with its class's text.
constexpr auto kRows = [] {
  std::array<Row, 2 * std::size(kClassTexts)> rows{};
  for (std::size_t job = 1; job <= rows.size(); ++job) {
    rows[job - 1] = {.key = static_cast<int>(job), .text = kClassTexts[(job - 1) / 2]};
  }
  return rows;
}();

}  // namespace

RowSource<Row> JobDesConfTable::moduleRows() { return rowsInPlace(kRows); }

void JobDesConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
