#include "cfgtables/config/TestfightinfoConf.hpp"

#include "cfgtables/core/Lookup.hpp"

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

// An action's outcome on one target, laying `status` (a StatusConf id; 0 lays none).
constexpr Record struck(int pos, int status = 0) {
  return {.pos = pos, .ar = 1, .drt = 3, .tag = 1, .status = status, .add = status != 0 ? 1 : 0};
}
// A status change: `status` laid on (add 1) or gone from (add 0) the fighter at `pos`.
constexpr Record laid(int pos, int status) { return {.pos = pos, .status = status, .add = 1}; }
constexpr Record worn(int pos, int status) { return {.pos = pos, .status = status, .add = 0}; }
// A line said by the fighter at `pos`.
constexpr Record said(int pos, Text line) { return {.pos = pos, .talk = line}; }

// Statuses (StatusConf) that the script lays and lifts.
constexpr int kFrozen = 10120;        // 冰封
constexpr int kArmourBroken = 10220;  // 破甲
constexpr int kStunned = 10320;       // 眩晕
constexpr int kGoldenBell = 10420;    // 金钟护体
constexpr int kSoulBind = 51050;      // 缠魂咒
constexpr int kWarSpirit = 903330;    // 天罡战意

// 缠魂咒 (skill 5105) strikes the six demons of the host and lays its curse on each.
constexpr Record kCurseLaidRecords[] = {struck(31, kSoulBind), struck(32, kSoulBind),
                                      struck(33, kSoulBind), struck(34, kSoulBind),
                                      struck(35, kSoulBind), struck(36, kSoulBind)};
constexpr List<Record> kCurseLaid = listOf<kCurseLaidRecords>;
// After three bouts the curse wears off; the warden thaws.
constexpr Record kThawAndCurseWornOffRecords[] = {worn(37, kFrozen), worn(31, kSoulBind), worn(32, kSoulBind), worn(33, kSoulBind),
     worn(34, kSoulBind), worn(35, kSoulBind), worn(36, kSoulBind)};
constexpr List<Record> kThawAndCurseWornOff = listOf<kThawAndCurseWornOffRecords>;
// 烈焰焚天 (skill 2201) on five demons.
constexpr Record kFlamesOnTheHostRecords[] = {struck(31), struck(32), struck(33), struck(34), struck(35)};
constexpr List<Record> kFlamesOnTheHost = listOf<kFlamesOnTheHostRecords>;
constexpr Record kFlamesOnTheLordRecords[] = {struck(34), struck(35), struck(36), struck(37), struck(38)};
constexpr List<Record> kFlamesOnTheLord = listOf<kFlamesOnTheLordRecords>;

// Demonstration fight 2: the Demon-quelling Master leads his companions into the demon realm.
// Bout 0 opens with talk. In bout 1 the Master curses the host and the iron guard strikes, for
// every job. In bouts 2 to 4 the demons strike back, the demon lord stuns the Master and is
// frozen in turn, and the Master lends the player's role his war spirit. In bout 5 the role
// strikes with its own job's move (one row for each of jobs 1 to 16, the two jobs of a class
// sharing the move; jobs 17 to 20 have none) and the demon lord falls back; bout 6 closes with
// talk.

