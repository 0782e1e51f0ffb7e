/*
 * Holds the star talismans and answers two questions about them: their display order and the
 * description text at a given level. Both read the rows that build has published under the
 * talisman id. The text is composed on each call from the row's template and one entry of its
 * factor list.
 */
#include "cfgtables/config/XingFuConf.hpp"

#include <algorithm>

#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

XingFuConfTable XingFuConf;

namespace {

using Row = TalismanRow;

// Goes with cType 1, as kSummonedBeast goes with cType 2. Nothing ties the two fields together, so
// a new row has to set both to match.
constexpr Text kCharacter = "人物星符";
constexpr Text kSummonedBeast = "召唤兽星符";
// The upgrade counts double from 4.
constexpr List<int> kUpItemCnt = list<4, 8, 16, 32, 64, 128, 256, 512, 1024>;

// Entry L of upgradeNum is L times entry 1, written out as the decimals it is.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .id = 1, .name = "地煞星", .icon = 310001, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#的攻击力",
     .upgradeNum = list<0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1>,
     .unlockCnt = 80, .upItemId = 14006, .upItemCnt = kUpItemCnt},
    {.index = 2, .id = 2, .name = "地勇星", .icon = 310002, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#的精神力",
     .upgradeNum = list<0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1>,
     .unlockCnt = 80, .upItemId = 14007, .upItemCnt = kUpItemCnt},
    {.index = 3, .id = 3, .name = "地杰星", .icon = 310003, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#%的物伤减免",
     .upgradeNum = list<0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1>,
     .unlockCnt = 80, .upItemId = 14008, .upItemCnt = kUpItemCnt},
    {.index = 4, .id = 4, .name = "地雄星", .icon = 310004, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#%的魔伤减免",
     .upgradeNum = list<0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1>,
     .unlockCnt = 80, .upItemId = 14009, .upItemCnt = kUpItemCnt},
    {.index = 5, .id = 5, .name = "地威星", .icon = 310005, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#的生命值",
     .upgradeNum = list<0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5>,
     .unlockCnt = 80, .upItemId = 14010, .upItemCnt = kUpItemCnt},
    {.index = 6, .id = 6, .name = "地文星", .icon = 310006, .cType = 1, .cTypeDesc = kCharacter,
     .desc = "镶嵌后，战斗中提升人物等级*#num#的灵巧度",
     .upgradeNum = list<0.06, 0.12, 0.18, 0.24, 0.3, 0.36, 0.42, 0.48, 0.54, 0.6>,
     .unlockCnt = 80, .upItemId = 14011, .upItemCnt = kUpItemCnt},
    {.index = 7, .id = 7, .name = "地正星", .icon = 310007, .cType = 2, .cTypeDesc = kSummonedBeast,
     .desc = "镶嵌后，战斗中提升参战召唤兽等级*#num#的攻击力",
     .upgradeNum = list<0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1>,
     .unlockCnt = 70, .upItemId = 14012, .upItemCnt = kUpItemCnt},
};
// clang-format on

}  // namespace

RowSource<Row> XingFuConfTable::moduleRows() { return rowsInPlace(kRows); }

void XingFuConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

// The map is ordered by id, so the rows are gathered and then sorted by index. The list holds
// pointers to the table's rows, not copies of them.
std::vector<const Row*> XingFuConfTable::getDataTb() const {
  const Map& rows = builtData();
  std::vector<const Row*> list;
  list.reserve(rows.size());
  for (const auto& entry : rows) list.push_back(entry.second);
  // std::sort does not keep equal elements in order, so the tie on index is settled by id. Ids are
  // the table's keys and so differ, which makes the result the same on every call.
  std::sort(list.begin(), list.end(), [](const Row* a, const Row* b) {
    return a->index != b->index ? a->index < b->index : a->id < b->id;
  });
  return list;
}

std::string XingFuConfTable::getXingFuDescByIdLevel(NumberArg id,
                                                    std::optional<NumberArg> level) const {
  const Row* row = rowByNumber(id);
  if (!row) return "";
  const List<double>& factors = row->upgradeNum;
  // A fraction gives no whole key here, so it takes the same path as an absent level.
  const auto entry = level ? wholeKey(*level) : std::nullopt;
  double factor = 0;
  // The test for at least 1 comes before the cast, since a negative number cast to size_t would
  // turn into a huge one. Talisman 3 at level 4 reads factors[3], 0.04; talisman 5 at level 11 is
  // past its ten entries and falls back to 0.5.
  if (entry && *entry >= 1 && static_cast<std::size_t>(*entry) <= factors.size()) {
    factor = factors[static_cast<std::size_t>(*entry - 1)];
  } else if (!factors.empty()) {
    factor = factors[0];
  }
  // An empty factor list leaves factor at 0, so the placeholder is still filled.
  return fillPlaceholder(row->desc, "#num#", decimalText(factor));
}

}  // namespace cfg
