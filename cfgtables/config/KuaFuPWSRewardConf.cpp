#include "cfgtables/config/KuaFuPWSRewardConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

KuaFuPWSRewardConfTable KuaFuPWSRewardConf;

namespace {

using Row = KuaFuPWSRewardConfTable::Row;

// Fields: index, sLevel, sName, bLevel, bName, cType, money, gold, itemId. A tier has three
// sub-tiers, sLevel = 3 x (bLevel - 1) + 1, 2, 3, sharing one reward item. Kind 1 rewards an
// item alone; kind 2 adds money and gold that rise with the sub-tier and the tier.
constexpr Row kRows[] = {
    {1, 1, "英勇黄铜III", 1, "英勇黄铜", 1, 0, 0, 32337},
    {2, 2, "英勇黄铜II", 1, "英勇黄铜", 1, 0, 0, 32337},
    {3, 3, "英勇黄铜I", 1, "英勇黄铜", 1, 0, 0, 32337},
    {4, 4, "不屈白银III", 2, "不屈白银", 1, 0, 0, 32338},
    {5, 5, "不屈白银II", 2, "不屈白银", 1, 0, 0, 32338},
    {6, 6, "不屈白银I", 2, "不屈白银", 1, 0, 0, 32338},
    {7, 7, "荣耀黄金III", 3, "荣耀黄金", 1, 0, 0, 32339},
    {8, 8, "荣耀黄金II", 3, "荣耀黄金", 1, 0, 0, 32339},
    {9, 9, "荣耀黄金I", 3, "荣耀黄金", 1, 0, 0, 32339},
    {10, 10, "华贵铂金III", 4, "华贵铂金", 1, 0, 0, 32340},
    {11, 11, "华贵铂金II", 4, "华贵铂金", 1, 0, 0, 32340},
    {12, 12, "华贵铂金I", 4, "华贵铂金", 1, 0, 0, 32340},
    {13, 13, "闪耀钻石III", 5, "闪耀钻石", 1, 0, 0, 32341},
    {14, 14, "闪耀钻石II", 5, "闪耀钻石", 1, 0, 0, 32341},
    {15, 15, "闪耀钻石I", 5, "闪耀钻石", 1, 0, 0, 32341},
    {16, 16, "超凡星耀III", 6, "超凡星耀", 1, 0, 0, 32342},
    {17, 17, "超凡星耀II", 6, "超凡星耀", 1, 0, 0, 32342},
    {18, 18, "超凡星耀I", 6, "超凡星耀", 1, 0, 0, 32342},
    {19, 19, "梁山霸主III", 7, "梁山霸主", 1, 0, 0, 32343},
    {20, 20, "梁山霸主II", 7, "梁山霸主", 1, 0, 0, 32343},
    {21, 21, "梁山霸主I", 7, "梁山霸主", 1, 0, 0, 32343},
    {22, 1, "英勇黄铜III", 1, "英勇黄铜", 2, 20000, 100, 32344},
    {23, 2, "英勇黄铜II", 1, "英勇黄铜", 2, 40000, 100, 32344},
    {24, 3, "英勇黄铜I", 1, "英勇黄铜", 2, 60000, 100, 32344},
    {25, 4, "不屈白银III", 2, "不屈白银", 2, 80000, 200, 32345},
    {26, 5, "不屈白银II", 2, "不屈白银", 2, 100000, 200, 32345},
    {27, 6, "不屈白银I", 2, "不屈白银", 2, 120000, 200, 32345},
    {28, 7, "荣耀黄金III", 3, "荣耀黄金", 2, 140000, 300, 32346},
    {29, 8, "荣耀黄金II", 3, "荣耀黄金", 2, 160000, 300, 32346},
    {30, 9, "荣耀黄金I", 3, "荣耀黄金", 2, 180000, 300, 32346},
    {31, 10, "华贵铂金III", 4, "华贵铂金", 2, 200000, 400, 32347},
    {32, 11, "华贵铂金II", 4, "华贵铂金", 2, 220000, 400, 32347},
    {33, 12, "华贵铂金I", 4, "华贵铂金", 2, 240000, 400, 32347},
    {34, 13, "闪耀钻石III", 5, "闪耀钻石", 2, 260000, 500, 32348},
    {35, 14, "闪耀钻石II", 5, "闪耀钻石", 2, 280000, 500, 32348},
    {36, 15, "闪耀钻石I", 5, "闪耀钻石", 2, 300000, 500, 32348},
    {37, 16, "超凡星耀III", 6, "超凡星耀", 2, 320000, 600, 32349},
    {38, 17, "超凡星耀II", 6, "超凡星耀", 2, 340000, 600, 32349},
    {39, 18, "超凡星耀I", 6, "超凡星耀", 2, 360000, 600, 32349},
    {40, 19, "梁山霸主III", 7, "梁山霸主", 2, 380000, 700, 32350},
    {41, 20, "梁山霸主II", 7, "梁山霸主", 2, 400000, 700, 32350},
    {42, 21, "梁山霸主I", 7, "梁山霸主", 2, 420000, 700, 32350},
};

}  // namespace

RowSource<Row> KuaFuPWSRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

void KuaFuPWSRewardConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* KuaFuPWSRewardConfTable::getDataBySLevelType(KeyPart sLevel, KeyPart cType) const {
  requireBuilt();
  if (sLevel.isText() || cType.isText()) return nullptr;  // compared unconverted
  for (const auto& [index, row] : data_) {
    if (row->sLevel == sLevel.number() && row->cType == cType.number()) return row;
  }
  return nullptr;
}

std::vector<const Row*> KuaFuPWSRewardConfTable::getDataByType(NumberArg cType) const {
  requireBuilt();
  return rowsWhere(data_, [&](const Row& row) { return row.cType == cType; });
}

std::vector<const Row*> KuaFuPWSRewardConfTable::getDataByType(TextArg) const {
  requireBuilt();
  return {};
}

}  // namespace cfg
