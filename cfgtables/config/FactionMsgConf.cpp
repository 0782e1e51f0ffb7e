#include "cfgtables/config/FactionMsgConf.hpp"

namespace cfg {

FactionMsgConfTable FactionMsgConf;

namespace {

using Row = FactionMsgRow;

// A member joins, a post is given, a member leaves, is expelled, pays a sacrifice, donates,
// resets the guild boss.
constexpr Row kRows[] = {
    {.id = 1, .msg = "欢迎#green#p1</color>加入帮派"},
    {.id = 2, .msg = "#green#p1</color>把#green#p2</color>任命为#coral#p3</color>"},
    {.id = 3, .msg = "很遗憾，成员#green#p1</color>离开了帮派"},
    {.id = 4, .msg = "#green#p1</color>因不守帮规，被#green#p2</color>踢出了帮派"},
    {.id = 5,
     .msg = "#green#p1</color>祭天花费了#coral#p2</color><img=\"newui/base/goldmin.png\">"},
    {.id = 6, .msg = "#green#p1</color>捐赠了#coral#p2</color><img=\"newui/base/coinmin.png\">"},
    {.id = 7, .msg = "#green#p1</color>重置了帮派BOSS，消耗#coral#p2</color>帮派活跃"},
};

}  // namespace

RowSource<Row> FactionMsgConfTable::moduleRows() { return rowsInPlace(kRows); }

void FactionMsgConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
