#include "cfgtables/config/TestfightinfoConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

TestfightinfoConfTable testFightInfoConf;

namespace {

using namespace std::string_view_literals;
using Conf = TestfightinfoConfTable;
using Row = Conf::Row;
using Record = Conf::PositionRecord;

constexpr List<int> kHeroes = list<2, 3, 4, 5, 6, 7, 8>;
constexpr List<int> kDemons = list<32, 33, 34, 35, 36, 37, 38>;

// 缠魂咒 (skill 5105) strikes six demons and lays its curse (status 51050) on each.
constexpr List<Record> kCurseLaid = {{
    {.pos = 31, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
    {.pos = 32, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
    {.pos = 33, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
    {.pos = 34, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
    {.pos = 35, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
    {.pos = 36, .ar = 1, .drt = 3, .tag = 1, .status = 51050, .add = 1},
}};
constexpr List<Record> kCurseWornOff = {{
    {.pos = 31, .status = 51050, .add = 0},
    {.pos = 32, .status = 51050, .add = 0},
    {.pos = 33, .status = 51050, .add = 0},
    {.pos = 34, .status = 51050, .add = 0},
    {.pos = 35, .status = 51050, .add = 0},
    {.pos = 36, .status = 51050, .add = 0},
}};
constexpr List<Record> kFlamesOnFive = {{
    {.pos = 31, .ar = 1, .drt = 3, .tag = 1},
    {.pos = 32, .ar = 1, .drt = 3, .tag = 1},
    {.pos = 33, .ar = 1, .drt = 3, .tag = 1},
    {.pos = 34, .ar = 1, .drt = 3, .tag = 1},
    {.pos = 35, .ar = 1, .drt = 3, .tag = 1},
}};

// Demonstration fight 2: the Demon-quelling Master and his companions storm the demon realm.
// Bout 0 opens with talk; in bout 1 the curse is laid and a strike lands for every job; in
// bout 2 the player's own role acts by its job (jobs 1 and 3 have a move of their own) and the
// demon lord falls back; bout 3 closes with talk.
constexpr Row kRows[] = {
    {.index = 1,
     .test = 2,
     .bout = 0,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>区区凡人，也敢踏入我九幽魔域？#151",
     .talkshowindex = kDemons},
    {.index = 2,
     .test = 2,
     .bout = 0,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>魔尊休得猖狂！#yellow众位侠士#white，随我除魔卫道！",
     .talkshowindex = kHeroes},
    {.index = 3,
     .test = 2,
     .bout = 0,
     .fightstate = Conf::kTalk,
     .talkbody = list<0>,
     .talkinfo = "<26|00>一场#coral正邪之战#white就此展开……#12"},
    {.index = 4,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kAction,
     .fightatk = list<6>,
     .fighthurt = list<31, 32, 33, 34, 35, 36>,
     .fightskill = list<5105>,
     .fightinfo = {{kCurseLaid}}},
    {.index = 5,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kAction,
     .fightjob = list<0>,
     .fightatk = list<4>,
     .fighthurt = list<33>,
     .fightskill = list<1001>,
     .fightinfo = {{{{{.pos = 33, .ar = 1, .drt = 3, .tag = 1}}}}}},
    {.index = 6,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kFightTalk,
     .statuinfo = {{{{{.pos = 6, .talk = "#green缠魂咒#white已成，魔众寸步难行！#12"sv}}}}}},
    {.index = 7,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kStatus,
     .statuinfo = {{{{{.pos = 3, .status = 10420, .add = 1},
                      {.pos = 5, .status = 10420, .add = 1}}}}}},
    {.index = 8,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightjob = list<1>,
     .fightatk = list<3>,
     .fighthurt = list<31>,
     .fightskill = list<1001>,
     .fightinfo = {{{{{.pos = 31, .ar = 1, .drt = 3, .tag = 1}}}}}},
    {.index = 9,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightjob = list<3>,
     .fightatk = list<3>,
     .fighthurt = list<31, 32, 33, 34, 35>,
     .fightskill = list<2201>,
     .fightinfo = {{kFlamesOnFive}}},
    {.index = 10,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<33>,
     .fighthurt = list<4>,
     .fightskill = list<101>,
     .fightinfo = {{{{{.pos = 4, .ar = 1, .drt = 3, .tag = 1}}}}}},
    {.index = 11,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kFightTalk,
     .statuinfo = {{{{{.pos = 38, .talk = "#coral可恶……#white本尊还会回来的！#151"sv}}}}}},
    {.index = 12,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kStatus,
     .statuinfo = {{kCurseWornOff}}},
    {.index = 13,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>今日暂且饶你们一命，来日定要#coral血洗人间#white！",
     .talkshowindex = list<38>},
    {.index = 14,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>魔尊已退。#yellow少侠#white，你的修行之路才刚刚开始。#151",
     .talkshowindex = kHeroes},
};

// An action row applies to `job` when it names no job, a job of 0 or less, or `job` itself.
bool forJob(const Row& row, double job) {
  return row.fightjob.empty() || row.fightjob[0] <= 0 || row.fightjob[0] == job;
}

}  // namespace

RowSource<Row> TestfightinfoConfTable::moduleRows() { return rowsInPlace(kRows); }

void TestfightinfoConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* TestfightinfoConfTable::getInfoByIndex(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

template <class Keep>
TestfightinfoConfTable::RowList TestfightinfoConfTable::walk(double test, double bout,
                                                             Keep keep) const {
  requireBuilt();
  RowList list;
  // The keys are sorted and distinct: the walk goes on while they run 1, 2, 3, ...
  std::int64_t next = 1;
  for (auto it = data_.find(next); it != data_.end() && it->first == next; ++it, ++next) {
    const Row& row = *it->second;
    if (row.test == test && row.bout == bout && keep(row)) list.push_back(&row);
  }
  return list;
}

TestfightinfoConfTable::RowList TestfightinfoConfTable::getTalk(NumberArg test,
                                                                NumberArg bout) const {
  return walk(test, bout, [](const Row& row) { return row.fightstate == kTalk; });
}

TestfightinfoConfTable::RowList TestfightinfoConfTable::getFight(NumberArg test, NumberArg bout,
                                                                 NumberArg job) const {
  return walk(test, bout, [job](const Row& row) {
    return row.fightstate == kFightTalk || (row.fightstate == kAction && forJob(row, job));
  });
}

TestfightinfoConfTable::RowList TestfightinfoConfTable::getStatus(NumberArg test,
                                                                  NumberArg bout) const {
  return walk(test, bout, [](const Row& row) { return row.fightstate == kStatus; });
}

}  // namespace cfg
