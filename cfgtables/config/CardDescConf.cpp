#include "cfgtables/config/CardDescConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

CardDescConfTable CardDescConf;

namespace {

using Row = CardDescConfTable::Row;

constexpr Row kRows[] = {
    {1, 1, "经验加成", "经验+5%（天师，星将，夺宝，野外，梦回）"},
    {2, 2, "经验加成", "经验+10%（天师，星将，夺宝，野外，梦回）"},
    {3, 1, "技能潜修", "每次潜修技能点增加50%，最长持续12小时"},
    {4, 2, "技能潜修", "每次潜修技能点增加100%，最长持续24小时"},
    {5, 0, "聊天气泡", "个性聊天气泡"},
    {6, 0, "商城限购", "商城每日限购的数量提高"},
    {7, 1, "每周免费星将", "每周增加1个免费星将"},
    {8, 2, "每周免费星将", "每周增加2个免费星将"},
    {9, 1, "每日奖励", "银两*10W、阵法残卷*5、水仙花*1、活力丹*1"},
    {10, 1, "每周奖励", "基础培养礼包*5、神异丹*1、炼化卡*2"},
    {11, 2, "免排队", "进爆满的服务器时不用排队"},
    {12, 2, "天师任务", "天师任务做队长时，自动接下一轮任务"},
    {13, 1, "离线经验", "离线经验时长延长为12小时"},
    {14, 2, "离线经验", "离线经验时长延长为24小时"},
    {15, 2, "每日奖励", "银两*10W、阵法残卷*5、水仙花*1、活力丹*1、星将碎片*5"},
    {16, 2, "每周奖励", "喇叭*2、基础培养礼包*10、神异丹*1、炼化卡*2"},
};

// The rows of both cards plus those of `card` when it names one. `data` is keyed by index, so a
// walk in key order gives the list sorted by index.
template <class IsCard>
std::vector<const Row*> benefitsOf(const CardDescConfTable::Map& data, IsCard isCard) {
  std::vector<const Row*> rows;
  for (const auto& [index, row] : data) {
    if (row->mtype == 0 || isCard(row->mtype)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

RowSource<Row> CardDescConfTable::moduleRows() { return rowsInPlace(kRows); }

void CardDescConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* CardDescConfTable::getInfo(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

std::vector<const Row*> CardDescConfTable::getInfoByType(NumberArg mtype) const {
  requireBuilt();
  return benefitsOf(data_, [&](int card) { return card == mtype.value(); });
}

std::vector<const Row*> CardDescConfTable::getInfoByType(TextArg) const { return getInfoByType(); }

std::vector<const Row*> CardDescConfTable::getInfoByType() const {
  requireBuilt();
  return benefitsOf(data_, [](int) { return false; });
}

}  // namespace cfg
