#include "cfgtables/config/JobDesConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

JobDesConfTable JobDesConf;

namespace {

using Row = JobDesConfTable::Row;

// One text per class 1 to 9; jobs 2c-1 and 2c of class c share it.
constexpr Text kClassTexts[] = {
    "物理单攻、守护", "法术群攻、分身", "双系、陷阱、驯兽", "辅助、治疗、复活", "封印、诅咒、吸血",
    "物理暴力输出",   "召唤、干扰",     "蓄力输出、控场",   "物理群攻、强身",
};

}  // namespace

RowSource<Row> JobDesConfTable::moduleRows() {
  return [](const RowSink<Row>& sink) {
    int job = 1;
    for (Text text : kClassTexts) {
      sink({job++, text});
      sink({job++, text});
    }
  };
}

void JobDesConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  data_.clear();
  std::vector<Map::value_type> entries;
  source([&](Row row) { entries.emplace_back(row.job, row.des); });
  data_.assign(std::move(entries));
  markBuilt();
}

std::optional<std::string_view> JobDesConfTable::getDesByJobId(NumberArg id) const {
  requireBuilt();
  const auto key = wholeKey(id);
  if (!key) return std::nullopt;
  const auto it = data_.find(*key);
  if (it == data_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cfg