// The outcome and status lists of the rows, by row index.
constexpr List<Record> kFight4[] = {kCurseLaid};
constexpr Record kFight5Records[] = {struck(33)};
constexpr List<Record> kFight5[] = {listOf<kFight5Records>};
constexpr Record kStatus6Records[] = {said(6, "#yellow缠魂咒#white已成，魔众寸步难行！#151")};
constexpr List<Record> kStatus6[] = {listOf<kStatus6Records>};
constexpr Record kStatus7Records[] = {laid(3, kGoldenBell), laid(5, kGoldenBell)};
constexpr List<Record> kStatus7[] = {listOf<kStatus7Records>};
constexpr Record kFight10Records[] = {struck(3), struck(5), struck(7)};
constexpr List<Record> kFight10[] = {listOf<kFight10Records>};
constexpr Record kFight11Records[] = {struck(4)};
constexpr List<Record> kFight11[] = {listOf<kFight11Records>};
constexpr List<Record> kFight12[] = {kFlamesOnTheHost};
constexpr Record kStatus13Records[] = {said(7, "看我#yellow烈焰焚天#white，烧尽这群妖魔！#110")};
constexpr List<Record> kStatus13[] = {listOf<kStatus13Records>};
constexpr Record kFight14Records[] = {struck(35), struck(36), struck(37, kFrozen)};
constexpr List<Record> kFight14[] = {listOf<kFight14Records>};
constexpr Record kFight15Records[] = {struck(4)};
constexpr List<Record> kFight15[] = {listOf<kFight15Records>};
constexpr Record kStatus16Records[] = {worn(3, kGoldenBell), worn(5, kGoldenBell)};
constexpr List<Record> kStatus16[] = {listOf<kStatus16Records>};
constexpr Record kFight19Records[] = {struck(2), struck(4), struck(6, kStunned)};
constexpr List<Record> kFight19[] = {listOf<kFight19Records>};
constexpr Record kStatus20Records[] = {said(38, "看我#yellow蓄力·破山#white，统统给我趴下！#110")};
constexpr List<Record> kStatus20[] = {listOf<kStatus20Records>};
constexpr Record kFight21Records[] = {struck(31)};
constexpr List<Record> kFight21[] = {listOf<kFight21Records>};
constexpr Record kFight22Records[] = {struck(32)};
constexpr List<Record> kFight22[] = {listOf<kFight22Records>};
constexpr Record kFight23Records[] = {struck(6)};
constexpr List<Record> kFight23[] = {listOf<kFight23Records>};
constexpr Record kStatus24Records[] = {said(5, "天师挺住，#yellow回春术#white来了！#160")};
constexpr List<Record> kStatus24[] = {listOf<kStatus24Records>};
constexpr List<Record> kStatus25[] = {kThawAndCurseWornOff};
constexpr Record kFight27Records[] = {struck(8)};
constexpr List<Record> kFight27[] = {listOf<kFight27Records>};
constexpr Record kFight28Records[] = {struck(2)};
constexpr List<Record> kFight28[] = {listOf<kFight28Records>};
constexpr Record kFight29Records[] = {struck(37)};
constexpr List<Record> kFight29[] = {listOf<kFight29Records>};
constexpr Record kFight30Records[] = {struck(37, kArmourBroken)};
constexpr List<Record> kFight30[] = {listOf<kFight30Records>};
constexpr Record kStatus31Records[] = {said(37, "#coral魔尊……#white属下撑不住了！#126")};
constexpr List<Record> kStatus31[] = {listOf<kStatus31Records>};
constexpr Record kFight32Records[] = {struck(36), struck(37), struck(38, kFrozen)};
constexpr List<Record> kFight32[] = {listOf<kFight32Records>};
constexpr Record kStatus33Records[] = {said(2, "#yellow寒冰陷阱#white困住魔尊了，趁现在！")};
constexpr List<Record> kStatus33[] = {listOf<kStatus33Records>};
constexpr Record kStatus34Records[] = {worn(6, kStunned), laid(3, kWarSpirit)};
constexpr List<Record> kStatus34[] = {listOf<kStatus34Records>};
constexpr List<Record> kFight37[] = {kCurseLaid};
constexpr Record kFight38Records[] = {struck(38)};
constexpr List<Record> kFight38[] = {listOf<kFight38Records>};
constexpr Record kFight39Records[] = {struck(38)};
constexpr List<Record> kFight39[] = {listOf<kFight39Records>};
constexpr List<Record> kFight40[] = {kFlamesOnTheLord};
constexpr List<Record> kFight41[] = {kFlamesOnTheLord};
constexpr Record kFight42Records[] = {struck(36), struck(37), struck(38)};
constexpr List<Record> kFight42[] = {listOf<kFight42Records>};
constexpr Record kFight43Records[] = {struck(36), struck(37), struck(38)};
constexpr List<Record> kFight43[] = {listOf<kFight43Records>};
constexpr Record kFight44Records[] = {struck(2)};
constexpr List<Record> kFight44[] = {listOf<kFight44Records>};
constexpr Record kFight45Records[] = {struck(2)};
constexpr List<Record> kFight45[] = {listOf<kFight45Records>};
constexpr Record kFight46Records[] = {struck(38)};
constexpr List<Record> kFight46[] = {listOf<kFight46Records>};
constexpr Record kFight47Records[] = {struck(38)};
constexpr List<Record> kFight47[] = {listOf<kFight47Records>};
constexpr Record kFight48Records[] = {struck(38)};
constexpr List<Record> kFight48[] = {listOf<kFight48Records>};
constexpr Record kFight49Records[] = {struck(38)};
constexpr List<Record> kFight49[] = {listOf<kFight49Records>};
constexpr Record kFight50Records[] = {struck(3)};
constexpr List<Record> kFight50[] = {listOf<kFight50Records>};
constexpr Record kFight51Records[] = {struck(3)};
constexpr List<Record> kFight51[] = {listOf<kFight51Records>};
constexpr Record kFight52Records[] = {struck(36), struck(37), struck(38)};
constexpr List<Record> kFight52[] = {listOf<kFight52Records>};
constexpr Record kFight53Records[] = {struck(36), struck(37), struck(38)};
constexpr List<Record> kFight53[] = {listOf<kFight53Records>};
constexpr List<Record> kFight54[] = {kFlamesOnTheLord};
constexpr Record kStatus55Records[] = {said(38, "#coral可恶……#white本尊还会回来的！#151")};
constexpr List<Record> kStatus55[] = {listOf<kStatus55Records>};
constexpr Record kStatus56Records[] = {worn(38, kFrozen), worn(37, kArmourBroken), worn(3, kWarSpirit)};
constexpr List<Record> kStatus56[] = {listOf<kStatus56Records>};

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
     .fightinfo = listOf<kFight4>},
    {.index = 5,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kAction,
     .fightjob = list<0>,
     .fightatk = list<4>,
     .fighthurt = list<33>,
     .fightskill = list<1001>,
     .fightinfo = listOf<kFight5>},
    {.index = 6,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus6>},
    {.index = 7,
     .test = 2,
     .bout = 1,
     .fightstate = Conf::kStatus,
     .statuinfo = listOf<kStatus7>},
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
     .fightinfo = listOf<kFight10>},
    {.index = 11,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<33>,
     .fighthurt = list<4>,
     .fightskill = list<100>,
     .fightinfo = listOf<kFight11>},
    {.index = 12,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<7>,
     .fighthurt = list<31, 32, 33, 34, 35>,
     .fightskill = list<2201>,
     .fightinfo = listOf<kFight12>},
    {.index = 13,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus13>},
    {.index = 14,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<2>,
     .fighthurt = list<35, 36, 37>,
     .fightskill = list<3001>,
     .fightinfo = listOf<kFight14>},
    {.index = 15,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kAction,
     .fightatk = list<5>,
     .fighthurt = list<4>,
     .fightskill = list<4002>,
     .fightinfo = listOf<kFight15>},
    {.index = 16,
     .test = 2,
     .bout = 2,
     .fightstate = Conf::kStatus,
     .statuinfo = listOf<kStatus16>},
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
     .fightinfo = listOf<kFight19>},
    {.index = 20,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus20>},
    {.index = 21,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<8>,
     .fighthurt = list<31>,
     .fightskill = list<6001>,
     .fightinfo = listOf<kFight21>},
    {.index = 22,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<4>,
     .fighthurt = list<32>,
     .fightskill = list<1001>,
     .fightinfo = listOf<kFight22>},
    {.index = 23,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kAction,
     .fightatk = list<5>,
     .fighthurt = list<6>,
     .fightskill = list<4002>,
     .fightinfo = listOf<kFight23>},
    {.index = 24,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus24>},
    {.index = 25,
     .test = 2,
     .bout = 3,
     .fightstate = Conf::kStatus,
     .statuinfo = listOf<kStatus25>},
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
     .fightinfo = listOf<kFight27>},
    {.index = 28,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<34>,
     .fighthurt = list<2>,
     .fightskill = list<100>,
     .fightinfo = listOf<kFight28>},
    {.index = 29,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<8>,
     .fighthurt = list<37>,
     .fightskill = list<6001>,
     .fightinfo = listOf<kFight29>},
    {.index = 30,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<4>,
     .fighthurt = list<37>,
     .fightskill = list<1001>,
     .fightinfo = listOf<kFight30>},
    {.index = 31,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus31>},
    {.index = 32,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kAction,
     .fightatk = list<2>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = listOf<kFight32>},
    {.index = 33,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus33>},
    {.index = 34,
     .test = 2,
     .bout = 4,
     .fightstate = Conf::kStatus,
     .statuinfo = listOf<kStatus34>},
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
     .fightinfo = listOf<kFight37>},
    // The player's role, by its job.
    {.index = 38,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<1>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<1001>,
     .fightinfo = listOf<kFight38>},
    {.index = 39,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<2>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<1001>,
     .fightinfo = listOf<kFight39>},
    {.index = 40,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<3>,
     .fightatk = list<3>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = listOf<kFight40>},
    {.index = 41,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<4>,
     .fightatk = list<3>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = listOf<kFight41>},
    {.index = 42,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<5>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = listOf<kFight42>},
    {.index = 43,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<6>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<3001>,
     .fightinfo = listOf<kFight43>},
    {.index = 44,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<7>,
     .fightatk = list<3>,
     .fighthurt = list<2>,
     .fightskill = list<4002>,
     .fightinfo = listOf<kFight44>},
    {.index = 45,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<8>,
     .fightatk = list<3>,
     .fighthurt = list<2>,
     .fightskill = list<4002>,
     .fightinfo = listOf<kFight45>},
    {.index = 46,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<9>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<5201>,
     .fightinfo = listOf<kFight46>},
    {.index = 47,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<10>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<5201>,
     .fightinfo = listOf<kFight47>},
    {.index = 48,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<11>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<6001>,
     .fightinfo = listOf<kFight48>},
    {.index = 49,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<12>,
     .fightatk = list<3>,
     .fighthurt = list<38>,
     .fightskill = list<6001>,
     .fightinfo = listOf<kFight49>},
    // The spirit fox is called to the role's own place.
    {.index = 50,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<13>,
     .fightatk = list<3>,
     .fighthurt = list<3>,
     .fightskill = list<70001>,
     .fightinfo = listOf<kFight50>},
    {.index = 51,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<14>,
     .fightatk = list<3>,
     .fighthurt = list<3>,
     .fightskill = list<70001>,
     .fightinfo = listOf<kFight51>},
    {.index = 52,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<15>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<8001>,
     .fightinfo = listOf<kFight52>},
    {.index = 53,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightjob = list<16>,
     .fightatk = list<3>,
     .fighthurt = list<36, 37, 38>,
     .fightskill = list<8001>,
     .fightinfo = listOf<kFight53>},
    {.index = 54,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kAction,
     .fightatk = list<7>,
     .fighthurt = list<34, 35, 36, 37, 38>,
     .fightskill = list<2201>,
     .fightinfo = listOf<kFight54>},
    {.index = 55,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kFightTalk,
     .statuinfo = listOf<kStatus55>},
    {.index = 56,
     .test = 2,
     .bout = 5,
     .fightstate = Conf::kStatus,
     .statuinfo = listOf<kStatus56>},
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
