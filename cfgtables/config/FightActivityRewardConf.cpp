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

// Fields: index, type, rankId, id, money, gold, items. Ranking 1071: daily keys 1 to 5, season
// bands 1, 2, 3, 4-10, 11-20 and 21-50, promotion steps 1 to 3, then job rewards for jobs 1 to
// 20. Rankings 1072 and 1073: daily keys 1 to 5, season bands down to place 100, promotion steps
// 1 to 5, job rewards for jobs 1 to 20 and rewards for cumulative participation counts.
constexpr Row kRows[] = {
    {1, 0, 1071, list<1>, 100000, 0, list<60043, 1>},
    {2, 0, 1071, list<2>, 200000, 0, list<60044, 1>},
    {3, 0, 1071, list<3>, 400000, 0, list<60045, 1>},
    {4, 0, 1071, list<4>, 700000, 0, list<60046, 1>},
    {5, 0, 1071, list<5>, 1000000, 0, list<60047, 1>},
    {6, 1, 1071, list<1, 1>, 5000000, 80000, list<60048, 1>},
    {7, 1, 1071, list<2, 2>, 3500000, 50000, list<60049, 1>},
    {8, 1, 1071, list<3, 3>, 2000000, 30000, list<60050, 1>},
    {9, 1, 1071, list<4, 10>, 1000000, 20000, list<60051, 1>},
    {10, 1, 1071, list<11, 20>, 800000, 15000, list<60052, 1>},
    {11, 1, 1071, list<21, 50>, 500000, 10000, list<60053, 1>},
    {12, 2, 1071, list<1>, 0, 0, list<6334, 1>},
    {13, 2, 1071, list<2>, 0, 0, list<6334, 1>},
    {14, 2, 1071, list<3>, 0, 0, list<6334, 2>},
    {15, 3, 1071, list<1>, 300000, 5000, list<60101, 1>},
    {16, 3, 1071, list<2>, 300000, 5000, list<60102, 1>},
    {17, 3, 1071, list<3>, 300000, 5000, list<60103, 1>},
    {18, 3, 1071, list<4>, 300000, 5000, list<60104, 1>},
    {19, 3, 1071, list<5>, 300000, 5000, list<60105, 1>},
    {20, 3, 1071, list<6>, 300000, 5000, list<60106, 1>},
    {21, 3, 1071, list<7>, 300000, 5000, list<60107, 1>},
    {22, 3, 1071, list<8>, 300000, 5000, list<60108, 1>},
    {23, 3, 1071, list<9>, 300000, 5000, list<60109, 1>},
    {24, 3, 1071, list<10>, 300000, 5000, list<60110, 1>},
    {25, 3, 1071, list<11>, 300000, 5000, list<60111, 1>},
    {26, 3, 1071, list<12>, 300000, 5000, list<60112, 1>},
    {27, 3, 1071, list<13>, 300000, 5000, list<60113, 1>},
    {28, 3, 1071, list<14>, 300000, 5000, list<60114, 1>},
    {29, 3, 1071, list<15>, 300000, 5000, list<60115, 1>},
    {30, 3, 1071, list<16>, 300000, 5000, list<60116, 1>},
    {31, 3, 1071, list<17>, 300000, 5000, list<60117, 1>},
    {32, 3, 1071, list<18>, 300000, 5000, list<60118, 1>},
    {33, 3, 1071, list<19>, 300000, 5000, list<60119, 1>},
    {34, 3, 1071, list<20>, 300000, 5000, list<60120, 1>},
    {35, 0, 1072, list<1>, 80000, 0, list<60061, 1>},
    {36, 0, 1072, list<2>, 160000, 0, list<60062, 1>},
    {37, 0, 1072, list<3>, 320000, 0, list<60063, 1>},
    {38, 0, 1072, list<4>, 560000, 0, list<60064, 1>},
    {39, 0, 1072, list<5>, 800000, 0, list<60065, 1>},
    {40, 1, 1072, list<1, 1>, 4000000, 60000, list<60066, 1>},
    {41, 1, 1072, list<2, 2>, 2800000, 40000, list<60067, 1>},
    {42, 1, 1072, list<3, 3>, 1600000, 25000, list<60068, 1>},
    {43, 1, 1072, list<4, 10>, 800000, 15000, list<60069, 1>},
    {44, 1, 1072, list<11, 20>, 600000, 10000, list<60070, 1>},
    {45, 1, 1072, list<21, 50>, 400000, 8000, list<60071, 1>},
    {46, 1, 1072, list<51, 100>, 200000, 5000, list<60072, 1>},
    {47, 2, 1072, list<1>, 0, 0, list<6334, 1>},
    {48, 2, 1072, list<2>, 0, 0, list<6334, 1>},
    {49, 2, 1072, list<3>, 0, 0, list<6334, 2>},
    {50, 2, 1072, list<4>, 0, 0, list<6334, 2>},
    {51, 2, 1072, list<5>, 0, 0, list<6334, 3>},
    {52, 3, 1072, list<1>, 200000, 3000, list<60121, 1>},
    {53, 3, 1072, list<2>, 200000, 3000, list<60122, 1>},
    {54, 3, 1072, list<3>, 200000, 3000, list<60123, 1>},
    {55, 3, 1072, list<4>, 200000, 3000, list<60124, 1>},
    {56, 3, 1072, list<5>, 200000, 3000, list<60125, 1>},
    {57, 3, 1072, list<6>, 200000, 3000, list<60126, 1>},
    {58, 3, 1072, list<7>, 200000, 3000, list<60127, 1>},
    {59, 3, 1072, list<8>, 200000, 3000, list<60128, 1>},
    {60, 3, 1072, list<9>, 200000, 3000, list<60129, 1>},
    {61, 3, 1072, list<10>, 200000, 3000, list<60130, 1>},
    {62, 3, 1072, list<11>, 200000, 3000, list<60131, 1>},
    {63, 3, 1072, list<12>, 200000, 3000, list<60132, 1>},
    {64, 3, 1072, list<13>, 200000, 3000, list<60133, 1>},
    {65, 3, 1072, list<14>, 200000, 3000, list<60134, 1>},
    {66, 3, 1072, list<15>, 200000, 3000, list<60135, 1>},
    {67, 3, 1072, list<16>, 200000, 3000, list<60136, 1>},
    {68, 3, 1072, list<17>, 200000, 3000, list<60137, 1>},
    {69, 3, 1072, list<18>, 200000, 3000, list<60138, 1>},
    {70, 3, 1072, list<19>, 200000, 3000, list<60139, 1>},
    {71, 3, 1072, list<20>, 200000, 3000, list<60140, 1>},
    {72, 4, 1072, list<5>, 0, 0, list<18002, 2>},
    {73, 4, 1072, list<10>, 0, 0, list<719, 1>},
    {74, 4, 1072, list<20>, 0, 0, list<18002, 5>},
    {75, 4, 1072, list<30>, 0, 0, list<719, 2>},
    {76, 4, 1072, list<50>, 0, 0, list<33534, 3>},
    {77, 4, 1072, list<80>, 0, 0, list<719, 4>},
    {78, 4, 1072, list<100>, 0, 0, list<33534, 5>},
    {79, 4, 1072, list<150>, 0, 0, list<6334, 1>},
    {80, 0, 1073, list<1>, 120000, 0, list<60141, 1>},
    {81, 0, 1073, list<2>, 240000, 0, list<60142, 1>},
    {82, 0, 1073, list<3>, 480000, 0, list<60143, 1>},
    {83, 0, 1073, list<4>, 840000, 0, list<60144, 1>},
    {84, 0, 1073, list<5>, 1200000, 0, list<60145, 1>},
    {85, 1, 1073, list<1, 1>, 6000000, 100000, list<60146, 1>},
    {86, 1, 1073, list<2, 2>, 4200000, 60000, list<60147, 1>},
    {87, 1, 1073, list<3, 3>, 2400000, 36000, list<60148, 1>},
    {88, 1, 1073, list<4, 10>, 1200000, 24000, list<60149, 1>},
    {89, 1, 1073, list<11, 20>, 900000, 18000, list<60150, 1>},
    {90, 1, 1073, list<21, 50>, 600000, 12000, list<60151, 1>},
    {91, 1, 1073, list<51, 100>, 300000, 6000, list<60152, 1>},
    {92, 2, 1073, list<1>, 0, 100, list<6335, 1>},
    {93, 2, 1073, list<2>, 0, 200, list<6335, 2>},
    {94, 2, 1073, list<3>, 0, 300, list<6335, 3>},
    {95, 2, 1073, list<4>, 0, 500, list<6335, 4>},
    {96, 2, 1073, list<5>, 0, 800, list<6335, 5>},
    {97, 3, 1073, list<1>, 400000, 8000, list<60161, 1>},
    {98, 3, 1073, list<2>, 400000, 8000, list<60162, 1>},
    {99, 3, 1073, list<3>, 400000, 8000, list<60163, 1>},
    {100, 3, 1073, list<4>, 400000, 8000, list<60164, 1>},
    {101, 3, 1073, list<5>, 400000, 8000, list<60165, 1>},
    {102, 3, 1073, list<6>, 400000, 8000, list<60166, 1>},
    {103, 3, 1073, list<7>, 400000, 8000, list<60167, 1>},
    {104, 3, 1073, list<8>, 400000, 8000, list<60168, 1>},
    {105, 3, 1073, list<9>, 400000, 8000, list<60169, 1>},
    {106, 3, 1073, list<10>, 400000, 8000, list<60170, 1>},
    {107, 3, 1073, list<11>, 400000, 8000, list<60171, 1>},
    {108, 3, 1073, list<12>, 400000, 8000, list<60172, 1>},
    {109, 3, 1073, list<13>, 400000, 8000, list<60173, 1>},
    {110, 3, 1073, list<14>, 400000, 8000, list<60174, 1>},
    {111, 3, 1073, list<15>, 400000, 8000, list<60175, 1>},
    {112, 3, 1073, list<16>, 400000, 8000, list<60176, 1>},
    {113, 3, 1073, list<17>, 400000, 8000, list<60177, 1>},
    {114, 3, 1073, list<18>, 400000, 8000, list<60178, 1>},
    {115, 3, 1073, list<19>, 400000, 8000, list<60179, 1>},
    {116, 3, 1073, list<20>, 400000, 8000, list<60180, 1>},
    {117, 4, 1073, list<1>, 0, 0, list<10014, 2>},
    {118, 4, 1073, list<3>, 0, 0, list<18002, 3>},
    {119, 4, 1073, list<5>, 0, 0, list<6225, 2>},
    {120, 4, 1073, list<10>, 0, 0, list<719, 2>},
    {121, 4, 1073, list<15>, 0, 0, list<18008, 3>},
    {122, 4, 1073, list<20>, 0, 0, list<33534, 3>},
    {123, 4, 1073, list<30>, 0, 0, list<719, 4>},
    {124, 4, 1073, list<40>, 0, 0, list<6334, 2>},
    {125, 4, 1073, list<50>, 0, 0, list<605, 1>},
};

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
  if (type < kDaily || type > kParticipation || faultOf(*this)) return std::nullopt;
  if (type == kSeason && id[1] < id[0]) return std::nullopt;
  if (paysAll(type)) return fullReward(*this);
  Reward reward;
  if (type == kPromotion) {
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

const Row* FightActivityRewardConfTable::rowOf(const RankMap& map, KeyPart rankId,
                                               std::optional<double> id) const {
  requireBuilt();
  if (rankId.isText()) return nullptr;  // the ranking id is not converted
  const auto rank = wholeKey(rankId.number());
  if (!rank || !id) return nullptr;
  const auto keys = map.find(*rank);
  return keys == map.end() ? nullptr : findRowByNumber(keys->second, NumberArg(*id));
}

const Row* FightActivityRewardConfTable::getDailyDataById(KeyPart rankId, NumberArg id) const {
  return rowOf(dailyData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getDailyDataById(KeyPart rankId, TextArg id) const {
  return rowOf(dailyData_, rankId, textToNumber(id));
}
const Row* FightActivityRewardConfTable::getQuarterDataById(KeyPart rankId, NumberArg id) const {
  return rowOf(quarterData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getQuarterDataById(KeyPart rankId, TextArg id) const {
  return rowOf(quarterData_, rankId, textToNumber(id));
}
const Row* FightActivityRewardConfTable::getPromotionDataById(KeyPart rankId, NumberArg id) const {
  return rowOf(promotionData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getPromotionDataById(KeyPart rankId, TextArg id) const {
  return rowOf(promotionData_, rankId, textToNumber(id));
}
const Row* FightActivityRewardConfTable::getJobDataById(KeyPart rankId, NumberArg id) const {
  return rowOf(jobData_, rankId, id);
}
const Row* FightActivityRewardConfTable::getJobDataById(KeyPart rankId, TextArg id) const {
  return rowOf(jobData_, rankId, textToNumber(id));
}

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
