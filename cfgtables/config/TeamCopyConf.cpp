/*
 * Keeps three team dungeons at two difficulties each as six rows keyed by `index`, found singly by
 * key or as a list by `hard`. `build` must complete before either kind of search.
 */
#include "cfgtables/config/TeamCopyConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

TeamCopyConfTable TeamCopyConf;

namespace {

using Row = TeamCopyConfRow;

// The texts are named constants because two rows share each of them, as rows 6 and 9 do here.
constexpr Text kJingYangGang = "三碗不过冈的酒劲尚未散去，吊睛白额大虫已从乱树丛中扑了出来。";
constexpr Text kHuangNiGang = "烈日当空，一担白酒、七辆江州车，生辰纲就在这黄泥岗上换了主人。";
constexpr Text kQingHeXian = "紫石街上风声渐紧，一桩兄弟血仇要在清河县里做个了断。";

constexpr Row kRows[] = {
    {.index = 6, .hard = 1, .name = "梦回景阳冈", .body = 1090, .level = 35, .desc = kJingYangGang},
    {.index = 7, .hard = 1, .name = "梦回黄泥岗", .body = 152, .level = 65, .desc = kHuangNiGang},
    {.index = 8, .hard = 1, .name = "梦回清河县", .body = 113, .level = 95, .desc = kQingHeXian},
    {.index = 9, .hard = 2, .name = "梦回景阳冈", .body = 1090, .level = 35, .desc = kJingYangGang},
    {.index = 10, .hard = 2, .name = "梦回黄泥岗", .body = 152, .level = 65, .desc = kHuangNiGang},
    {.index = 11, .hard = 2, .name = "梦回清河县", .body = 113, .level = 95, .desc = kQingHeXian},
};

}  // namespace

RowSource<Row> TeamCopyConfTable::moduleRows() { return rowsInPlace(kRows); }

void TeamCopyConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::index); }

std::vector<const Row*> TeamCopyConfTable::getTeamCopyInfoArr(NumberArg hard) const {
  requireBuilt();
  // `hard` is not the key, so the rows are filtered: 2 gives rows 9, 10 and 11, and 3 gives an
  // empty list.
  return rowsWhere(data_, [&](const Row& row) { return row.hard == hard; });
}

std::vector<const Row*> TeamCopyConfTable::getTeamCopyInfoArr(TextArg) const {
  requireBuilt();
  return {};
}

}  // namespace cfg
