#include "cfgtables/config/FightActivityRewardConf.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

FightActivityRewardConfTable FightActivityRewardConf;

namespace {

using Conf = FightActivityRewardConfTable;
using Row = Conf::Row;

// Ranking 1071: daily keys 1 to 5, season bands 1, 2, 3, 4-10, 11-20 and 21-50, promotion steps
// 1 to 3, then job rewards for jobs 1 to 20. Rankings 1072 and 1073: daily keys 1 to 5, season
// bands down to place 100, promotion steps 1 to 5, job rewards for jobs 1 to 20 and rewards for
// cumulative participation counts.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .type = 0, .rankId = 1071, .id = list<1>, .money = 100000, .gold = 0,
     .items = list<60043, 1>},
    {.index = 2, .type = 0, .rankId = 1071, .id = list<2>, .money = 200000, .gold = 0,
     .items = list<60044, 1>},
    {.index = 3, .type = 0, .rankId = 1071, .id = list<3>, .money = 400000, .gold = 0,
     .items = list<60045, 1>},
    {.index = 4, .type = 0, .rankId = 1071, .id = list<4>, .money = 700000, .gold = 0,
     .items = list<60046, 1>},
    {.index = 5, .type = 0, .rankId = 1071, .id = list<5>, .money = 1000000, .gold = 0,
     .items = list<60047, 1>},
    {.index = 6, .type = 1, .rankId = 1071, .id = list<1, 1>, .money = 5000000, .gold = 80000,
     .items = list<60048, 1>},
    {.index = 7, .type = 1, .rankId = 1071, .id = list<2, 2>, .money = 3500000, .gold = 50000,
     .items = list<60049, 1>},
    {.index = 8, .type = 1, .rankId = 1071, .id = list<3, 3>, .money = 2000000, .gold = 30000,
     .items = list<60050, 1>},
    {.index = 9, .type = 1, .rankId = 1071, .id = list<4, 10>, .money = 1000000, .gold = 20000,
     .items = list<60051, 1>},
    {.index = 10, .type = 1, .rankId = 1071, .id = list<11, 20>, .money = 800000, .gold = 15000,
     .items = list<60052, 1>},
    {.index = 11, .type = 1, .rankId = 1071, .id = list<21, 50>, .money = 500000, .gold = 10000,
     .items = list<60053, 1>},
    {.index = 12, .type = 2, .rankId = 1071, .id = list<1>, .money = 0, .gold = 0,
     .items = list<6334, 1>},
    {.index = 13, .type = 2, .rankId = 1071, .id = list<2>, .money = 0, .gold = 0,
     .items = list<6334, 1>},
    {.index = 14, .type = 2, .rankId = 1071, .id = list<3>, .money = 0, .gold = 0,
     .items = list<6334, 2>},
    {.index = 15, .type = 3, .rankId = 1071, .id = list<1>, .money = 300000, .gold = 5000,
     .items = list<60101, 1>},
    {.index = 16, .type = 3, .rankId = 1071, .id = list<2>, .money = 300000, .gold = 5000,
     .items = list<60102, 1>},
    {.index = 17, .type = 3, .rankId = 1071, .id = list<3>, .money = 300000, .gold = 5000,
     .items = list<60103, 1>},
    {.index = 18, .type = 3, .rankId = 1071, .id = list<4>, .money = 300000, .gold = 5000,
     .items = list<60104, 1>},
    {.index = 19, .type = 3, .rankId = 1071, .id = list<5>, .money = 300000, .gold = 5000,
     .items = list<60105, 1>},
    {.index = 20, .type = 3, .rankId = 1071, .id = list<6>, .money = 300000, .gold = 5000,
     .items = list<60106, 1>},
    {.index = 21, .type = 3, .rankId = 1071, .id = list<7>, .money = 300000, .gold = 5000,
     .items = list<60107, 1>},
    {.index = 22, .type = 3, .rankId = 1071, .id = list<8>, .money = 300000, .gold = 5000,
     .items = list<60108, 1>},
    {.index = 23, .type = 3, .rankId = 1071, .id = list<9>, .money = 300000, .gold = 5000,
     .items = list<60109, 1>},
    {.index = 24, .type = 3, .rankId = 1071, .id = list<10>, .money = 300000, .gold = 5000,
     .items = list<60110, 1>},
    {.index = 25, .type = 3, .rankId = 1071, .id = list<11>, .money = 300000, .gold = 5000,
     .items = list<60111, 1>},
    {.index = 26, .type = 3, .rankId = 1071, .id = list<12>, .money = 300000, .gold = 5000,
     .items = list<60112, 1>},
    {.index = 27, .type = 3, .rankId = 1071, .id = list<13>, .money = 300000, .gold = 5000,
     .items = list<60113, 1>},
    {.index = 28, .type = 3, .rankId = 1071, .id = list<14>, .money = 300000, .gold = 5000,
     .items = list<60114, 1>},
    {.index = 29, .type = 3, .rankId = 1071, .id = list<15>, .money = 300000, .gold = 5000,
     .items = list<60115, 1>},
    {.index = 30, .type = 3, .rankId = 1071, .id = list<16>, .money = 300000, .gold = 5000,
     .items = list<60116, 1>},
    {.index = 31, .type = 3, .rankId = 1071, .id = list<17>, .money = 300000, .gold = 5000,
     .items = list<60117, 1>},
    {.index = 32, .type = 3, .rankId = 1071, .id = list<18>, .money = 300000, .gold = 5000,
     .items = list<60118, 1>},
    {.index = 33, .type = 3, .rankId = 1071, .id = list<19>, .money = 300000, .gold = 5000,
     .items = list<60119, 1>},
    {.index = 34, .type = 3, .rankId = 1071, .id = list<20>, .money = 300000, .gold = 5000,
     .items = list<60120, 1>},
    {.index = 35, .type = 0, .rankId = 1072, .id = list<1>, .money = 80000, .gold = 0,
     .items = list<60061, 1>},
    {.index = 36, .type = 0, .rankId = 1072, .id = list<2>, .money = 160000, .gold = 0,
     .items = list<60062, 1>},
    {.index = 37, .type = 0, .rankId = 1072, .id = list<3>, .money = 320000, .gold = 0,
     .items = list<60063, 1>},
    {.index = 38, .type = 0, .rankId = 1072, .id = list<4>, .money = 560000, .gold = 0,
     .items = list<60064, 1>},
    {.index = 39, .type = 0, .rankId = 1072, .id = list<5>, .money = 800000, .gold = 0,
     .items = list<60065, 1>},
    {.index = 40, .type = 1, .rankId = 1072, .id = list<1, 1>, .money = 4000000, .gold = 60000,
     .items = list<60066, 1>},
    {.index = 41, .type = 1, .rankId = 1072, .id = list<2, 2>, .money = 2800000, .gold = 40000,
     .items = list<60067, 1>},
    {.index = 42, .type = 1, .rankId = 1072, .id = list<3, 3>, .money = 1600000, .gold = 25000,
     .items = list<60068, 1>},
    {.index = 43, .type = 1, .rankId = 1072, .id = list<4, 10>, .money = 800000, .gold = 15000,
     .items = list<60069, 1>},
    {.index = 44, .type = 1, .rankId = 1072, .id = list<11, 20>, .money = 600000, .gold = 10000,
     .items = list<60070, 1>},
    {.index = 45, .type = 1, .rankId = 1072, .id = list<21, 50>, .money = 400000, .gold = 8000,
     .items = list<60071, 1>},
    {.index = 46, .type = 1, .rankId = 1072, .id = list<51, 100>, .money = 200000, .gold = 5000,
     .items = list<60072, 1>},
    {.index = 47, .type = 2, .rankId = 1072, .id = list<1>, .money = 0, .gold = 0,
     .items = list<6334, 1>},
    {.index = 48, .type = 2, .rankId = 1072, .id = list<2>, .money = 0, .gold = 0,
     .items = list<6334, 1>},
    {.index = 49, .type = 2, .rankId = 1072, .id = list<3>, .money = 0, .gold = 0,
     .items = list<6334, 2>},
    {.index = 50, .type = 2, .rankId = 1072, .id = list<4>, .money = 0, .gold = 0,
     .items = list<6334, 2>},
    {.index = 51, .type = 2, .rankId = 1072, .id = list<5>, .money = 0, .gold = 0,
     .items = list<6334, 3>},
    {.index = 52, .type = 3, .rankId = 1072, .id = list<1>, .money = 200000, .gold = 3000,
     .items = list<60121, 1>},
    {.index = 53, .type = 3, .rankId = 1072, .id = list<2>, .money = 200000, .gold = 3000,
     .items = list<60122, 1>},
    {.index = 54, .type = 3, .rankId = 1072, .id = list<3>, .money = 200000, .gold = 3000,
     .items = list<60123, 1>},
    {.index = 55, .type = 3, .rankId = 1072, .id = list<4>, .money = 200000, .gold = 3000,
     .items = list<60124, 1>},
    {.index = 56, .type = 3, .rankId = 1072, .id = list<5>, .money = 200000, .gold = 3000,
     .items = list<60125, 1>},
    {.index = 57, .type = 3, .rankId = 1072, .id = list<6>, .money = 200000, .gold = 3000,
     .items = list<60126, 1>},
    {.index = 58, .type = 3, .rankId = 1072, .id = list<7>, .money = 200000, .gold = 3000,
     .items = list<60127, 1>},
    {.index = 59, .type = 3, .rankId = 1072, .id = list<8>, .money = 200000, .gold = 3000,
     .items = list<60128, 1>},
    {.index = 60, .type = 3, .rankId = 1072, .id = list<9>, .money = 200000, .gold = 3000,
     .items = list<60129, 1>},
    {.index = 61, .type = 3, .rankId = 1072, .id = list<10>, .money = 200000, .gold = 3000,
     .items = list<60130, 1>},
    {.index = 62, .type = 3, .rankId = 1072, .id = list<11>, .money = 200000, .gold = 3000,
     .items = list<60131, 1>},
    {.index = 63, .type = 3, .rankId = 1072, .id = list<12>, .money = 200000, .gold = 3000,
     .items = list<60132, 1>},
    {.index = 64, .type = 3, .rankId = 1072, .id = list<13>, .money = 200000, .gold = 3000,
     .items = list<60133, 1>},
    {.index = 65, .type = 3, .rankId = 1072, .id = list<14>, .money = 200000, .gold = 3000,
     .items = list<60134, 1>},
    {.index = 66, .type = 3, .rankId = 1072, .id = list<15>, .money = 200000, .gold = 3000,
     .items = list<60135, 1>},
    {.index = 67, .type = 3, .rankId = 1072, .id = list<16>, .money = 200000, .gold = 3000,
     .items = list<60136, 1>},
    {.index = 68, .type = 3, .rankId = 1072, .id = list<17>, .money = 200000, .gold = 3000,
     .items = list<60137, 1>},
    {.index = 69, .type = 3, .rankId = 1072, .id = list<18>, .money = 200000, .gold = 3000,
     .items = list<60138, 1>},
    {.index = 70, .type = 3, .rankId = 1072, .id = list<19>, .money = 200000, .gold = 3000,
     .items = list<60139, 1>},
    {.index = 71, .type = 3, .rankId = 1072, .id = list<20>, .money = 200000, .gold = 3000,
     .items = list<60140, 1>},
    {.index = 72, .type = 4, .rankId = 1072, .id = list<5>, .money = 0, .gold = 0,
     .items = list<18002, 2>},
    {.index = 73, .type = 4, .rankId = 1072, .id = list<10>, .money = 0, .gold = 0,
     .items = list<719, 1>},
    {.index = 74, .type = 4, .rankId = 1072, .id = list<20>, .money = 0, .gold = 0,
     .items = list<18002, 5>},
    {.index = 75, .type = 4, .rankId = 1072, .id = list<30>, .money = 0, .gold = 0,
     .items = list<719, 2>},
    {.index = 76, .type = 4, .rankId = 1072, .id = list<50>, .money = 0, .gold = 0,
     .items = list<33534, 3>},
    {.index = 77, .type = 4, .rankId = 1072, .id = list<80>, .money = 0, .gold = 0,
     .items = list<719, 4>},
    {.index = 78, .type = 4, .rankId = 1072, .id = list<100>, .money = 0, .gold = 0,
     .items = list<33534, 5>},
    {.index = 79, .type = 4, .rankId = 1072, .id = list<150>, .money = 0, .gold = 0,
     .items = list<6334, 1>},
    {.index = 80, .type = 0, .rankId = 1073, .id = list<1>, .money = 120000, .gold = 0,
     .items = list<60141, 1>},
    {.index = 81, .type = 0, .rankId = 1073, .id = list<2>, .money = 240000, .gold = 0,
     .items = list<60142, 1>},
    {.index = 82, .type = 0, .rankId = 1073, .id = list<3>, .money = 480000, .gold = 0,
     .items = list<60143, 1>},
    {.index = 83, .type = 0, .rankId = 1073, .id = list<4>, .money = 840000, .gold = 0,
     .items = list<60144, 1>},
    {.index = 84, .type = 0, .rankId = 1073, .id = list<5>, .money = 1200000, .gold = 0,
     .items = list<60145, 1>},
    {.index = 85, .type = 1, .rankId = 1073, .id = list<1, 1>, .money = 6000000, .gold = 100000,
     .items = list<60146, 1>},
    {.index = 86, .type = 1, .rankId = 1073, .id = list<2, 2>, .money = 4200000, .gold = 60000,
     .items = list<60147, 1>},
    {.index = 87, .type = 1, .rankId = 1073, .id = list<3, 3>, .money = 2400000, .gold = 36000,
     .items = list<60148, 1>},
    {.index = 88, .type = 1, .rankId = 1073, .id = list<4, 10>, .money = 1200000, .gold = 24000,
     .items = list<60149, 1>},
    {.index = 89, .type = 1, .rankId = 1073, .id = list<11, 20>, .money = 900000, .gold = 18000,
     .items = list<60150, 1>},
    {.index = 90, .type = 1, .rankId = 1073, .id = list<21, 50>, .money = 600000, .gold = 12000,
     .items = list<60151, 1>},
    {.index = 91, .type = 1, .rankId = 1073, .id = list<51, 100>, .money = 300000, .gold = 6000,
     .items = list<60152, 1>},
    {.index = 92, .type = 2, .rankId = 1073, .id = list<1>, .money = 0, .gold = 100,
     .items = list<6335, 1>},
    {.index = 93, .type = 2, .rankId = 1073, .id = list<2>, .money = 0, .gold = 200,
     .items = list<6335, 2>},
    {.index = 94, .type = 2, .rankId = 1073, .id = list<3>, .money = 0, .gold = 300,
     .items = list<6335, 3>},
    {.index = 95, .type = 2, .rankId = 1073, .id = list<4>, .money = 0, .gold = 500,
     .items = list<6335, 4>},
    {.index = 96, .type = 2, .rankId = 1073, .id = list<5>, .money = 0, .gold = 800,
     .items = list<6335, 5>},
    {.index = 97, .type = 3, .rankId = 1073, .id = list<1>, .money = 400000, .gold = 8000,
     .items = list<60161, 1>},
    {.index = 98, .type = 3, .rankId = 1073, .id = list<2>, .money = 400000, .gold = 8000,
     .items = list<60162, 1>},
    {.index = 99, .type = 3, .rankId = 1073, .id = list<3>, .money = 400000, .gold = 8000,
     .items = list<60163, 1>},
    {.index = 100, .type = 3, .rankId = 1073, .id = list<4>, .money = 400000, .gold = 8000,
     .items = list<60164, 1>},
    {.index = 101, .type = 3, .rankId = 1073, .id = list<5>, .money = 400000, .gold = 8000,
     .items = list<60165, 1>},
    {.index = 102, .type = 3, .rankId = 1073, .id = list<6>, .money = 400000, .gold = 8000,
     .items = list<60166, 1>},
    {.index = 103, .type = 3, .rankId = 1073, .id = list<7>, .money = 400000, .gold = 8000,
     .items = list<60167, 1>},
    {.index = 104, .type = 3, .rankId = 1073, .id = list<8>, .money = 400000, .gold = 8000,
     .items = list<60168, 1>},
    {.index = 105, .type = 3, .rankId = 1073, .id = list<9>, .money = 400000, .gold = 8000,
     .items = list<60169, 1>},
    {.index = 106, .type = 3, .rankId = 1073, .id = list<10>, .money = 400000, .gold = 8000,
     .items = list<60170, 1>},
    {.index = 107, .type = 3, .rankId = 1073, .id = list<11>, .money = 400000, .gold = 8000,
     .items = list<60171, 1>},
    {.index = 108, .type = 3, .rankId = 1073, .id = list<12>, .money = 400000, .gold = 8000,
     .items = list<60172, 1>},
    {.index = 109, .type = 3, .rankId = 1073, .id = list<13>, .money = 400000, .gold = 8000,
     .items = list<60173, 1>},
    {.index = 110, .type = 3, .rankId = 1073, .id = list<14>, .money = 400000, .gold = 8000,
     .items = list<60174, 1>},
    {.index = 111, .type = 3, .rankId = 1073, .id = list<15>, .money = 400000, .gold = 8000,
     .items = list<60175, 1>},
    {.index = 112, .type = 3, .rankId = 1073, .id = list<16>, .money = 400000, .gold = 8000,
     .items = list<60176, 1>},
    {.index = 113, .type = 3, .rankId = 1073, .id = list<17>, .money = 400000, .gold = 8000,
     .items = list<60177, 1>},
    {.index = 114, .type = 3, .rankId = 1073, .id = list<18>, .money = 400000, .gold = 8000,
     .items = list<60178, 1>},
    {.index = 115, .type = 3, .rankId = 1073, .id = list<19>, .money = 400000, .gold = 8000,
     .items = list<60179, 1>},
    {.index = 116, .type = 3, .rankId = 1073, .id = list<20>, .money = 400000, .gold = 8000,
     .items = list<60180, 1>},
    {.index = 117, .type = 4, .rankId = 1073, .id = list<1>, .money = 0, .gold = 0,
     .items = list<10014, 2>},
    {.index = 118, .type = 4, .rankId = 1073, .id = list<3>, .money = 0, .gold = 0,
     .items = list<18002, 3>},
    {.index = 119, .type = 4, .rankId = 1073, .id = list<5>, .money = 0, .gold = 0,
     .items = list<6225, 2>},
    {.index = 120, .type = 4, .rankId = 1073, .id = list<10>, .money = 0, .gold = 0,
     .items = list<719, 2>},
    {.index = 121, .type = 4, .rankId = 1073, .id = list<15>, .money = 0, .gold = 0,
     .items = list<18008, 3>},
    {.index = 122, .type = 4, .rankId = 1073, .id = list<20>, .money = 0, .gold = 0,
     .items = list<33534, 3>},
    {.index = 123, .type = 4, .rankId = 1073, .id = list<30>, .money = 0, .gold = 0,
     .items = list<719, 4>},
    {.index = 124, .type = 4, .rankId = 1073, .id = list<40>, .money = 0, .gold = 0,
     .items = list<6334, 2>},
    {.index = 125, .type = 4, .rankId = 1073, .id = list<50>, .money = 0, .gold = 0,
     .items = list<605, 1>},
};
// clang-format on

