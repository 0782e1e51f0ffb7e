/*
 * Checks the module rows of three wedding tables by single lookups and by walking whole maps, then
 * makes all three builds fail. Each test builds tables of its own, so none depends on what another
 * left behind. The last test shows where the tables differ: after a failed build the lookups of
 * all three throw, but data() throws for two of them and stays readable, as an empty map, for the
 * gift table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/FuQiItemListConf.hpp"
#include "cfgtables/config/JieHunFanPaiConf.hpp"
#include "cfgtables/config/MarryingConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_TEXT_KEY(cfg::MarryingConf.getInfo(a));
CFG_NUMBER_KEY(cfg::JieHunFanPaiConf.getInfo(a));
CFG_NUMBER_KEY(cfg::FuQiItemListConf.getDataById(a));

TEST(MarryingConf, TheCeremonysFiguresAndDecorations) {
  MarryingConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 4u);
  for (const auto& [key, row] : table.data()) {
    EXPECT_EQ(row->key, key);
    EXPECT_EQ(table.getInfo(key), row);
  }
  const auto* matchmaker = table.getInfo("npcinfo");
  ASSERT_NE(matchmaker, nullptr);
  EXPECT_EQ(matchmaker->name, "媒婆");
  EXPECT_EQ(matchmaker->id, 1029);
  EXPECT_EQ(matchmaker->npctalk, (std::vector<std::string_view>{"   一拜天地！", "    二拜高堂！",
                                                                "    夫妻对拜！", "    礼成！"}));
  EXPECT_EQ(matchmaker->npctalktime, (std::vector<int>{5}));
  EXPECT_TRUE(matchmaker->movetopos.empty());
  // Keys must match in full and in case: neither "boy" nor "BOYINFO" finds the row "boyinfo".
  EXPECT_EQ(table.getInfo("boy"), nullptr);
  EXPECT_EQ(table.getInfo("BOYINFO"), nullptr);

  // The bride is the groom moved by +2 in x and -2 in y, at the start and at the end.
  const auto* groom = table.getInfo("boyinfo");
  const auto* bride = table.getInfo("girlinfo");
  // The pairs hold addresses, so the loop reads the lists inside the rows without copying them.
  // The size checks come first because the indexes 0 and 1 need two entries.
  for (const auto& [g, b] : {std::pair{&groom->addpos, &bride->addpos},
                             std::pair{&groom->movetopos, &bride->movetopos}}) {
    ASSERT_EQ(g->size(), 2u);
    ASSERT_EQ(b->size(), 2u);
    EXPECT_EQ((*b)[0], (*g)[0] + 2);
    EXPECT_EQ((*b)[1], (*g)[1] - 2);
  }
  EXPECT_EQ(groom->npctalk, (std::vector<std::string_view>{""}));

  // 43 triples, their third numbers counted, within the persons' area.
  const auto& place = table.getInfo("object")->addpos;
  ASSERT_EQ(place.size(), 129u);
  std::map<int, int> kinds;
  // Steps by whole triples: place[i] and place[i + 1] are the position that is checked against the
  // area, place[i + 2] the number that is counted. The condition i + 2 < size keeps all three
  // reads inside the list.
  for (std::size_t i = 0; i + 2 < place.size(); i += 3) {
    EXPECT_GE(place[i], 39);
    EXPECT_LE(place[i], 97);
    EXPECT_GE(place[i + 1], 17);
    EXPECT_LE(place[i + 1], 50);
    ++kinds[place[i + 2]];
  }
  // The counts add up to the 43 triples, 1 + 9 + 9 + 10 + 14, and comparing whole maps rules out
  // any other third number.
  EXPECT_EQ(kinds, (std::map<int, int>{{0, 1}, {3, 9}, {4, 9}, {6, 10}, {7, 14}}));
  const int head[] = {91, 31, 7, 96, 34, 7, 94, 29, 7};
  const int tail[] = {97, 35, 0, 92, 22, 6};
  // Compares the first three triples and the last two in order, which the counts above can't show.
  // The size asserted earlier keeps both reads within the list.
  EXPECT_TRUE(std::equal(std::begin(head), std::end(head), place.begin()));
  EXPECT_TRUE(std::equal(std::begin(tail), std::end(tail), place.end() - 6));
}

TEST(JieHunFanPaiConf, CardFacesById) {
  JieHunFanPaiConfTable table;
  table.build();
  const int shapes[] = {1007, 165, 104, 140, 141, 102, 130,  157, 106,  112,
                        1004, 154, 158, 151, 152, 153, 1047, 118, 1067, 117};
  ASSERT_EQ(table.data().size(), 20u);
  for (int id = 1; id <= 20; ++id) {
    const auto* face = table.getInfo(id);
    ASSERT_NE(face, nullptr);
    // Ids start at 1 and the array at 0, so id 20 is compared with shapes[19], which is 117.
    EXPECT_EQ(face->shape, shapes[id - 1]);
    // Two to five Chinese characters.
    EXPECT_EQ(face->desc.size() % 3, 0u);
    // size() counts bytes. At three bytes per character in UTF-8, 6 means two characters and 15
    // means five.
    EXPECT_GE(face->desc.size(), 6u);
    EXPECT_LE(face->desc.size(), 15u);
  }
  EXPECT_EQ(table.getInfo(20)->shape, 117);
  EXPECT_EQ(table.getInfo(0), nullptr);
  EXPECT_EQ(table.getInfo(21), nullptr);
  EXPECT_EQ(table.getInfo(1.5), nullptr);
}

TEST(FuQiItemListConf, GiftsByItem) {
  FuQiItemListConfTable table;
  table.build();
  const auto* rocket = table.getDataById(5113);
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->name, "火箭");
  EXPECT_EQ(rocket->price, 5000);
  EXPECT_EQ(rocket->iconType, 3);
  EXPECT_EQ(rocket->point, 1300);
  EXPECT_EQ(table.getDataById(5103), nullptr);
  EXPECT_EQ(table.getDataById(5114), nullptr);
  EXPECT_EQ(&table.getData(), &table.data());

  // Ordered by weight the gifts are 5104 to 5113; the first six cost kind 2, the points never
  // fall, and sId equals weight.
  std::vector<const FuQiItemListConfTable::Row*> gifts;
  // Collects pointers so that sorting leaves the map alone and the rows can later be compared by
  // address with what the lookup gives.
  for (const auto& [id, row] : table.getData()) gifts.push_back(row);
  std::sort(gifts.begin(), gifts.end(), [](auto* a, auto* b) { return a->weight < b->weight; });
  ASSERT_EQ(gifts.size(), 10u);
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    EXPECT_EQ(gifts[i]->id, 5104 + static_cast<int>(i));
    EXPECT_EQ(gifts[i]->sId, gifts[i]->weight);
    // The first six by weight are 5104 to 5109; 5110 to 5113 have kind 3.
    EXPECT_EQ(gifts[i]->iconType, i < 6 ? 2 : 3);
    if (i > 0) {
      EXPECT_GE(gifts[i]->point, gifts[i - 1]->point);
    }
    EXPECT_EQ(table.getDataById(gifts[i]->id), gifts[i]);
  }
}

TEST(WeddingTables, AFailedBuildLeavesGiftsAnEmptyMapAndTheOthersNothing) {
  test::RecordingServices services;
  ScopedClientServices scope(services);
  MarryingConfTable marrying;
  JieHunFanPaiConfTable faces;
  FuQiItemListConfTable gifts;
  EXPECT_TRUE(gifts.data().empty());  // before any build
  // guardedBuild catches the exception and returns false, so the test carries on; each of the
  // three failures adds one traceback.
  EXPECT_FALSE(guardedBuild(
      "MarryingConf", [&] { marrying.build(throwingAt(MarryingConfTable::moduleRows(), 2)); }));
  EXPECT_FALSE(guardedBuild("JieHunFanPaiConf", [&] {
    faces.build(throwingAt(JieHunFanPaiConfTable::moduleRows(), 5));
  }));
  EXPECT_FALSE(guardedBuild("FuQiItemListConf", [&] {
    gifts.build(throwingAt(FuQiItemListConfTable::moduleRows(), 5));
  }));
  EXPECT_EQ(services.tracebacks.size(), 3u);
  EXPECT_THROW(marrying.data(), TableUnavailable);
  EXPECT_THROW(marrying.getInfo("boyinfo"), TableUnavailable);
  EXPECT_THROW(faces.data(), TableUnavailable);
  EXPECT_THROW(faces.getInfo(1), TableUnavailable);
  // Four rows were read before the fifth threw, yet none of them appears here: the gift table does
  // not show a partly filled map.
  EXPECT_TRUE(gifts.data().empty());
  EXPECT_THROW(gifts.getDataById(5104), TableUnavailable);
  EXPECT_THROW(gifts.getData(), TableUnavailable);
}

}  // namespace
}  // namespace cfg
