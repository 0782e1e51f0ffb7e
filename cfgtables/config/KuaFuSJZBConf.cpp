#include "cfgtables/config/KuaFuSJZBConf.hpp"

#include <stdexcept>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

KuaFuSJZBConfTable KuaFuSJZBConf;

namespace {

using Row = KuaFuSJZBConfTable::Row;

// Places 1 to 3 are the sides' base camps; 4 to 18 the outer cities, 19 to 27 the inner ones,
// 28 the central city. The links are mutual but for one: place 5 lists 20, place 20 not 5.
constexpr Row kRows[] = {
    {1, "大本营", list<4, 8>, "gdDby_1"},
    {2, "大本营", list<7, 10>, "gdDby_2"},
    {3, "大本营", list<17, 18>, "gdDby_3"},
    {4, "峡邢城", list<1, 5, 20>, "cjccImg_1"},
    {5, "嘉江城", list<4, 9, 19, 20>, "cjccImg_1"},
    {6, "民龙城", list<7, 19, 21, 22>, "cjccImg_1"},
    {7, "辛顺城", list<2, 6, 22>, "cjccImg_1"},
    {8, "葛建城", list<1, 11, 20>, "cjccImg_1"},
    {9, "清岚城", list<5, 19, 20, 21, 23>, "cjccImg_1"},
    {10, "桦青城", list<2, 13, 22>, "cjccImg_1"},
    {11, "西宁城", list<8, 20, 23, 24>, "cjccImg_1"},
    {12, "东姜城", list<13, 21, 22, 25, 26>, "cjccImg_1"},
    {13, "昌林城", list<10, 12, 26>, "cjccImg_1"},
    {14, "丘昌城", list<15, 23, 24, 25, 27>, "cjccImg_1"},
    {15, "弥阳城", list<14, 17, 24>, "cjccImg_1"},
    {16, "云上城", list<18, 25, 26, 27>, "cjccImg_1"},
    {17, "永宾城", list<3, 15, 27>, "cjccImg_1"},
    {18, "方天城", list<3, 16, 27>, "cjccImg_1"},
    {19, "金江城", list<5, 6, 9>, "gjccImg_1"},
    {20, "宝徐城", list<4, 8, 9, 11>, "gjccImg_1"},
    {21, "竹宁城", list<6, 9, 12, 28>, "gjccImg_1"},
    {22, "抚山城", list<6, 7, 10, 12>, "gjccImg_1"},
    {23, "扬江城", list<9, 11, 14, 28>, "gjccImg_1"},
    {24, "户德城", list<11, 14, 15>, "gjccImg_1"},
    {25, "淮中城", list<12, 14, 16, 28>, "gjccImg_1"},
    {26, "长信城", list<12, 13, 16>, "gjccImg_1"},
    {27, "宝江城", list<14, 16, 17, 18>, "gjccImg_1"},
    {28, "永宁城", list<21, 23, 25>, "zxccImg"},
};

constexpr std::int64_t kFallbackPlace = 1;

}  // namespace

RowSource<Row> KuaFuSJZBConfTable::moduleRows() { return rowsInPlace(kRows); }

void KuaFuSJZBConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  if (!data_.contains(kFallbackPlace)) {
    data_.clear();
    rows_.clear();
    throw std::runtime_error("no place 1 to fall back to");
  }
  markBuilt();
}

bool KuaFuSJZBConfTable::linked(KeyPart aId, std::optional<double> bId) const {
  requireBuilt();
  // The first id is not converted: a text names no place.
  const Row* place = aId.isText() ? nullptr : findRowByNumber(data_, aId.number());
  if (!place || !bId) return false;
  for (const int link : place->linkIds) {
    if (link == *bId) return true;
  }
  return false;
}

bool KuaFuSJZBConfTable::checkLinkTwoChengChi(KeyPart aId, NumberArg bId) const {
  return linked(aId, bId.value());
}

bool KuaFuSJZBConfTable::checkLinkTwoChengChi(KeyPart aId, TextArg bId) const {
  return linked(aId, textToNumber(bId));
}

const Row& KuaFuSJZBConfTable::getChengChiDataById(std::optional<NumberArg> id) const {
  requireBuilt();
  const Row* place = findRowByNumber(data_, id);
  return place ? *place : *data_.at(kFallbackPlace);
}

std::string_view KuaFuSJZBConfTable::getChengChiNameById(std::optional<NumberArg> id) const {
  return getChengChiDataById(id).name;
}

std::string_view KuaFuSJZBConfTable::getChengChiImgPathById(std::optional<NumberArg> id) const {
  return getChengChiDataById(id).imgPath;
}

// A text id is looked up unconverted, finds no place and falls back to place 1.
const Row& KuaFuSJZBConfTable::getChengChiDataById(TextArg) const {
  return getChengChiDataById(std::nullopt);
}

std::string_view KuaFuSJZBConfTable::getChengChiNameById(TextArg id) const {
  return getChengChiDataById(id).name;
}

std::string_view KuaFuSJZBConfTable::getChengChiImgPathById(TextArg id) const {
  return getChengChiDataById(id).imgPath;
}

}  // namespace cfg