bool paysAll(int type) {
  return type == Conf::kDaily || type == Conf::kSeason || type == Conf::kJob;
}

// What a row of kinds 0 to 4 lacks for its kind, or nullptr when it lacks nothing.
const char* faultOf(const Row& row) {
  if (paysAll(row.type) && !row.money) return "has no money";
  if (paysAll(row.type) && !row.gold) return "has no gold";
  if (row.type != Conf::kPromotion && !row.itemsGiven) return "has no items";
  if (row.id.empty()) return "has no key";
  if (row.type == Conf::kSeason && row.id.size() < 2) return "has one place";
  return nullptr;
}

// Appends the item pair of `row`, when its items list has one.
void appendItem(Conf::Reward& reward, const Row& row) {
  for (std::size_t i = 0; i < std::min<std::size_t>(row.items.size(), 2); ++i) {
    reward.push_back(row.items[i]);
  }
}

// The money, gold and item pairs of a row, in that order; an amount of 0 leaves its pair out.
Conf::Reward fullReward(const Row& row) {
  Conf::Reward reward;
  if (*row.money > 0) {
    reward.push_back(row.moneyId);
    reward.push_back(*row.money);
  }
  if (*row.gold > 0) {
    reward.push_back(row.goldId);
    reward.push_back(*row.gold);
  }
  appendItem(reward, row);
  return reward;
}

