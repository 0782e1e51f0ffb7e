#include "cfgtables/config/TitleConf.hpp"

namespace cfg {

TitleConfTable titleConf;

namespace {

using Row = TitleRow;

constexpr Text kGiftPack = "使用礼包获得";

// Fields: index, mtype, effectid, addtext, tid, name, desc, get. The teacher titles are reached
// at cumulative teacher points 13700, 20550, 82200 and 205500.
// clang-format off
constexpr Row kRows[] = {
    {1, 0, 0, 0, 0, "隐藏称谓", "隐藏当前称谓，角色名下不显示任何称谓", ""},
    {2, 1, 0, 0, 0, "帮主", "一帮之主，统领帮中上下事务", "担任帮派帮主获得"},
    {3, 1, 0, 0, 0, "副帮主", "帮主的左膀右臂，协助打理帮中事务", "担任帮派副帮主获得"},
    {4, 1, 0, 0, 0, "成员", "帮派中的一员，与帮众同心协力", "加入帮派获得"},
    {5, 2, 0, 0, 0, "初为人师", "初登讲席，开始传道授业", "累计师德值达到13700获得"},
    {6, 2, 0, 0, 0, "为人师表", "言传身教，堪为弟子表率", "累计师德值达到20550获得"},
    {7, 2, 0, 0, 0, "一代名师", "桃李渐盛，名师之名远播四方", "累计师德值达到82200获得"},
    {8, 2, 0, 0, 0, "桃李天下", "门下弟子遍布天下，德望冠绝一时", "累计师德值达到205500获得"},
    {9, 3, 0, 0, 0, "超级水粉", "始终相伴左右的超级粉丝", kGiftPack},
    {10, 3, 0, 0, 0, "内测冲级王", "内测期间等级遥遥领先的冲级高手", kGiftPack},
    {11, 3, 0, 0, 0, "内测神兽大使", "内测期间与神兽结缘的幸运儿", kGiftPack},
    {12, 3, 0, 0, 0, "呼风唤雨", "法力通天，翻手为云覆手为雨", kGiftPack},
    {13, 3, 0, 0, 0, "特殊称谓", "特殊活动中颁发的纪念称谓", "参与特殊活动获得"},
};
// clang-format on

constexpr Text kMaster = "帮主";
constexpr Text kViceMaster = "副帮主";

}  // namespace

RowSource<Row> TitleConfTable::moduleRows() { return rowsInPlace(kRows); }

void TitleConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

const Row* TitleConfTable::getInfoByName(NumberArg mtype, std::optional<TextArg> name,
                                         std::optional<NumberArg> tid) const {
  const Map& rows = builtData();
  if (!name) return nullptr;
  const std::string_view shown = name->view();
  const double subKind = tid ? tid->value() : 0;
  for (const auto& [index, row] : rows) {
    if (row->mtype != mtype.value()) continue;
    if (mtype.value() == 3) {
      if (row->name == shown) return row;
      continue;
    }
    if (row->tid != subKind || !shown.ends_with(row->name)) continue;
    if (row->name == kMaster && shown.ends_with(kViceMaster)) continue;
    return row;
  }
  return nullptr;
}

}  // namespace cfg
