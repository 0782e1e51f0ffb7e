/*
 * Supplies the module's idle-talk entries and hands them, or a caller's entries, to the text-value
 * table's build. The "__" joints stay in the stored text: the entry of 140002 splits into two
 * lines, while that of 140603 has no joint and is a single line.
 */
#include "cfgtables/config/NpcSelfTalkConf.hpp"

namespace cfg {

NpcSelfTalkConfTable NpcSelfTalkConf;

namespace {

using Row = NpcSelfTalkConfTable::Row;

// Each entry: the npcId and its lines joined by "__".
constexpr Row kRows[] = {
    {.key = 140002, .text = "客官里边请，楼上的客房还空着几间__本店的女儿红，可是应天府一绝"},
    {.key = 140003,
     .text = "叮叮当当，好铁还得千锤百炼__要打兵器的排好队，一个一个来__这块玄铁真是难得的好料"},
    {.key = 140008, .text = "卖花咯，刚摘的鲜花，又香又好看__送一束给心上人吧"},
    {.key = 140012, .text = "铁口直断，不准不要钱__这位客官印堂发亮，近日必有好运"},
    {.key = 140603, .text = "阁中藏书，只许借阅，不许带走"},
    {.key = 160013,
     .text = "林子里的野猪又出来伤人了__天黑之前一定要走出这片林子__听说有好汉在这里被人暗算过"},
    {.key = 170005, .text = "风雪越来越大了__往前再走二十里就是草料场"},
    {.key = 180009,
     .text = "替天行道，聚义梁山__水泊里来往的船只都要仔细盘查__新来的兄弟先去聚义厅报到"},
    {.key = 190012,
     .text = "三碗不过冈，客官可要当心__冈上有大虫出没，过往客商结伴而行__午后过冈，性命难保"},
    {.key = 190013,
     .text =
         "我这酒叫透瓶香，又叫出门倒__喝过三碗的，休想过得了景阳冈__客官若是不信，尽管再来一碗__"
         "酒钱先付，醉了可别赖账"},
    {.key = 240028, .text = "快活林的生意不好做__每月都得交份子钱__要是有好汉替我们出头就好了"},
};

}  // namespace

// The table points at these entries, so kRows must keep static storage duration.
RowSource<Row> NpcSelfTalkConfTable::moduleRows() { return rowsInPlace(kRows); }

void NpcSelfTalkConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