// One row filed under a ranking and a key, in filing order.
struct Filed {
  std::int64_t rankId;
  std::int64_t key;
  const Row* row;
};

// The ranking -> (key -> row) map of `filed`; of two rows under one ranking and key the later
// filed stays.
Conf::RankMap nest(std::vector<Filed> filed) {
  const auto byRank = [](const Filed& a, const Filed& b) { return a.rankId < b.rankId; };
  if (!std::is_sorted(filed.begin(), filed.end(), byRank)) {
    std::stable_sort(filed.begin(), filed.end(), byRank);
  }
  std::vector<std::pair<std::int64_t, Conf::KeyMap>> ranks;
  for (std::size_t i = 0; i < filed.size();) {
    std::size_t j = i;
    while (j < filed.size() && filed[j].rankId == filed[i].rankId) ++j;
    std::vector<std::pair<std::int64_t, const Row*>> keys;
    keys.reserve(j - i);
    for (std::size_t k = i; k < j; ++k) keys.emplace_back(filed[k].key, filed[k].row);
    ranks.emplace_back(filed[i].rankId, Conf::KeyMap{});
    ranks.back().second.assign(std::move(keys));
    i = j;
  }
  Conf::RankMap map;
  map.assign(std::move(ranks));
  return map;
}

}  // namespace

