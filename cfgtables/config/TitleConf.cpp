/*
 * Holds the title rows and finds the one behind a shown name. `build` publishes the rows by index;
 * `getInfoByName` then scans them in that order, comparing whole names for type 3 and name endings
 * for the other types.
 */
#include "cfgtables/config/TitleConf.hpp"

namespace cfg {

TitleConfTable titleConf;

namespace {

using Row = TitleRow;

constexpr Text kGiftPack = "使用礼包获得";

// The teacher titles are reached at cumulative teacher points 13700, 20550, 82200 and 205500.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .mtype = 0, .name = "隐藏称谓", .desc = "隐藏当前称谓，角色名下不显示任何称谓",
     .get = ""},
    {.index = 2, .mtype = 1, .name = "帮主", .desc = "一帮之主，统领帮中上下事务",
     .get = "担任帮派帮主获得"},
    {.index = 3, .mtype = 1, .name = "副帮主", .desc = "帮主的左膀右臂，协助打理帮中事务",
     .get = "担任帮派副帮主获得"},
    {.index = 4, .mtype = 1, .name = "成员", .desc = "帮派中的一员，与帮众同心协力",
     .get = "加入帮派获得"},
    {.index = 5, .mtype = 2, .name = "初为人师", .desc = "初登讲席，开始传道授业",
     .get = "累计师德值达到13700获得"},
    {.index = 6, .mtype = 2, .name = "为人师表", .desc = "言传身教，堪为弟子表率",
     .get = "累计师德值达到20550获得"},
    {.index = 7, .mtype = 2, .name = "一代名师", .desc = "桃李渐盛，名师之名远播四方",
     .get = "累计师德值达到82200获得"},
    {.index = 8, .mtype = 2, .name = "桃李天下", .desc = "门下弟子遍布天下，德望冠绝一时",
     .get = "累计师德值达到205500获得"},
    {.index = 9, .mtype = 3, .name = "超级水粉", .desc = "始终相伴左右的超级粉丝",
     .get = kGiftPack},
    {.index = 10, .mtype = 3, .name = "内测冲级王", .desc = "内测期间等级遥遥领先的冲级高手",
     .get = kGiftPack},
    {.index = 11, .mtype = 3, .name = "内测神兽大使", .desc = "内测期间与神兽结缘的幸运儿",
     .get = kGiftPack},
    {.index = 12, .mtype = 3, .name = "呼风唤雨", .desc = "法力通天，翻手为云覆手为雨",
     .get = kGiftPack},
    {.index = 13, .mtype = 3, .name = "特殊称谓", .desc = "特殊活动中颁发的纪念称谓",
     .get = "参与特殊活动获得"},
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
  // Stays a double so that a fractional `tid` equals no row instead of being cut to a whole
  // number.
  const double subKind = tid ? tid->value() : 0;
  for (const auto& [index, row] : rows) {
    if (row->mtype != mtype.value()) continue;
    if (mtype.value() == 3) {
      if (row->name == shown) return row;
      continue;
    }
    // The ending is compared because a shown guild or teacher title may carry other text in front,
    // as in "X成员" for the row "成员".
    if (row->tid != subKind || !shown.ends_with(row->name)) continue;
    // "副帮主" itself ends in "帮主", and row 2 comes before row 3. Without this skip, "X副帮主" would
    // return the row "帮主"; with it, the scan goes on to "副帮主".
    if (row->name == kMaster && shown.ends_with(kViceMaster)) continue;
    return row;
  }
  return nullptr;
}

}  // namespace cfg
