#include "cfgtables/config/EscortMapConf.hpp"

#include <cmath>

namespace cfg {

EscortMapConfTable EscortMapConf;

namespace {

using Row = EscortMapRow;

// Every route starts at 应天府 (405, 300). The other points: 桃花山 (317, 387), 野猪林 (620, 354),
// 沧州道 (687, 469), 梁山泊 (554, 222), 景阳冈 (670, 153), 黄泥岗 (472, 119), 清河县 (338, 104),
// 星秀村 (258, 283), 十字坡 (90, 237).
constexpr Row kRows[] = {
    {1, list<405, 300, 317, 387>, "应天府-桃花山"},
    {2, list<405, 300, 317, 387, 620, 354>, "应天府-桃花山-野猪林"},
    {3, list<405, 300, 317, 387, 620, 354, 687, 469>, "应天府-桃花山-野猪林-沧州道"},
    {4, list<405, 300, 620, 354>, "应天府-野猪林"},
    {5, list<405, 300, 620, 354, 554, 222>, "应天府-野猪林-梁山泊"},
    {6, list<405, 300, 620, 354, 554, 222, 670, 153>, "应天府-野猪林-梁山泊-景阳冈"},
    {7, list<405, 300, 554, 222>, "应天府-梁山泊"},
    {8, list<405, 300, 554, 222, 472, 119>, "应天府-梁山泊-黄泥岗"},
    {9, list<405, 300, 554, 222, 472, 119, 338, 104>, "应天府-梁山泊-黄泥岗-清河县"},
    {10, list<405, 300, 338, 104>, "应天府-清河县"},
    {11, list<405, 300, 338, 104, 258, 283>, "应天府-清河县-星秀村"},
    {12, list<405, 300, 338, 104, 258, 283, 90, 237>, "应天府-清河县-星秀村-十字坡"},
    {13, list<405, 300, 472, 119>, "应天府-黄泥岗"},
    {14, list<405, 300, 472, 119, 338, 104>, "应天府-黄泥岗-清河县"},
    {15, list<405, 300, 472, 119, 338, 104, 90, 237>, "应天府-黄泥岗-清河县-十字坡"},
};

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
