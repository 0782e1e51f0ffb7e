#include "cfgtables/config/TestfightinfoConf.hpp"

#include <cstdint>

namespace cfg {

TestfightinfoConfTable testFightInfoConf;

namespace {

using Conf = TestfightinfoConfTable;
using Row = Conf::Row;
using Record = Conf::PositionRecord;

// The two sides. The player's side: 2 the mountain hunter, 3 the player's own role, 4 the iron
// guard, 5 the healer, 6 the Demon-quelling Master, 7 the fire adept, 8 the blood blade. The
// demons: 31 to 36 the demon host, 37 their warden, 38 the demon lord.
constexpr List<int> kHeroes = list<2, 3, 4, 5, 6, 7, 8>;
constexpr List<int> kDemons = list<32, 33, 34, 35, 36, 37, 38>;

// A row's `fightinfo` or `statuinfo` is written where the row stands: one entry holding the
// records given, in order.
//   records<struck(3), struck(5)>    an action's outcome on two targets
//   records<laid(3, kGoldenBell)>    a status laid on a fighter
//   said<6, "...">                   a line said during the fight
// Each distinct list lies once in static storage, shared by every row that writes it.

// A record as a template argument (a record, whose fields may be absent, cannot be one): an
// action's outcome on the target at `pos`, which also states ar 1, drt 3 and tag 1, or a status
// change of the fighter there.
struct Mark {
  int pos = 0;
  int status = 0;
  int add = 0;
  bool outcome = false;
};

// An action's outcome on one target, laying `status` (a StatusConf id; 0 lays none).
constexpr Mark struck(int pos, int status = 0) { return {pos, status, status != 0 ? 1 : 0, true}; }
// A status change: `status` laid on (add 1) or gone from (add 0) the fighter at `pos`.
constexpr Mark laid(int pos, int status) { return {pos, status, 1, false}; }
constexpr Mark worn(int pos, int status) { return {pos, status, 0, false}; }

constexpr Record recordOf(Mark m) {
  if (m.outcome) {
    return {.pos = m.pos, .ar = 1, .drt = 3, .tag = 1, .status = m.status, .add = m.add};
  }
  return {.pos = m.pos, .status = m.status, .add = m.add};
}

// Where the lists lie: the records, and the one entry that holds them.
template <Mark... M>
constexpr Record kMarked[] = {recordOf(M)...};
template <int Pos, detail::LiteralChars Line>
constexpr Record kSaid[] = {{.pos = Pos, .talk = Text(Line.chars)}};
template <const auto& Records>
constexpr List<Record> kOneEntry[] = {listOf<Records>};

template <Mark... M>
constexpr List<List<Record>> records = listOf<kOneEntry<kMarked<M...>>>;
template <int Pos, detail::LiteralChars Line>
constexpr List<List<Record>> said = listOf<kOneEntry<kSaid<Pos, Line>>>;

// Statuses (StatusConf) that the script lays and lifts.
constexpr int kFrozen = 10120;        // 冰封
constexpr int kArmourBroken = 10220;  // 破甲
constexpr int kStunned = 10320;       // 眩晕
constexpr int kGoldenBell = 10420;    // 金钟护体
constexpr int kSoulBind = 51050;      // 缠魂咒
constexpr int kWarSpirit = 903330;    // 天罡战意

// 缠魂咒 (skill 5105) strikes the six demons of the host and lays its curse on each.
constexpr List<List<Record>> kCurseLaid =
    records<struck(31, kSoulBind), struck(32, kSoulBind), struck(33, kSoulBind),
            struck(34, kSoulBind), struck(35, kSoulBind), struck(36, kSoulBind)>;
// After three bouts the curse wears off; the warden thaws.
constexpr List<List<Record>> kThawAndCurseWornOff =
    records<worn(37, kFrozen), worn(31, kSoulBind), worn(32, kSoulBind), worn(33, kSoulBind),
            worn(34, kSoulBind), worn(35, kSoulBind), worn(36, kSoulBind)>;
// 烈焰焚天 (skill 2201) on five demons.
constexpr List<List<Record>> kFlamesOnTheHost =
    records<struck(31), struck(32), struck(33), struck(34), struck(35)>;
constexpr List<List<Record>> kFlamesOnTheLord =
    records<struck(34), struck(35), struck(36), struck(37), struck(38)>;

// Demonstration fight 2: the Demon-quelling Master leads his companions into the demon realm.
// Bout 0 opens with talk. In bout 1 the Master curses the host and the iron guard strikes, for
// every job. In bouts 2 to 4 the demons strike back, the demon lord stuns the Master and is
// frozen in turn, and the Master lends the player's role his war spirit. In bout 5 the role
// strikes with its own job's move (one row for each of jobs 1 to 16, the two jobs of a class
// sharing the move; jobs 17 to 20 have none) and the demon lord falls back; bout 6 closes with
// talk.
constexpr Row kRows[] = {
    // Bout 0.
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
     .talkinfo = "<26|00>一场#coral正邪之战#white就此展开……"},
    // Bout 1.
    {.index = 4,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kAction,
     .fightatk = list<6>,
     .fighthurt = list<31, 32, 33, 34, 35, 36>,
     .fightskill = list<5105>,
     .fightinfo = kCurseLaid},
    {.index = 5,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kAction,
     .fightjob = list<0>,
     .fightatk = list<4>,
     .fighthurt = list<33>,
     .fightskill = list<1001>,
     .fightinfo = records<struck(33)>},
    {.index = 6,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<6, "#yellow缠魂咒#white已成，魔众寸步难行！#151">},
    {.index = 7,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kStatus,
     .statuinfo = records<laid(3, kGoldenBell), laid(5, kGoldenBell)>},
    // Bout 2.
    {.index = 8,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>雕虫小技！<26|05>护法魔将<26|00>，给我把他们撕碎！",
     .talkshowindex = kDemons},
    {.index = 9,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>诸位稳住阵脚，#yellow金钟护体#white可挡一时！",
     .talkshowindex = kHeroes},
    {.index = 10,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<37>,
     .fighthurt = list<3, 5, 7>,
     .fightskill = list<102>,
     .fightinfo = records<struck(3), struck(5), struck(7)>},
    {.index = 11,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<33>,
     .fighthurt = list<4>,
     .fightskill = list<100>,
     .fightinfo = records<struck(4)>},
    {.index = 12,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<7>,
     .fighthurt = list<31, 32, 33, 34, 35>,
     .fightskill = list<2201>,
     .fightinfo = kFlamesOnTheHost},
    {.index = 13,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<7, "看我#yellow烈焰焚天#white，烧尽这群妖魔！#110">},
    {.index = 14,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<2>,
     .fighthurt = list<35, 36, 37>,
     .fightskill = list<3001>,
     .fightinfo = records<struck(35), struck(36), struck(37, kFrozen)>},
    {.index = 15,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<5>,
     .fighthurt = list<4>,
     .fightskill = list<4002>,
     .fightinfo = records<struck(4)>},
    {.index = 16,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kStatus,
     .statuinfo = records<worn(3, kGoldenBell), worn(5, kGoldenBell)>},
    // Bout 3.
    {.index = 17,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>一群废物！本尊亲自来会会你们！#126",
     .talkshowindex = kDemons},
    {.index = 18,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>小心！<26|05>九幽魔尊<26|00>要出手了！",
     .talkshowindex = kHeroes},
    {.index = 19,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<38>,
     .fighthurt = list<2, 4, 6>,
     .fightskill = list<8001>,
     .fightinfo = records<struck(2), struck(4), struck(6, kStunned)>},
    {.index = 20,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<38, "看我#yellow蓄力·破山#white，统统给我趴下！#110">},
    {.index = 21,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<8>,
     .fighthurt = list<31>,
     .fightskill = list<6001>,
     .fightinfo = records<struck(31)>},
    {.index = 22,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<4>,
     .fighthurt = list<32>,
     .fightskill = list<1001>,
     .fightinfo = records<struck(32)>},
    {.index = 23,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<5>,
     .fighthurt = list<6>,
     .fightskill = list<4002>,
     .fightinfo = records<struck(6)>},
    {.index = 24,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<5, "天师挺住，#yellow回春术#white来了！#160">},
    {.index = 25,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kStatus,
     .statuinfo = kThawAndCurseWornOff},
    // Bout 4.
    {.index = 26,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>贫道一时不慎，#160诸位莫慌，先破他的#coral护法魔将#white！",
     .talkshowindex = kHeroes},
    {.index = 27,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<36>,
     .fighthurt = list<8>,
     .fightskill = list<101>,
     .fightinfo = records<struck(8)>},
    {.index = 28,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<34>,
     .fighthurt = list<2>,
     .fightskill = list<100>,
     .fightinfo = records<struck(2)>},
    {.index = 29,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<8>,
     .fighthurt = list<37>,
     .fightskill = list<6001>,
     .fightinfo = records<struck(37)>},
    {.index = 30,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<4>,
     .fighthurt = list<37>,
     .fightskill = list<1001>,
     .fightinfo = records<struck(37, kArmourBroken)>},
    {.index = 31,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<37, "#coral魔尊……#white属下撑不住了！#126">},
    {.index = 32,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<2>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = records<struck(36), struck(37), struck(38, kFrozen)>},
    {.index = 33,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<2, "#yellow寒冰陷阱#white困住魔尊了，趁现在！">},
    {.index = 34,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kStatus,
     .statuinfo = records<worn(6, kStunned), laid(3, kWarSpirit)>},
    // Bout 5.
    {.index = 35,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>贫道以#yellow天罡战意#white助你，#coral少侠#white，全力一击！",
     .talkshowindex = kHeroes},
    {.index = 36,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>区区寒冰，也想困住本尊？",
     .talkshowindex = kDemons},
    {.index = 37,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightatk = list<6>,
     .fighthurt = list<31, 32, 33, 34, 35, 36>,
     .fightskill = list<5105>,
     .fightinfo = kCurseLaid},
    // The player's role, by its job.
    {.index = 38,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<1>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<1001>,
     .fightinfo = records<struck(38)>},
    {.index = 39,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<2>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<1001>,
     .fightinfo = records<struck(38)>},
    {.index = 40,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<3>,
     .fightatk = list<3>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = kFlamesOnTheLord},
    {.index = 41,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<4>,
     .fightatk = list<3>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = kFlamesOnTheLord},
    {.index = 42,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<5>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = records<struck(36), struck(37), struck(38)>},
    {.index = 43,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<6>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = records<struck(36), struck(37), struck(38)>},
    {.index = 44,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<7>,
     .fightatk = list<3>,
     .fighthurt = list<2>,
     .fightskill = list<4002>,
     .fightinfo = records<struck(2)>},
    {.index = 45,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<8>,
     .fightatk = list<3>,
     .fighthurt = list<2>,
     .fightskill = list<4002>,
     .fightinfo = records<struck(2)>},
    {.index = 46,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<9>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<5201>,
     .fightinfo = records<struck(38)>},
    {.index = 47,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<10>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<5201>,
     .fightinfo = records<struck(38)>},
    {.index = 48,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<11>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<6001>,
     .fightinfo = records<struck(38)>},
    {.index = 49,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<12>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<6001>,
     .fightinfo = records<struck(38)>},
    // The spirit fox is called to the role's own place.
    {.index = 50,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<13>,
     .fightatk = list<3>,
     .fighthurt = list<3>,
     .fightskill = list<70001>,
     .fightinfo = records<struck(3)>},
    {.index = 51,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<14>,
     .fightatk = list<3>,
     .fighthurt = list<3>,
     .fightskill = list<70001>,
     .fightinfo = records<struck(3)>},
    {.index = 52,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<15>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<8001>,
     .fightinfo = records<struck(36), struck(37), struck(38)>},
    {.index = 53,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<16>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<8001>,
     .fightinfo = records<struck(36), struck(37), struck(38)>},
    {.index = 54,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightatk = list<7>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = kFlamesOnTheLord},
    {.index = 55,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kFightTalk,
     .statuinfo = said<38, "#coral可恶……#white本尊还会回来的！#151">},
    {.index = 56,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kStatus,
     .statuinfo = records<worn(38, kFrozen), worn(37, kArmourBroken), worn(3, kWarSpirit)>},
    // Bout 6.
    {.index = 57,
     .test = 2,
     .bout = 6,
     .fightstate = Conf::kTalk,
     .talkbody = list<20301>,
     .talkname = "九幽魔尊",
     .talkinfo = "<26|00>今日暂且饶你们一命，来日定要#coral血洗人间#white！",
     .talkshowindex = kDemons},
    {.index = 58,
     .test = 2,
     .bout = 6,
     .fightstate = Conf::kTalk,
     .talkbody = list<0>,
     .talkinfo = "<26|00>只见<26|05>九幽魔尊<26|00>化作一道黑烟，遁回了魔域深处……"},
    {.index = 59,
     .test = 2,
     .bout = 6,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>魔尊已退，九幽魔域总算暂得安宁。",
     .talkshowindex = kHeroes},
    {.index = 60,
     .test = 2,
     .bout = 6,
     .fightstate = Conf::kTalk,
     .talkbody = list<10011>,
     .talkname = "镇魔天师",
     .talkinfo = "<26|00>#yellow少侠#white，你的修行之路才刚刚开始。#151",
     .talkshowindex = kHeroes},
};

// An action row applies to `job` when it names no job, a job of 0 or less, or `job` itself;
// without a job, only to every job.
bool forJob(const Row& row, std::optional<NumberArg> job) {
  return row.fightjob.empty() || row.fightjob[0] <= 0 || (job && row.fightjob[0] == *job);
}

}  // namespace

RowSource<Row> TestfightinfoConfTable::moduleRows() { return rowsInPlace(kRows); }

void TestfightinfoConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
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

TestfightinfoConfTable::RowList TestfightinfoConfTable::getFight(
    NumberArg test, NumberArg bout, std::optional<NumberArg> job) const {
  return walk(test, bout, [job](const Row& row) {
    return row.fightstate == kFightTalk || (row.fightstate == kAction && forJob(row, job));
  });
}

TestfightinfoConfTable::RowList TestfightinfoConfTable::getStatus(NumberArg test,
                                                                  NumberArg bout) const {
  return walk(test, bout, [](const Row& row) { return row.fightstate == kStatus; });
}

}  // namespace cfg