RowSource<Row> FightActivityRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

std::optional<Conf::Reward> Row::reward() const {
  if (type < Conf::kDaily || type > Conf::kParticipation || faultOf(*this)) return std::nullopt;
  if (type == Conf::kSeason && id[1] < id[0]) return std::nullopt;
  if (paysAll(type)) return fullReward(*this);
  Reward reward;
  if (type == Conf::kPromotion) {
    if (gold) reward.push_back(*gold);
  } else {
    appendItem(reward, *this);
  }
  return reward;
}

void FightActivityRewardConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  for (RankMap* map : {&dailyData_, &quarterData_, &promotionData_, &jobData_, &ljcycsData_}) {
    map->clear();
  }
  rows_.clear();

  // The build's own map by index keeps the later of two rows with one index; only those rows
  // are checked and filed.
  RowStore<Row> rows;
  std::vector<std::pair<std::int64_t, const Row*>> given;
  given.reserve(source.rows().size());
  rows.take(source, [&](const Row& row) { given.emplace_back(row.index, &row); });
  FlatMap<std::int64_t, const Row*> byIndex;
  byIndex.assign(std::move(given));

  std::vector<Filed> filed[kParticipation + 1];  // by kind
  for (auto& list : filed) list.reserve(byIndex.size());
  for (const auto& [index, row] : byIndex) {
    if (row->type < kDaily || row->type > kParticipation) continue;
    if (const char* fault = faultOf(*row)) {
      throw std::runtime_error("row " + std::to_string(row->index) + " of kind " +
                               std::to_string(row->type) + " " + fault);
    }
    if (row->type == kSeason) {
      // A reversed band files nothing.
      for (std::int64_t place = row->id[0]; place <= row->id[1]; ++place) {
        filed[kSeason].push_back({row->rankId, place, row});
      }
    } else {
      filed[row->type].push_back({row->rankId, row->id[0], row});
    }
  }

  rows_ = std::move(rows);
  dailyData_ = nest(std::move(filed[kDaily]));
  quarterData_ = nest(std::move(filed[kSeason]));
  promotionData_ = nest(std::move(filed[kPromotion]));
  jobData_ = nest(std::move(filed[kJob]));
  ljcycsData_ = nest(std::move(filed[kParticipation]));
  markBuilt();
}

