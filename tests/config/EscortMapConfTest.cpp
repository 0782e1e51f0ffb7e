#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "cfgtables/config/EscortMapConf.hpp"
#include "cfgtables/config/EscortQualityConf.hpp"
#include "cfgtables/config/MapEffectsConf.hpp"
#include "cfgtables/config/MapTeleportsConf.hpp"
#include "cfgtables/config/WorldMapConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::EscortMapConf.getMapLineById(a));
CFG_NUMBER_KEY(cfg::EscortMapConf.getMapLinePosArrById(a));
CFG_NUMBER_KEY(cfg::EscortQualityConf.getQualityByQuality(a));
CFG_NUMBER_KEY(cfg::MapEffectsConf.getMapEffectsData(a));
CFG_NUMBER_KEY(cfg::MapTeleportsConf.getTeleportsData(a));
CFG_NUMBER_KEY(cfg::WorldMapConf.getDataById(a));

using Point = EscortMapConfTable::Point;

TEST(EscortMapConf, TheFifteenRouteLengths) {
  EscortMapConfTable table;
  table.build();
  const struct {
    int id;
    double length;
    std::size_t points;
  } routes[] = {
      {1, 123.7457, 2},  {2, 428.5374, 3},  {3, 561.6314, 4},  {4, 221.6777, 2},  {5, 369.2582, 3},
      {6, 504.2285, 4},  {7, 168.1814, 2},  {8, 299.8363, 3},  {9, 434.6732, 4},  {10, 207.1352, 2},
      {11, 403.1990, 3}, {12, 577.3828, 4}, {13, 193.0026, 2}, {14, 327.8395, 3}, {15, 609.2520, 4},
  };
  ASSERT_EQ(table.data().size(), std::size(routes));
  for (const auto& r : routes) {
    const auto line = table.getMapLinePosArrById(r.id);
    ASSERT_TRUE(line) << r.id;
    EXPECT_EQ(std::round(line->distance * 1e4) / 1e4, r.length) << r.id;
    ASSERT_EQ(line->path.size(), r.points) << r.id;
    EXPECT_EQ(line->path.front(), (Point{405, 300})) << r.id;
    // The names in desc go with the points, the start first.
    const auto* row = table.getMapLineById(r.id);
    EXPECT_EQ(row, table.data().at(std::int64_t{r.id}));
    EXPECT_EQ(static_cast<std::size_t>(std::count(row->desc.begin(), row->desc.end(), '-')) + 1,
              r.points);
    EXPECT_TRUE(row->desc.starts_with("应天府-")) << row->desc;
  }
  const auto first = table.getMapLinePosArrById(1);
  EXPECT_EQ(first->path, (std::vector<Point>{{405, 300}, {317, 387}}));
  EXPECT_EQ(first->distance, std::sqrt(15313.0));
  EXPECT_EQ(table.getMapLineById(2)->desc, "应天府-桃花山-野猪林");
  EXPECT_EQ(table.getMapLinePosArrById(16), std::nullopt);
  EXPECT_EQ(table.getMapLineById(16), nullptr);
  EXPECT_EQ(table.getMapLinePosArrById(1.5), std::nullopt);
}

TEST(EscortMapConf, ShortAndOddPointListsStayInsideTheList) {
  using Row = EscortMapConfTable::Row;
  // An array, so that the point lists live as long as the rows (List views its initializer).
  static constexpr Row rows[] = {
      {1, {}, "空"},
      {2, cfg::list<405>, "半个点"},
      {3, cfg::list<405, 300>, "一个点"},
      {4, cfg::list<1, 2, 4, 6, 9>, "奇数"},
  };
  EscortMapConfTable table;
  table.build(rowsFrom<Row>(rows));
  const struct {
    int id;
    std::vector<Point> path;
    double distance;
  } cases[] = {
      {1, {}, 0},
      {2, {}, 0},
      {3, {{405, 300}}, 0},
      {4, {{1, 2}, {4, 6}}, 5},
  };
  for (const auto& c : cases) {
    const auto line = table.getMapLinePosArrById(c.id);
    ASSERT_TRUE(line) << c.id;
    EXPECT_EQ(line->path, c.path) << c.id;
    EXPECT_EQ(line->distance, c.distance) << c.id;
  }
}

