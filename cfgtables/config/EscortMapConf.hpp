#pragma once
// EscortMapConf: the escort routes drawn on the escort map, by route id 1 to 15: the route's
// points in the escort map's coordinates, the names of its points, and its length.
//
// Built once by `build`, published after the last row; read-only after. One thread; nothing is
// locked.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API EscortMapRow {
  int id = 0;
  List<int> posArr = {};  // x1, y1, x2, y2, ...: the route's points in order
  Text desc = {};         // the points' names joined by "-"
};

class CFGTABLES_API EscortMapConfTable : public KeyedTable<EscortMapRow> {
 public:
  struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
  };
  // A route laid out: its points in order, the start included, and the sum of the straight
  // segments between them, unrounded.
  struct LinePath {
    double distance = 0;
    std::vector<Point> path;
  };

  EscortMapConfTable() : KeyedTable("EscortMapConf") {}

  // The module's own fifteen routes.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The route of `id`, or nullptr.
  const Row* getMapLineById(NumberArg id) const { return rowByNumber(id); }
  // The route of `id` laid out anew, or nothing for an id without a route. posArr is read two
  // numbers at a time: an odd last number is ignored, and a list of fewer than two numbers
  // gives no point and a length of 0.
  std::optional<LinePath> getMapLinePosArrById(NumberArg id) const;
};

extern CFGTABLES_API EscortMapConfTable EscortMapConf;

}  // namespace cfg
