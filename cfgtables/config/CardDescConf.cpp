#include "cfgtables/config/CardDescConf.hpp"

namespace cfg {

CardDescConfTable CardDescConf;

namespace {

using Row = CardDescConfRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .mtype = 1, .name = "经验加成", .desc = "经验+5%（天师，星将，夺宝，野外，梦回）"},
    {.index = 2, .mtype = 2, .name = "经验加成",
     .desc = "经验+10%（天师，星将，夺宝，野外，梦回）"},
    {.index = 3, .mtype = 1, .name = "技能潜修", .desc = "每次潜修技能点增加50%，最长持续12小时"},
    {.index = 4, .mtype = 2, .name = "技能潜修", .desc = "每次潜修技能点增加100%，最长持续24小时"},
    {.index = 5, .mtype = 0, .name = "聊天气泡", .desc = "个性聊天气泡"},
    {.index = 6, .mtype = 0, .name = "商城限购", .desc = "商城每日限购的数量提高"},
    {.index = 7, .mtype = 1, .name = "每周免费星将", .desc = "每周增加1个免费星将"},
    {.index = 8, .mtype = 2, .name = "每周免费星将", .desc = "每周增加2个免费星将"},
    {.index = 9, .mtype = 1, .name = "每日奖励",
     .desc = "银两*10W、阵法残卷*5、水仙花*1、活力丹*1"},
    {.index = 10, .mtype = 1, .name = "每周奖励", .desc = "基础培养礼包*5、神异丹*1、炼化卡*2"},
    {.index = 11, .mtype = 2, .name = "免排队", .desc = "进爆满的服务器时不用排队"},
    {.index = 12, .mtype = 2, .name = "天师任务", .desc = "天师任务做队长时，自动接下一轮任务"},
    {.index = 13, .mtype = 1, .name = "离线经验", .desc = "离线经验时长延长为12小时"},
    {.index = 14, .mtype = 2, .name = "离线经验", .desc = "离线经验时长延长为24小时"},
    {.index = 15, .mtype = 2, .name = "每日奖励",
     .desc = "银两*10W、阵法残卷*5、水仙花*1、活力丹*1、星将碎片*5"},
    {.index = 16, .mtype = 2, .name = "每周奖励",
     .desc = "喇叭*2、基础培养礼包*10、神异丹*1、炼化卡*2"},
};
// clang-format on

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

void CardDescConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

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
