#include "cfgtables/config/NpcSelfTalkConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

NpcSelfTalkConfTable NpcSelfTalkConf;

namespace {

using Row = NpcSelfTalkConfTable::Row;

constexpr Row kRows[] = {
    {140002, "客官里边请，楼上的客房还空着几间__本店的女儿红，可是应天府一绝"},
    {140003, "叮叮当当，好铁还得千锤百炼__要打兵器的排好队，一个一个来__这块玄铁真是难得的好料"},
    {140008, "卖花咯，刚摘的鲜花，又香又好看__送一束给心上人吧"},
    {140012, "铁口直断，不准不要钱__这位客官印堂发亮，近日必有好运"},
    {140603, "阁中藏书，只许借阅，不许带走"},
    {160013, "林子里的野猪又出来伤人了__天黑之前一定要走出这片林子__听说有好汉在这里被人暗算过"},
    {170005, "风雪越来越大了__往前再走二十里就是草料场"},
    {180009, "替天行道，聚义梁山__水泊里来往的船只都要仔细盘查__新来的兄弟先去聚义厅报到"},
    {190012, "三碗不过冈，客官可要当心__冈上有大虫出没，过往客商结伴而行__午后过冈，性命难保"},
    {190013,
     "我这酒叫透瓶香，又叫出门倒__喝过三碗的，休想过得了景阳冈__客官若是不信，尽管再来一碗__"
     "酒钱先付，醉了可别赖账"},
    {240028, "快活林的生意不好做__每月都得交份子钱__要是有好汉替我们出头就好了"},
};

}  // namespace

RowSource<Row> NpcSelfTalkConfTable::moduleRows() { return rowsInPlace(kRows); }

void NpcSelfTalkConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  RowStore<Row> rows;
  std::vector<std::pair<std::int64_t, std::string_view>> entries;
  entries.reserve(source.rows().size());
  rows.take(source, [&](const Row& row) { entries.emplace_back(row.npcId, row.selfTalkLines); });
  rows_ = std::move(rows);
  data_.assign(std::move(entries));
  markBuilt();
}

std::optional<std::string_view> NpcSelfTalkConfTable::getMsgById(NumberArg id) const {
  requireBuilt();
  const auto key = wholeKey(id);
  if (!key) return std::nullopt;
  const auto it = data_.find(*key);
  if (it == data_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cfg
