/*
 * Describes the map of places in the cross-server battle and answers two questions: whether one
 * place links to another, and what a place is called or looks like. build files the places by id
 * and insists on place 1, because the data, name and image lookups fall back to it for an unknown
 * id. The link checks have no such fallback: both overloads end in linked, which answers false for
 * an unknown place.
 */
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
    {.id = 1, .name = "大本营", .linkIds = list<4, 8>, .imgPath = "gdDby_1"},
    {.id = 2, .name = "大本营", .linkIds = list<7, 10>, .imgPath = "gdDby_2"},
    {.id = 3, .name = "大本营", .linkIds = list<17, 18>, .imgPath = "gdDby_3"},
    {.id = 4, .name = "峡邢城", .linkIds = list<1, 5, 20>, .imgPath = "cjccImg_1"},
    {.id = 5, .name = "嘉江城", .linkIds = list<4, 9, 19, 20>, .imgPath = "cjccImg_1"},
    {.id = 6, .name = "民龙城", .linkIds = list<7, 19, 21, 22>, .imgPath = "cjccImg_1"},
    {.id = 7, .name = "辛顺城", .linkIds = list<2, 6, 22>, .imgPath = "cjccImg_1"},
    {.id = 8, .name = "葛建城", .linkIds = list<1, 11, 20>, .imgPath = "cjccImg_1"},
    {.id = 9, .name = "清岚城", .linkIds = list<5, 19, 20, 21, 23>, .imgPath = "cjccImg_1"},
    {.id = 10, .name = "桦青城", .linkIds = list<2, 13, 22>, .imgPath = "cjccImg_1"},
    {.id = 11, .name = "西宁城", .linkIds = list<8, 20, 23, 24>, .imgPath = "cjccImg_1"},
    {.id = 12, .name = "东姜城", .linkIds = list<13, 21, 22, 25, 26>, .imgPath = "cjccImg_1"},
    {.id = 13, .name = "昌林城", .linkIds = list<10, 12, 26>, .imgPath = "cjccImg_1"},
    {.id = 14, .name = "丘昌城", .linkIds = list<15, 23, 24, 25, 27>, .imgPath = "cjccImg_1"},
    {.id = 15, .name = "弥阳城", .linkIds = list<14, 17, 24>, .imgPath = "cjccImg_1"},
    {.id = 16, .name = "云上城", .linkIds = list<18, 25, 26, 27>, .imgPath = "cjccImg_1"},
    {.id = 17, .name = "永宾城", .linkIds = list<3, 15, 27>, .imgPath = "cjccImg_1"},
    {.id = 18, .name = "方天城", .linkIds = list<3, 16, 27>, .imgPath = "cjccImg_1"},
    {.id = 19, .name = "金江城", .linkIds = list<5, 6, 9>, .imgPath = "gjccImg_1"},
    {.id = 20, .name = "宝徐城", .linkIds = list<4, 8, 9, 11>, .imgPath = "gjccImg_1"},
    {.id = 21, .name = "竹宁城", .linkIds = list<6, 9, 12, 28>, .imgPath = "gjccImg_1"},
    {.id = 22, .name = "抚山城", .linkIds = list<6, 7, 10, 12>, .imgPath = "gjccImg_1"},
    {.id = 23, .name = "扬江城", .linkIds = list<9, 11, 14, 28>, .imgPath = "gjccImg_1"},
    {.id = 24, .name = "户德城", .linkIds = list<11, 14, 15>, .imgPath = "gjccImg_1"},
    {.id = 25, .name = "淮中城", .linkIds = list<12, 14, 16, 28>, .imgPath = "gjccImg_1"},
    {.id = 26, .name = "长信城", .linkIds = list<12, 13, 16>, .imgPath = "gjccImg_1"},
    {.id = 27, .name = "宝江城", .linkIds = list<14, 16, 17, 18>, .imgPath = "gjccImg_1"},
    {.id = 28, .name = "永宁城", .linkIds = list<21, 23, 25>, .imgPath = "zxccImg"},
};

// The place shown for an unknown id; build refuses a source without it, and getChengChiDataById
// relies on that.
constexpr std::int64_t kFallbackPlace = 1;

}  // namespace

RowSource<Row> KuaFuSJZBConfTable::moduleRows() { return rowsInPlace(kRows); }

void KuaFuSJZBConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  // Checked before markBuilt, so a table without its fallback place does not count as built.
  if (!data_.contains(kFallbackPlace)) {
    // The map goes first because its entries point to the rows in rows_; the other order would
    // leave them dangling for a moment.
    data_.clear();
    rows_.clear();
    throw std::runtime_error("no place 1 to fall back to");
  }
  markBuilt();
}

// Only the list of place aId is searched, so the order of the ids matters: 5 to 20 is linked, 20
// to 5 is not.
bool KuaFuSJZBConfTable::linked(NumberArg aId, std::optional<double> bId) const {
  requireBuilt();
  const Row* place = findRowByNumber(data_, aId);
  // An empty bId has to be turned away here, since the loop below dereferences it.
  if (!place || !bId) return false;
  for (const int link : place->linkIds) {
    // The int link is compared as a double, so 20 matches 20.0 while 20.5 matches no link.
    if (link == *bId) return true;
  }
  return false;
}

bool KuaFuSJZBConfTable::checkLinkTwoChengChi(NumberArg aId, NumberArg bId) const {
  return linked(aId, bId.value());
}

// Only the second id may be a text here; it is converted to a number first, and a text that yields
// none makes linked answer false.
bool KuaFuSJZBConfTable::checkLinkTwoChengChi(NumberArg aId, TextArg bId) const {
  return linked(aId, textToNumber(bId));
}

// Returns a reference, so callers have no null to check: id 28 gives 永宁城, while id 99 or no id
// gives place 1.
const Row& KuaFuSJZBConfTable::getChengChiDataById(std::optional<NumberArg> id) const {
  requireBuilt();
  const Row* place = findRowByNumber(data_, id);
  // at() finds its entry because build let no table through without place 1.
  return place ? *place : *data_.at(kFallbackPlace);
}

std::string_view KuaFuSJZBConfTable::getChengChiNameById(std::optional<NumberArg> id) const {
  return getChengChiDataById(id).name;
}

// An unknown id gets place 1's picture, "gdDby_1", not an empty path.
std::string_view KuaFuSJZBConfTable::getChengChiImgPathById(std::optional<NumberArg> id) const {
  return getChengChiDataById(id).imgPath;
}

// A text id is looked up unconverted, finds no place and falls back to place 1.
const Row& KuaFuSJZBConfTable::getChengChiDataById(TextArg) const {
  // std::nullopt selects the optional overload, which does the fallback. Even "5" ends at place 1,
  // unlike the second id of checkLinkTwoChengChi, which is converted.
  return getChengChiDataById(std::nullopt);
}

// The text id picks the text overload above, so the name is that of place 1, 大本营, whatever the
// text says.
std::string_view KuaFuSJZBConfTable::getChengChiNameById(TextArg id) const {
  return getChengChiDataById(id).name;
}

// By the same route this gives the image path of place 1.
std::string_view KuaFuSJZBConfTable::getChengChiImgPathById(TextArg id) const {
  return getChengChiDataById(id).imgPath;
}

}  // namespace cfg
