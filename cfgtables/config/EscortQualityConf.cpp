/*
 * Holds the three convoy grades as compile-time rows and publishes them in a table keyed by
 * quality. `moduleRows` wraps the static array as a source, which `build` takes unless the caller
 * passes another.
 */
#include "cfgtables/config/EscortQualityConf.hpp"

namespace cfg {

EscortQualityConfTable EscortQualityConf;

namespace {

using Row = EscortQualityRow;

// reward2 is the same as reward1.
// clang-format off
constexpr Row kRows[] = {
    {.quality = 1, .name = "初级生辰纲", .item = list<10000, 500000, 4003, 5, 5001, 8>, .gold = 0,
     .safeTime = 15, .reward1 = list<10000, 15000, 4003, 1, 5001, 1>,
     .reward2 = list<10000, 15000, 4003, 1, 5001, 1>},
    {.quality = 2, .name = "中级生辰纲", .item = list<10000, 800000, 4003, 10, 5001, 15>,
     .gold = 10, .safeTime = 15, .reward1 = list<10000, 30000, 4003, 1, 5001, 1>,
     .reward2 = list<10000, 30000, 4003, 1, 5001, 1>},
    {.quality = 3, .name = "高级生辰纲", .item = list<10000, 1500000, 4003, 20, 5001, 35>,
     .gold = 30, .safeTime = 15, .reward1 = list<10000, 80000, 4003, 2, 5001, 2>,
     .reward2 = list<10000, 80000, 4003, 2, 5001, 2>},
};
// clang-format on

}  // namespace

RowSource<Row> EscortQualityConfTable::moduleRows() { return rowsInPlace(kRows); }

// The member pointer names the key field, so a lookup for 2 finds the row whose `quality` is 2,
// whatever its place in the source.
void EscortQualityConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::quality);
}

}  // namespace cfg