const Row* FightActivityRewardConfTable::rowOf(const RankMap& map, NumberArg rankId,
                                               KeyPart id) const {
  requireBuilt();
  const auto rank = wholeKey(rankId);
  const std::optional<double> key = id.isText() ? textToNumber(id.text()) : id.number();
  if (!rank || !key) return nullptr;
  const auto keys = map.find(*rank);
  return keys == map.end() ? nullptr : findRowByNumber(keys->second, NumberArg(*key));
}

const Row* FightActivityRewardConfTable::noRow() const {
  requireBuilt();
  return nullptr;
}

const Row* FightActivityRewardConfTable::getDailyDataById(NumberArg rankId, KeyPart id) const {
  return rowOf(dailyData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getDailyDataById(TextArg, KeyPart) const {
  return noRow();
}
const Row* FightActivityRewardConfTable::getQuarterDataById(NumberArg rankId, KeyPart id) const {
  return rowOf(quarterData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getQuarterDataById(TextArg, KeyPart) const {
  return noRow();
}
const Row* FightActivityRewardConfTable::getPromotionDataById(NumberArg rankId, KeyPart id) const {
  return rowOf(promotionData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getPromotionDataById(TextArg, KeyPart) const {
  return noRow();
}
const Row* FightActivityRewardConfTable::getJobDataById(NumberArg rankId, KeyPart id) const {
  return rowOf(jobData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getJobDataById(TextArg, KeyPart) const { return noRow(); }

const FightActivityRewardConfTable::KeyMap* FightActivityRewardConfTable::getLjcycsData(
    NumberArg rankId) const {
  requireBuilt();
  const auto rank = wholeKey(rankId);
  if (!rank) return nullptr;
  const auto keys = ljcycsData_.find(*rank);
  return keys == ljcycsData_.end() ? nullptr : &keys->second;
}

const FightActivityRewardConfTable::KeyMap* FightActivityRewardConfTable::getLjcycsData(
    TextArg) const {
  requireBuilt();
  return nullptr;
}

}  // namespace cfg