TEST(EscortQualityConf, ConvoyGrades) {
  EscortQualityConfTable table;
  table.build();
  const auto* top = table.getQualityByQuality(3);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->name, "高级生辰纲");
  EXPECT_EQ(top->item, (std::vector<int>{10000, 1500000, 4003, 20, 5001, 35}));
  EXPECT_EQ(top->gold, 30);
  EXPECT_EQ(top->reward1, (std::vector<int>{10000, 80000, 4003, 2, 5001, 2}));
  for (int q = 1; q <= 3; ++q) {
    const auto* grade = table.getQualityByQuality(q);
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->quality, q);
    EXPECT_EQ(grade->safeTime, 15);
    EXPECT_EQ(grade->reward1, grade->reward2);
  }
  EXPECT_EQ(table.getQualityByQuality(1)->item[1], 500000);
  EXPECT_EQ(table.getQualityByQuality(2)->reward1[1], 30000);
  EXPECT_EQ(table.getQualityByQuality(4), nullptr);
  EXPECT_EQ(table.getQualityByQuality(0), nullptr);
}

TEST(MapEffectsConf, EffectsOfAMap) {
  MapEffectsConfTable table;
  table.build();
  const auto effects = table.getMapEffectsData(1001);
  ASSERT_EQ(effects.size(), 13u);
  std::map<int, int> kinds;
  std::multiset<std::string_view> kind2;
  for (const auto* row : effects) {
    EXPECT_TRUE(std::any_of(table.data().begin(), table.data().end(),
                            [&](const auto& stored) { return &stored == row; }));
    EXPECT_EQ(row->fullscreen, 0);
    ++kinds[row->type];
    if (row->type == 2) kind2.insert(row->name);
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{1, 1}, {2, 9}, {3, 3}}));
  EXPECT_EQ(kind2.count("10035"), 4u);
  EXPECT_EQ(kind2, (std::multiset<std::string_view>{"10031", "10032", "10033", "10034", "10035",
                                                    "10035", "10035", "10035", "10036"}));
  EXPECT_TRUE(table.getMapEffectsData(1002).empty());
  EXPECT_TRUE(table.getMapEffectsData(1001.5).empty());
}

TEST(MapTeleportsConf, TeleportsOfAMap) {
  MapTeleportsConfTable table;
  table.build();
  const auto& rows = table.data();
  ASSERT_EQ(rows.size(), 95u);
  // The first 23 rows join the maps 1001 to 1011 and 2001, each holding up to three teleports.
  std::map<int, int> held;
  for (std::size_t i = 0; i < 23; ++i) {
    ++held[rows[i].id];
    for (int map : {rows[i].id, rows[i].teleportTo}) {
      EXPECT_TRUE((map >= 1001 && map <= 1011) || map == 2001) << i;
    }
  }
  for (const auto& [map, n] : held) EXPECT_LE(n, 3) << map;
  EXPECT_EQ(held.size(), 12u);
  // 1001 at (214, 6) leads to 1007 at (98, 21); 1007 at (107, 12) leads back to (203, 16).
  const auto capital = table.getTeleportsData(1001);
  const auto to1007 =
      std::find_if(capital.begin(), capital.end(), [](auto* t) { return t->teleportTo == 1007; });
  ASSERT_NE(to1007, capital.end());
  EXPECT_EQ(std::tie((*to1007)->x, (*to1007)->y, (*to1007)->px, (*to1007)->py),
            std::make_tuple(214, 6, 98, 21));
  const auto back = table.getTeleportsData(1007);
  EXPECT_TRUE(std::any_of(back.begin(), back.end(), [](auto* t) {
    return t->teleportTo == 1001 && t->x == 107 && t->y == 12 && t->px == 203 && t->py == 16;
  }));
  // Every teleport held by 1005, and only those.
  const auto at1005 = table.getTeleportsData(1005);
  EXPECT_EQ(at1005.size(), 3u);
  EXPECT_EQ(at1005.size(), static_cast<std::size_t>(std::count_if(
                               rows.begin(), rows.end(), [](auto& t) { return t.id == 1005; })));
  for (const auto* t : at1005) EXPECT_EQ(t->id, 1005);
  // Most teleports have a partner that leads back.
  std::size_t partnered = 0;
  for (const auto& t : rows) {
    EXPECT_EQ(t.pDre, 2);
    const auto there = table.getTeleportsData(t.teleportTo);
    partnered +=
        std::any_of(there.begin(), there.end(), [&](auto* u) { return u->teleportTo == t.id; });
  }
  EXPECT_GT(partnered, rows.size() / 2);
  EXPECT_TRUE(table.getTeleportsData(9999).empty());
}

TEST(WorldMapConf, RowsByListPosition) {
  WorldMapConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 1u);
  const auto* row = table.getDataById(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, &table.data()[0]);
  EXPECT_EQ(row->mapId, 1001);
  EXPECT_EQ(row->posX, 100);
  EXPECT_EQ(row->posY, 100);
  for (double other : {1001.0, 0.0, 2.0, 1.5})
    EXPECT_EQ(table.getDataById(other), nullptr) << other;
}

}  // namespace
}  // namespace cfg
