#include "cfgtables/config/ActivityOpenListConf.hpp"

#include "cfgtables/core/Publish.hpp"

namespace cfg {

ActivityOpenListConfTable ActivityOpenListConf;

namespace {

using Row = ActivityOpenListConfRow;

// The cell of a day on which nothing opens in that slot.
constexpr List<Text> kNone = texts<"">;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .time = texts<"00", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = kNone, .day_5 = kNone, .day_6 = kNone, .day_7 = kNone},
    {.index = 2, .time = texts<"09", "00">, .day_1 = texts<"1005", "生辰纲">,
     .day_2 = texts<"1005", "生辰纲">, .day_3 = texts<"1005", "生辰纲">,
     .day_4 = texts<"1005", "生辰纲">, .day_5 = texts<"1005", "生辰纲">,
     .day_6 = texts<"1005", "生辰纲">, .day_7 = texts<"1005", "生辰纲">},
    {.index = 3, .time = texts<"10", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = texts<"1045", "飞越冒险岛">, .day_5 = texts<"1045", "飞越冒险岛">,
     .day_6 = texts<"1045", "飞越冒险岛">, .day_7 = texts<"1045", "飞越冒险岛">},
    {.index = 4, .time = texts<"10", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = kNone, .day_5 = kNone, .day_6 = texts<"2005", "调皮的镜妖">,
     .day_7 = texts<"2006", "武林大挑战">},
    {.index = 5, .time = texts<"10", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = kNone, .day_5 = kNone, .day_6 = texts<"2026", "跨服排位赛">, .day_7 = kNone},
    {.index = 6, .time = texts<"11", "00">, .day_1 = texts<"2003", "Orvanel奇缘">,
     .day_2 = texts<"2003", "Orvanel奇缘">, .day_3 = texts<"2003", "Orvanel奇缘">,
     .day_4 = texts<"2003", "Orvanel奇缘">, .day_5 = texts<"2003", "Orvanel奇缘">,
     .day_6 = texts<"2003", "Orvanel奇缘">, .day_7 = texts<"2003", "Orvanel奇缘">},
    {.index = 7, .time = texts<"12", "00">, .day_1 = texts<"2012", "世界BOSS">,
     .day_2 = texts<"2012", "世界BOSS">, .day_3 = texts<"2012", "世界BOSS">,
     .day_4 = texts<"2012", "世界BOSS">, .day_5 = texts<"2012", "世界BOSS">,
     .day_6 = texts<"2012", "世界BOSS">, .day_7 = texts<"2012", "世界BOSS">},
    {.index = 8, .time = texts<"13", "00">, .day_1 = texts<"2008", "帮派强盗">,
     .day_2 = texts<"2008", "帮派强盗">, .day_3 = texts<"2008", "帮派强盗">,
     .day_4 = texts<"2008", "帮派强盗">, .day_5 = texts<"2008", "帮派强盗">,
     .day_6 = texts<"2008", "帮派强盗">, .day_7 = texts<"2008", "帮派强盗">},
    {.index = 9, .time = texts<"15", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = texts<"2033", "佣兵大战">, .day_5 = kNone, .day_6 = kNone, .day_7 = kNone},
    {.index = 10, .time = texts<"17", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = kNone, .day_5 = kNone, .day_6 = kNone, .day_7 = texts<"2033", "佣兵大战">},
    {.index = 11, .time = texts<"18", "00">, .day_1 = texts<"2024", "心机大冒险">,
     .day_2 = texts<"2029", "世界答题">, .day_3 = texts<"2024", "心机大冒险">,
     .day_4 = texts<"2029", "世界答题">, .day_5 = texts<"2024", "心机大冒险">,
     .day_6 = texts<"2029", "世界答题">, .day_7 = texts<"2024", "心机大冒险">},
    {.index = 12, .time = texts<"18", "00">, .day_1 = kNone, .day_2 = texts<"2027", "荒野求生">,
     .day_3 = kNone, .day_4 = texts<"2027", "荒野求生">, .day_5 = kNone, .day_6 = kNone,
     .day_7 = texts<"1013", "帮派闯关">},
    {.index = 13, .time = texts<"19", "00">, .day_1 = texts<"2013", "神行太保">,
     .day_2 = texts<"2027", "荒野求生">, .day_3 = texts<"2032", "萌宠乱斗">,
     .day_4 = texts<"2027", "荒野求生">, .day_5 = texts<"2032", "萌宠乱斗">,
     .day_6 = texts<"2023", "跨服排位赛">, .day_7 = texts<"2010", "齐心协力">},
    {.index = 14, .time = texts<"20", "00">, .day_1 = texts<"2020", "北征辽国">,
     .day_2 = texts<"2018", "荒岛降妖">, .day_3 = texts<"2019", "跨服3V3">,
     .day_4 = texts<"2035", "Orvanel争霸赛">, .day_5 = texts<"2017", "跨服大乱斗">,
     .day_6 = texts<"2023", "跨服排位赛">, .day_7 = texts<"2011", "角斗场">},
    {.index = 15, .time = texts<"21", "00">, .day_1 = texts<"2002", "排位赛">,
     .day_2 = texts<"2009", "帮派联赛">, .day_3 = texts<"2002", "排位赛">,
     .day_4 = texts<"2009", "帮派联赛">, .day_5 = texts<"2004", "英雄大会">,
     .day_6 = texts<"2021", "跨服5V5">, .day_7 = texts<"2028", "三军争霸">},
    {.index = 16, .time = texts<"22", "00">, .day_1 = kNone, .day_2 = kNone, .day_3 = kNone,
     .day_4 = kNone, .day_5 = kNone, .day_6 = kNone, .day_7 = kNone},
};
// clang-format on

}  // namespace

RowSource<Row> ActivityOpenListConfTable::moduleRows() { return rowsInPlace(kRows); }

void ActivityOpenListConfTable::build(const RowSource<Row>& source) { collectFrom(source); }

}  // namespace cfg
