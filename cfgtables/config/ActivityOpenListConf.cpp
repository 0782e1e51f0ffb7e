#include "cfgtables/config/ActivityOpenListConf.hpp"

#include <string_view>

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

ActivityOpenListConfTable ActivityOpenListConf;

namespace {

// Lists of texts are written "..."sv: g++ 12 cannot build a constant list of views from plain
// literals.
using namespace std::literals;

using Row = ActivityOpenListConfTable::Row;

// The cell of a day on which nothing opens in that slot.
constexpr List<Text> kNone = texts<"">;

// Fields: index, time, day_1 to day_7.
constexpr Row kRows[] = {
    {1, texts<"00", "00">, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {2, texts<"09", "00">, texts<"1005", "生辰纲">, texts<"1005", "生辰纲">,
     texts<"1005", "生辰纲">, texts<"1005", "生辰纲">, texts<"1005", "生辰纲">,
     texts<"1005", "生辰纲">, texts<"1005", "生辰纲">},
    {3, texts<"10", "00">, kNone, kNone, kNone, texts<"1045", "飞越冒险岛">,
     texts<"1045", "飞越冒险岛">, texts<"1045", "飞越冒险岛">, texts<"1045", "飞越冒险岛">},
    {4, texts<"10", "00">, kNone, kNone, kNone, kNone, kNone, texts<"2005", "调皮的镜妖">,
     texts<"2006", "武林大挑战">},
    {5, texts<"10", "00">, kNone, kNone, kNone, kNone, kNone, texts<"2026", "跨服排位赛">, kNone},
    {6, texts<"11", "00">, texts<"2003", "Orvanel奇缘">, texts<"2003", "Orvanel奇缘">,
     texts<"2003", "Orvanel奇缘">, texts<"2003", "Orvanel奇缘">, texts<"2003", "Orvanel奇缘">,
     texts<"2003", "Orvanel奇缘">, texts<"2003", "Orvanel奇缘">},
    {7, texts<"12", "00">, texts<"2012", "世界BOSS">, texts<"2012", "世界BOSS">,
     texts<"2012", "世界BOSS">, texts<"2012", "世界BOSS">, texts<"2012", "世界BOSS">,
     texts<"2012", "世界BOSS">, texts<"2012", "世界BOSS">},
    {8, texts<"13", "00">, texts<"2008", "帮派强盗">, texts<"2008", "帮派强盗">,
     texts<"2008", "帮派强盗">, texts<"2008", "帮派强盗">, texts<"2008", "帮派强盗">,
     texts<"2008", "帮派强盗">, texts<"2008", "帮派强盗">},
    {9, texts<"15", "00">, kNone, kNone, kNone, texts<"2033", "佣兵大战">, kNone, kNone, kNone},
    {10, texts<"17", "00">, kNone, kNone, kNone, kNone, kNone, kNone, texts<"2033", "佣兵大战">},
    {11, texts<"18", "00">, texts<"2024", "心机大冒险">, texts<"2029", "世界答题">,
     texts<"2024", "心机大冒险">, texts<"2029", "世界答题">, texts<"2024", "心机大冒险">,
     texts<"2029", "世界答题">, texts<"2024", "心机大冒险">},
    {12, texts<"18", "00">, kNone, texts<"2027", "荒野求生">, kNone, texts<"2027", "荒野求生">,
     kNone, kNone, texts<"1013", "帮派闯关">},
    {13, texts<"19", "00">, texts<"2013", "神行太保">, texts<"2027", "荒野求生">,
     texts<"2032", "萌宠乱斗">, texts<"2027", "荒野求生">, texts<"2032", "萌宠乱斗">,
     texts<"2023", "跨服排位赛">, texts<"2010", "齐心协力">},
    {14, texts<"20", "00">, texts<"2020", "北征辽国">, texts<"2018", "荒岛降妖">,
     texts<"2019", "跨服3V3">, texts<"2035", "Orvanel争霸赛">, texts<"2017", "跨服大乱斗">,
     texts<"2023", "跨服排位赛">, texts<"2011", "角斗场">},
    {15, texts<"21", "00">, texts<"2002", "排位赛">, texts<"2009", "帮派联赛">,
     texts<"2002", "排位赛">, texts<"2009", "帮派联赛">, texts<"2004", "英雄大会">,
     texts<"2021", "跨服5V5">, texts<"2028", "三军争霸">},
    {16, texts<"22", "00">, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
};

}  // namespace

RowSource<Row> ActivityOpenListConfTable::moduleRows() { return rowsInPlace(kRows); }

void ActivityOpenListConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  collectList(source, data_);
  markBuilt();
}

const RowStore<Row>& ActivityOpenListConfTable::getData() const {
  requireBuilt();
  return data_;
}

}  // namespace cfg
