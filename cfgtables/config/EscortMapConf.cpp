#include "cfgtables/config/EscortMapConf.hpp"

#include <cmath>

namespace cfg {

EscortMapConfTable EscortMapConf;

namespace {

using Row = EscortMapRow;

// Every route starts at 应天府 (405, 300). The other points: 桃花山 (317, 387), 野猪林 (620, 354),
// 沧州道 (687, 469), 梁山泊 (554, 222), 景阳冈 (670, 153), 黄泥岗 (472, 119), 清河县 (338, 104),
// 星秀村 (258, 283), 十字坡 (90, 237).
// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .posArr = list<405, 300, 317, 387>, .desc = "应天府-桃花山"},
    {.id = 2, .posArr = list<405, 300, 317, 387, 620, 354>, .desc = "应天府-桃花山-野猪林"},
    {.id = 3, .posArr = list<405, 300, 317, 387, 620, 354, 687, 469>,
     .desc = "应天府-桃花山-野猪林-沧州道"},
    {.id = 4, .posArr = list<405, 300, 620, 354>, .desc = "应天府-野猪林"},
    {.id = 5, .posArr = list<405, 300, 620, 354, 554, 222>, .desc = "应天府-野猪林-梁山泊"},
    {.id = 6, .posArr = list<405, 300, 620, 354, 554, 222, 670, 153>,
     .desc = "应天府-野猪林-梁山泊-景阳冈"},
    {.id = 7, .posArr = list<405, 300, 554, 222>, .desc = "应天府-梁山泊"},
    {.id = 8, .posArr = list<405, 300, 554, 222, 472, 119>, .desc = "应天府-梁山泊-黄泥岗"},
    {.id = 9, .posArr = list<405, 300, 554, 222, 472, 119, 338, 104>,
     .desc = "应天府-梁山泊-黄泥岗-清河县"},
    {.id = 10, .posArr = list<405, 300, 338, 104>, .desc = "应天府-清河县"},
    {.id = 11, .posArr = list<405, 300, 338, 104, 258, 283>, .desc = "应天府-清河县-星秀村"},
    {.id = 12, .posArr = list<405, 300, 338, 104, 258, 283, 90, 237>,
     .desc = "应天府-清河县-星秀村-十字坡"},
    {.id = 13, .posArr = list<405, 300, 472, 119>, .desc = "应天府-黄泥岗"},
    {.id = 14, .posArr = list<405, 300, 472, 119, 338, 104>, .desc = "应天府-黄泥岗-清河县"},
    {.id = 15, .posArr = list<405, 300, 472, 119, 338, 104, 90, 237>,
     .desc = "应天府-黄泥岗-清河县-十字坡"},
};
// clang-format on

}  // namespace

RowSource<Row> EscortMapConfTable::moduleRows() { return rowsInPlace(kRows); }

void EscortMapConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

std::optional<EscortMapConfTable::LinePath> EscortMapConfTable::getMapLinePosArrById(
    NumberArg id) const {
  const Row* row = getMapLineById(id);
  if (!row) return std::nullopt;
  LinePath line;
  // Whole pairs only: reading a first point out of a list of one number, or a partner for an
  // odd last number, would run past the list.
  const std::size_t points = row->posArr.size() / 2;
  line.path.reserve(points);
  for (std::size_t k = 0; k < points; ++k) {
    const Point point{row->posArr[2 * k], row->posArr[2 * k + 1]};
    if (k > 0) {
      const Point& previous = line.path.back();
      line.distance += std::hypot(static_cast<double>(point.x - previous.x),
                                  static_cast<double>(point.y - previous.y));
    }
    line.path.push_back(point);
  }
  return line;
}

}  // namespace cfg
