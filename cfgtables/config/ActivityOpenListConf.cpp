#include "cfgtables/config/ActivityOpenListConf.hpp"

#include <string_view>

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

ActivityOpenListConfTable ActivityOpenListConf;

namespace {

// Lists of texts are written "..."sv: g++ 12 cannot build a constant list of views from plain
// literals.
using namespace std::literals;

using Row = ActivityOpenListConfTable::Row;

// The cell of a day on which nothing opens in that slot.
constexpr List<std::string_view> kNone = {{""sv}};

// Fields: index, time, day_1 to day_7.
constexpr Row kRows[] = {
    {1, {{"00"sv, "00"sv}}, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {2,
     {{"09"sv, "00"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}},
     {{"1005"sv, "生辰纲"sv}}},
    {3,
     {{"10"sv, "00"sv}},
     kNone,
     kNone,
     kNone,
     {{"1045"sv, "飞越冒险岛"sv}},
     {{"1045"sv, "飞越冒险岛"sv}},
     {{"1045"sv, "飞越冒险岛"sv}},
     {{"1045"sv, "飞越冒险岛"sv}}},
    {4,
     {{"10"sv, "00"sv}},
     kNone,
     kNone,
     kNone,
     kNone,
     kNone,
     {{"2005"sv, "调皮的镜妖"sv}},
     {{"2006"sv, "武林大挑战"sv}}},
    {5, {{"10"sv, "00"sv}}, kNone, kNone, kNone, kNone, kNone, {{"2026"sv, "跨服排位赛"sv}}, kNone},
    {6,
     {{"11"sv, "00"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}},
     {{"2003"sv, "Orvanel奇缘"sv}}},
    {7,
     {{"12"sv, "00"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}},
     {{"2012"sv, "世界BOSS"sv}}},
    {8,
     {{"13"sv, "00"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}},
     {{"2008"sv, "帮派强盗"sv}}},
    {9, {{"15"sv, "00"sv}}, kNone, kNone, kNone, {{"2033"sv, "佣兵大战"sv}}, kNone, kNone, kNone},
    {10, {{"17"sv, "00"sv}}, kNone, kNone, kNone, kNone, kNone, kNone, {{"2033"sv, "佣兵大战"sv}}},
    {11,
     {{"18"sv, "00"sv}},
     {{"2024"sv, "心机大冒险"sv}},
     {{"2029"sv, "世界答题"sv}},
     {{"2024"sv, "心机大冒险"sv}},
     {{"2029"sv, "世界答题"sv}},
     {{"2024"sv, "心机大冒险"sv}},
     {{"2029"sv, "世界答题"sv}},
     {{"2024"sv, "心机大冒险"sv}}},
    {12,
     {{"18"sv, "00"sv}},
     kNone,
     {{"2027"sv, "荒野求生"sv}},
     kNone,
     {{"2027"sv, "荒野求生"sv}},
     kNone,
     kNone,
     {{"1013"sv, "帮派闯关"sv}}},
    {13,
     {{"19"sv, "00"sv}},
     {{"2013"sv, "神行太保"sv}},
     {{"2027"sv, "荒野求生"sv}},
     {{"2032"sv, "萌宠乱斗"sv}},
     {{"2027"sv, "荒野求生"sv}},
     {{"2032"sv, "萌宠乱斗"sv}},
     {{"2023"sv, "跨服排位赛"sv}},
     {{"2010"sv, "齐心协力"sv}}},
    {14,
     {{"20"sv, "00"sv}},
     {{"2020"sv, "北征辽国"sv}},
     {{"2018"sv, "荒岛降妖"sv}},
     {{"2019"sv, "跨服3V3"sv}},
     {{"2035"sv, "Orvanel争霸赛"sv}},
     {{"2017"sv, "跨服大乱斗"sv}},
     {{"2023"sv, "跨服排位赛"sv}},
     {{"2011"sv, "角斗场"sv}}},
    {15,
     {{"21"sv, "00"sv}},
     {{"2002"sv, "排位赛"sv}},
     {{"2009"sv, "帮派联赛"sv}},
     {{"2002"sv, "排位赛"sv}},
     {{"2009"sv, "帮派联赛"sv}},
     {{"2004"sv, "英雄大会"sv}},
     {{"2021"sv, "跨服5V5"sv}},
     {{"2028"sv, "三军争霸"sv}}},
    {16, {{"22"sv, "00"sv}}, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
};

}  // namespace

RowSource<Row> ActivityOpenListConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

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
