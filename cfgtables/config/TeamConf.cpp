/*
 * Lists the targets a team can form for and answers two questions: which folders a character level
 * is offered, and which row has a given kind and sub-kind. The compiler joins a hand-written list
 * and a grid of boss kinds by star grades into one constant array; `moduleRows` hands it to
 * `build`, which keeps pointers to the rows in `data_`. Both queries scan `data_` from the front,
 * so list order decides the folder order, the folder names and which of two equal rows is found.
 * `build` has to complete before either query is called.
 */
#include "cfgtables/config/TeamConf.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace cfg {

// Constructed without rows: `data_` stays empty until `build` has run to its end.
TeamConfTable TeamConf;

namespace {

using Row = TeamConfRow;

// Rows 1 to 85 of the list; the star-graded boss challenges (kinds 101 to 110 and 201 to 210)
// follow them, made by the compiler from the tables below. The story quest of level 130 stands
// among the cross-server rows, and the festival rows are spread among the other kinds: folders
// come out in the order of each kind's first row.
// clang-format off
constexpr Row kListedRows[] = {
    {.index = 1, .mtype = 10000, .name = "无", .subType = 10000, .subName = "无",
     .minLevel = 1, .maxLevel = 139, .timeStr = "全天"},
    {.index = 2, .mtype = 1, .name = "剧情任务", .subType = 1, .subName = "20级剧情",
     .minLevel = 20, .maxLevel = 139, .timeStr = "全天"},
    {.index = 3, .mtype = 1, .name = "剧情任务", .subType = 2, .subName = "30级剧情",
     .minLevel = 30, .maxLevel = 139, .timeStr = "全天"},
    {.index = 4, .mtype = 1, .name = "剧情任务", .subType = 3, .subName = "40级剧情",
     .minLevel = 40, .maxLevel = 139, .timeStr = "全天"},
    {.index = 5, .mtype = 1, .name = "剧情任务", .subType = 4, .subName = "50级剧情",
     .minLevel = 50, .maxLevel = 139, .timeStr = "全天"},
    {.index = 6, .mtype = 1, .name = "剧情任务", .subType = 5, .subName = "60级剧情",
     .minLevel = 60, .maxLevel = 139, .timeStr = "全天"},
    {.index = 7, .mtype = 1, .name = "剧情任务", .subType = 6, .subName = "70级剧情",
     .minLevel = 70, .maxLevel = 139, .timeStr = "全天"},
    {.index = 8, .mtype = 1, .name = "剧情任务", .subType = 7, .subName = "80级剧情",
     .minLevel = 80, .maxLevel = 139, .timeStr = "全天"},
    {.index = 9, .mtype = 1, .name = "剧情任务", .subType = 8, .subName = "90级剧情",
     .minLevel = 90, .maxLevel = 139, .timeStr = "全天"},
    {.index = 10, .mtype = 1, .name = "剧情任务", .subType = 9, .subName = "100级剧情",
     .minLevel = 100, .maxLevel = 139, .timeStr = "全天"},
    {.index = 11, .mtype = 1, .name = "剧情任务", .subType = 10, .subName = "110级剧情",
     .minLevel = 110, .maxLevel = 139, .timeStr = "全天"},
    {.index = 12, .mtype = 1, .name = "剧情任务", .subType = 11, .subName = "120级剧情",
     .minLevel = 120, .maxLevel = 139, .timeStr = "全天"},
    {.index = 13, .mtype = 2, .name = "天师任务", .subType = 1, .subName = "天师任务",
     .minLevel = 24, .maxLevel = 139, .timeStr = "全天"},
    {.index = 14, .mtype = 3, .name = "梦回副本", .subType = 1, .subName = "梦回景阳冈-普通",
     .minLevel = 35, .maxLevel = 139, .timeStr = "全天"},
    {.index = 15, .mtype = 3, .name = "梦回副本", .subType = 2, .subName = "梦回景阳冈-困难",
     .minLevel = 35, .maxLevel = 139, .timeStr = "全天"},
    {.index = 16, .mtype = 3, .name = "梦回副本", .subType = 3, .subName = "梦回黄泥岗-普通",
     .minLevel = 65, .maxLevel = 139, .timeStr = "全天"},
    {.index = 17, .mtype = 3, .name = "梦回副本", .subType = 4, .subName = "梦回黄泥岗-困难",
     .minLevel = 65, .maxLevel = 139, .timeStr = "全天"},
    {.index = 18, .mtype = 3, .name = "梦回副本", .subType = 5, .subName = "梦回清河县-普通",
     .minLevel = 95, .maxLevel = 139, .timeStr = "全天"},
    {.index = 19, .mtype = 3, .name = "梦回副本", .subType = 6, .subName = "梦回清河县-困难",
     .minLevel = 95, .maxLevel = 139, .timeStr = "全天"},
    {.index = 20, .mtype = 4, .name = "星将下凡", .subType = 1, .subName = "黄泥岗星将",
     .minLevel = 45, .maxLevel = 139, .timeStr = "全天"},
    {.index = 21, .mtype = 4, .name = "星将下凡", .subType = 2, .subName = "景阳冈星将",
     .minLevel = 55, .maxLevel = 139, .timeStr = "全天"},
    {.index = 22, .mtype = 4, .name = "星将下凡", .subType = 3, .subName = "虎头峰星将",
     .minLevel = 75, .maxLevel = 139, .timeStr = "全天"},
    {.index = 23, .mtype = 7, .name = "糖果幽径", .subType = 1, .subName = "糖果幽径",
     .minLevel = 30, .maxLevel = 139, .timeStr = "全天"},
    {.index = 24, .mtype = 5, .actId = 2004, .name = "限时活动", .subType = 1,
     .subName = "英雄大会", .minLevel = 50, .maxLevel = 139, .timeStr = "周二、四、七19:00-20:00"},
    {.index = 25, .mtype = 5, .actId = 2006, .name = "限时活动", .subType = 2,
     .subName = "武林大挑战", .minLevel = 40, .maxLevel = 139, .timeStr = "周日全天"},
    {.index = 26, .mtype = 5, .actId = 2009, .name = "限时活动", .subType = 3,
     .subName = "帮派联赛", .minLevel = 20, .maxLevel = 139, .timeStr = "周二、四21:00-22:00"},
    {.index = 27, .mtype = 5, .actId = 2018, .name = "限时活动", .subType = 201,
     .subName = "荒岛降妖丙组", .minLevel = 80, .maxLevel = 89, .timeStr = "周二、四20:00-21:00"},
    {.index = 28, .mtype = 5, .actId = 2018, .name = "限时活动", .subType = 202,
     .subName = "荒岛降妖乙组", .minLevel = 90, .maxLevel = 109, .timeStr = "周二、四20:00-21:00"},
    {.index = 29, .mtype = 5, .actId = 2018, .name = "限时活动", .subType = 203,
     .subName = "荒岛降妖甲组", .minLevel = 110, .maxLevel = 129, .timeStr = "周二、四20:00-21:00"},
    {.index = 30, .mtype = 6, .name = "职业大挑战", .subType = 1, .subName = "职业大挑战1星",
     .minLevel = 35, .maxLevel = 139, .timeStr = "全天"},
    {.index = 31, .mtype = 6, .name = "职业大挑战", .subType = 2, .subName = "职业大挑战2星",
     .minLevel = 45, .maxLevel = 139, .timeStr = "全天"},
    {.index = 32, .mtype = 6, .name = "职业大挑战", .subType = 3, .subName = "职业大挑战3星",
     .minLevel = 55, .maxLevel = 139, .timeStr = "全天"},
    {.index = 33, .mtype = 8, .name = "野外挂机", .subType = 1, .subName = "野外挂机",
     .minLevel = 22, .maxLevel = 139, .timeStr = "全天"},
    {.index = 34, .mtype = 9, .name = "英雄挑战", .subType = 1, .subName = "英雄挑战",
     .minLevel = 80, .maxLevel = 139, .timeStr = "全天"},
    {.index = 35, .mtype = 11, .name = "镇魔卫道", .subType = 1, .subName = "镇魔卫道",
     .minLevel = 70, .maxLevel = 139, .timeStr = "每天8:00-23:00"},
    {.index = 36, .mtype = 12, .actId = 10001, .actType = 1, .name = "节日活动", .subType = 1,
     .subName = "国庆选拔赛", .minLevel = 45, .maxLevel = 139, .timeStr = "国庆10.1~10.8，每天8:00-23:00"},
    {.index = 37, .mtype = 12, .actId = 10005, .actType = 1, .name = "节日活动", .subType = 2,
     .subName = "圣诞扔雪球", .minLevel = 30, .maxLevel = 139, .timeStr = "圣诞12.24~12.30，全天开启"},
    {.index = 38, .mtype = 13, .name = "三百环任务", .subType = 1, .subName = "三百环任务",
     .minLevel = 45, .maxLevel = 139, .timeStr = "全天"},
    {.index = 39, .mtype = 12, .actId = 10013, .actType = 1, .name = "节日活动", .subType = 3,
     .subName = "新春试炼", .minLevel = 30, .maxLevel = 139, .timeStr = "新春期间1.25~2.9，每天8:00-20:00"},
    {.index = 40, .mtype = 14, .name = "奔跑吧好汉", .subType = 1, .subName = "奔跑吧好汉",
     .minLevel = 70, .maxLevel = 139, .timeStr = "全天"},
    {.index = 41, .mtype = 12, .actId = 10015, .actType = 1, .name = "节日活动", .subType = 4,
     .subName = "年兽大作战", .minLevel = 30, .maxLevel = 139, .timeStr = "新春期间1.25~2.9，全天开启"},
    {.index = 42, .mtype = 16, .name = "每周镇魔", .subType = 1, .subName = "每周镇魔",
     .minLevel = 70, .maxLevel = 139, .timeStr = "全天"},
    {.index = 43, .mtype = 12, .actId = 10023, .actType = 1, .name = "节日活动", .subType = 5,
     .subName = "踏青竞速", .minLevel = 30, .maxLevel = 139, .timeStr = "清明节期间4.4~4.6，每天8:00-23:00"},
    {.index = 44, .mtype = 18, .name = "地煞星蕴", .subType = 1, .subName = "地煞星蕴",
     .minLevel = 90, .maxLevel = 139, .timeStr = "全天"},
    {.index = 45, .mtype = 12, .actId = 10031, .actType = 1, .name = "节日活动", .subType = 6,
     .subName = "神兽下凡", .minLevel = 30, .maxLevel = 139, .timeStr = "4.11-4.24，每天11:00-23:00"},
    {.index = 46, .mtype = 19, .name = "天罡秘藏", .subType = 1, .subName = "天罡秘藏",
     .minLevel = 90, .maxLevel = 139, .timeStr = "全天"},
    {.index = 47, .mtype = 12, .actId = 10035, .actType = 1, .name = "节日活动", .subType = 7,
     .subName = "淘气宝贝", .minLevel = 40, .maxLevel = 139, .timeStr = "5.30-6.1，每天11:00-23:00"},
    {.index = 48, .mtype = 60, .name = "星神塔", .subType = 1, .subName = "星神塔",
     .minLevel = 80, .maxLevel = 139, .timeStr = "每天10:00-22:00"},
    {.index = 49, .mtype = 12, .actId = 10039, .actType = 1, .name = "节日活动", .subType = 8,
     .subName = "奥林匹克日", .minLevel = 40, .maxLevel = 139, .timeStr = "6.21-6.23，全天"},
    {.index = 50, .mtype = 17, .name = "飞越冒险岛", .subType = 1, .subName = "飞越冒险岛",
     .minLevel = 80, .maxLevel = 139, .timeStr = "全天"},
    {.index = 51, .mtype = 12, .actId = 10041, .actType = 1, .name = "节日活动", .subType = 9,
     .subName = "武松返乡记", .minLevel = 30, .maxLevel = 139, .timeStr = "7.1-7.31，全天"},
    {.index = 52, .mtype = 66, .name = "无限挑战", .subType = 1, .subName = "无限挑战",
     .minLevel = 90, .maxLevel = 139, .timeStr = "全天"},
    {.index = 53, .mtype = 12, .actId = 10050, .actType = 1, .name = "节日活动", .subType = 10,
     .subName = "星神下凡", .minLevel = 45, .maxLevel = 139, .timeStr = "8.10-8.31，全天"},
    {.index = 54, .mtype = 85, .name = "除魔", .subType = 1, .subName = "除魔（简单）",
     .minLevel = 69, .maxLevel = 139, .timeStr = "全天"},
    {.index = 55, .mtype = 85, .name = "除魔", .subType = 2, .subName = "除魔（中等）",
     .minLevel = 89, .maxLevel = 139, .timeStr = "全天"},
    {.index = 56, .mtype = 85, .name = "除魔", .subType = 3, .subName = "除魔（困难）",
     .minLevel = 109, .maxLevel = 139, .timeStr = "全天"},
    {.index = 57, .mtype = 5, .actId = 2019, .name = "跨服3V3(60级)", .subType = 106,
     .subName = "跨服3V3", .minLevel = 60, .maxLevel = 69, .timeStr = "全天"},
    {.index = 58, .mtype = 5, .actId = 2019, .name = "跨服3V3(70级)", .subType = 107,
     .subName = "跨服3V3", .minLevel = 70, .maxLevel = 79, .timeStr = "全天"},
    {.index = 59, .mtype = 5, .actId = 2019, .name = "跨服3V3(80级)", .subType = 108,
     .subName = "跨服3V3", .minLevel = 80, .maxLevel = 89, .timeStr = "全天"},
    {.index = 60, .mtype = 5, .actId = 2019, .name = "跨服3V3(90级)", .subType = 109,
     .subName = "跨服3V3", .minLevel = 90, .maxLevel = 99, .timeStr = "全天"},
    {.index = 61, .mtype = 5, .actId = 2019, .name = "跨服3V3(100级)", .subType = 110,
     .subName = "跨服3V3", .minLevel = 100, .maxLevel = 109, .timeStr = "全天"},
    {.index = 62, .mtype = 5, .actId = 2019, .name = "跨服3V3(110级)", .subType = 111,
     .subName = "跨服3V3", .minLevel = 110, .maxLevel = 119, .timeStr = "全天"},
    {.index = 63, .mtype = 5, .actId = 2019, .name = "跨服3V3(120级)", .subType = 112,
     .subName = "跨服3V3", .minLevel = 120, .maxLevel = 129, .timeStr = "全天"},
    {.index = 64, .mtype = 5, .actId = 2019, .name = "跨服3V3(130级)", .subType = 113,
     .subName = "跨服3V3", .minLevel = 130, .maxLevel = 139, .timeStr = "全天"},
    {.index = 65, .mtype = 12, .actId = 10048, .actType = 1, .name = "节日活动", .subType = 11,
     .subName = "国风之旅", .minLevel = 30, .maxLevel = 139, .timeStr = "8.6-8.31，全天"},
    {.index = 66, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 400,
     .subName = "跨服5V5", .minLevel = 60, .maxLevel = 69, .timeStr = "全天"},
    {.index = 67, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 401,
     .subName = "跨服5V5", .minLevel = 70, .maxLevel = 89, .timeStr = "全天"},
    {.index = 68, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 402,
     .subName = "跨服5V5", .minLevel = 90, .maxLevel = 109, .timeStr = "全天"},
    {.index = 69, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 403,
     .subName = "跨服5V5", .minLevel = 110, .maxLevel = 129, .timeStr = "全天"},
    {.index = 70, .mtype = 12, .actId = 10055, .actType = 1, .name = "节日活动", .subType = 12,
     .subName = "女神试炼", .minLevel = 60, .maxLevel = 139, .timeStr = "3.8-3.11，全天"},
    {.index = 71, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 500,
     .subName = "跨服5V5", .minLevel = 60, .maxLevel = 69, .timeStr = "全天"},
    {.index = 72, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 501,
     .subName = "跨服5V5", .minLevel = 70, .maxLevel = 89, .timeStr = "全天"},
    {.index = 73, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 502,
     .subName = "跨服5V5", .minLevel = 90, .maxLevel = 109, .timeStr = "全天"},
    {.index = 74, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 503,
     .subName = "跨服5V5", .minLevel = 110, .maxLevel = 129, .timeStr = "全天"},
    {.index = 75, .mtype = 1, .name = "剧情任务", .subType = 12, .subName = "130级剧情",
     .minLevel = 130, .maxLevel = 139, .timeStr = "全天"},
    {.index = 76, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 404,
     .subName = "跨服5V5", .minLevel = 130, .maxLevel = 139, .timeStr = "全天"},
    {.index = 77, .mtype = 5, .actId = 2021, .name = "跨服5V5", .subType = 504,
     .subName = "跨服5V5", .minLevel = 130, .maxLevel = 139, .timeStr = "全天"},
    {.index = 78, .mtype = 5, .actId = 2018, .name = "限时活动", .subType = 204,
     .subName = "荒岛降妖新组", .minLevel = 130, .maxLevel = 139, .timeStr = "周二、四20:00-21:00"},
    {.index = 79, .mtype = 12, .actId = 10060, .actType = 1, .name = "节日活动", .subType = 13,
     .subName = "感恩节", .minLevel = 60, .maxLevel = 139, .timeStr = "11.21-11.23，每天11:00-23:00"},
    {.index = 80, .mtype = 87, .actId = 1052, .name = "征讨剑魔", .subType = 1,
     .subName = "征讨剑魔", .minLevel = 130, .maxLevel = 139, .timeStr = "全天"},
    {.index = 81, .mtype = 12, .actId = 10031, .actType = 1, .name = "节日活动", .subType = 14,
     .subName = "世界杯狂欢", .minLevel = 60, .maxLevel = 139, .timeStr = "全天"},
    {.index = 87, .mtype = 89, .actId = 2031, .name = "魔兵来袭", .subType = 1,
     .subName = "魔兵来袭", .minLevel = 80, .maxLevel = 139, .timeStr = "每天8点到23点"},
    {.index = 88, .mtype = 12, .actId = 1442, .actType = 1, .name = "节日活动", .subType = 15,
     .subName = "嫦娥下凡", .minLevel = 30, .maxLevel = 139, .timeStr = "9.18-9.24，每天19:00-22:00"},
    {.index = 89, .mtype = 91, .actId = 10162, .actType = 1, .name = "新春年兽", .subType = 1,
     .subName = "小年兽", .minLevel = 1, .maxLevel = 139, .timeStr = "全天"},
    {.index = 90, .mtype = 91, .actId = 10163, .actType = 1, .name = "新春年兽", .subType = 2,
     .subName = "大年兽", .minLevel = 1, .maxLevel = 139, .timeStr = "每天8点到24点"},
};
// clang-format on

// The boss challenges: ten kinds of ten star grades each, at two levels of difficulty, in list
// order after kListedRows; their indexes run on from kFirstBossIndex.
struct BossKind {
  // Has to differ from every other kind here and in kListedRows, since rows that share an mtype
  // fall into one folder.
  int mtype;
  // Goes into each of the kind's ten rows, and so becomes the folder's name; the star grade is the
  // sub-target's name.
  Text name;
  // One lower bound serves all ten grades. Level 74 is offered no boss, 75 to 129 the kinds 101 to
  // 110, and 130 to 139 all twenty.
  int minLevel;
};
// The order counts: each kind takes the next ten indexes, and folders appear in this order. A kind
// inserted in the middle would shift the indexes of all kinds after it by ten.
constexpr BossKind kBossKinds[] = {
    {101, "初级·堕落仙王", 75},  {102, "初级·骸骨刀王", 75},  {103, "初级·远古魔灵", 75},
    {104, "初级·迷幻精灵", 75},  {105, "初级·千年狐妖", 75},  {106, "初级·红莲孽火", 75},
    {107, "初级·魔能使者", 75},  {108, "初级·暗影术士", 75},  {109, "初级·堕落射手", 75},
    {110, "初级·一击必杀", 75},  {201, "高级·堕落仙王", 130}, {202, "高级·骸骨刀王", 130},
    {203, "高级·远古魔灵", 130}, {204, "高级·迷幻精灵", 130}, {205, "高级·千年狐妖", 130},
    {206, "高级·红莲孽火", 130}, {207, "高级·魔能使者", 130}, {208, "高级·暗影术士", 130},
    {209, "高级·堕落射手", 130}, {210, "高级·一击必杀", 130},
};
// Entry n - 1 names grade n, and the length of this array is the number of grades every kind gets.
// One more entry would add twenty rows, one for each kind.
constexpr Text kStars[] = {"1星", "2星", "3星", "4星", "5星", "6星", "7星", "8星", "9星", "10星"};
// One past the highest index in kListedRows, which is 90, so that the indexes keep ascending
// across the join without a repeat.
constexpr int kFirstBossIndex = 91;
// Stored as actId in all 200 boss rows. Neither query looks at it; it is there for callers that
// read the row.
constexpr int kBossActivity = 1056;

// The 285 rows in list order: the listed rows, then every boss kind's star grades.
constexpr auto kRows = [] {
  // The size comes from the tables themselves, 85 + 20 * 10 = 285, so a new row, kind or grade
  // makes room for itself.
  std::array<Row, std::size(kListedRows) + std::size(kBossKinds) * std::size(kStars)> rows{};
  // Place in the array, counted apart from `index` because the two differ: the listed indexes jump
  // from 81 to 87, so the first boss row stands at place 85 with index 91. An index must not be
  // used as a subscript.
  std::size_t at = 0;
  for (const Row& row : kListedRows) rows[at++] = row;
  int index = kFirstBossIndex;
  for (const BossKind& kind : kBossKinds) {
    // Counts from 1 because the star becomes the row's subType, and getAllTeamListData lists
    // nothing for a subType of 0. The cast keeps the comparison between signed numbers.
    for (int star = 1; star <= static_cast<int>(std::size(kStars)); ++star) {
      // The index rises by one per grade and is not reset between kinds: grade 3 of kind 102, the
      // second kind, gets 91 + 10 + 2 = 103.
      rows[at++] = {.index = index++,
                    .mtype = kind.mtype,
                    .actId = kBossActivity,
                    .actType = 0,
                    .name = kind.name,
                    .subType = star,
                    .subName = kStars[star - 1],
                    .minLevel = kind.minLevel,
                    .maxLevel = 139,
                    .timeStr = "全天"};
    }
  }
  return rows;
}();
// Stops compilation when the tables change in size or the last index moves: 200 boss rows from 91
// on end at 290. Whoever adds rows has to update both numbers, and the row count given in the
// header with them.
static_assert(kRows.size() == 285 && kRows.back().index == 290, "rows 1 to 81, 87 to 290");

}  // namespace

// kRows has static storage, so the row addresses that `build` keeps stay valid for the whole run;
// a local array here would leave them dangling.
RowSource<Row> TeamConfTable::moduleRows() { return rowsInPlace(kRows); }

// Fills local containers first and hands them to the members only when the source has run out, so
// a throw on the way leaves both members empty. A second call replaces the earlier rows, and row
// pointers that callers kept from before should be fetched again.
void TeamConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  // The pointers go before the store they may point into, so `data_` does not outlive its rows
  // even for a moment.
  data_.clear();
  rows_.clear();
  RowStore<Row> rows;
  std::vector<const Row*> list;
  // Keeps the address of each row in the order the source delivers them, which becomes the list
  // order of both queries. The parameter has to stay a reference: the address of a copy would
  // dangle as soon as the lambda returned.
  rows.take(source, [&](const Row& row) { list.push_back(&row); });
  // The pointers in `list` were taken before this move, so they rely on the store keeping its rows
  // at the same addresses when moved.
  rows_ = std::move(rows);
  data_ = std::move(list);
  // Comes last, so that the table counts as built only once both members are filled.
  markBuilt();
}

// Makes one pass over the rows, creating a folder at the first row of a kind that fits the level
// and adding later ones to it. Level 35 gives the kinds 10000, 1, 2, 3, 7, 5, 6, 8, 12 and 91 in
// that order, and folder 1 then holds the story quests of levels 20 and 30.
std::vector<TeamConfTable::FolderInfo> TeamConfTable::getAllTeamListData(NumberArg level) const {
  requireBuilt();
  // Kept as a double, so a fraction is not cut off: 69.5 lies between the bands 60 to 69 and 70 to
  // 79 and fits neither.
  const double lv = level;
  std::vector<FolderInfo> folders;
  for (const Row* row : data_) {
    // Written as the band test itself, so that a level that is no number lies in no band.
    if (!(row->minLevel <= lv && lv <= row->maxLevel)) continue;
    // Starts afresh for every row, because a folder added for an earlier row may have made the
    // vector move its elements.
    FolderInfo* folder = nullptr;
    for (FolderInfo& f : folders) {
      // Folders are matched by kind and not by name. At level 60 the row "跨服3V3(60级)" has mtype 5
      // like "限时活动", whose rows come earlier, so it is listed in that folder and its own name is
      // not shown.
      if (f.type == row->mtype) {
        folder = &f;
        break;
      }
    }
    // The pointer to the new element is used only for the current row, before anything else can be
    // added to `folders`.
    if (!folder) folder = &folders.emplace_back(FolderInfo{row->mtype, row->name, false, {}});
    // The module's own rows all have a subType of 1 or more, so each of their folders has at least
    // one entry; the test matters for rows from another source.
    if (row->subType != 0) folder->list.push_back({row->subName, row->mtype, row->subType});
  }
  return folders;
}

// Looks at kind and sub-kind alone, without regard to level, so it also finds rows that
// getAllTeamListData would leave out. For example, 201 and 3 give the row with index 91 + 100 + 2
// = 193.
const Row* TeamConfTable::getTeamInfo(NumberArg type, NumberArg subType) const {
  // Without this check a table that was not built would look the same as one without a match.
  requireBuilt();
  for (const Row* row : data_) {
    // The first match wins. In the module's rows each pair occurs once, so the order matters only
    // for a source that repeats a pair.
    if (row->mtype == type && row->subType == subType) return row;
  }
  return nullptr;
}

}  // namespace cfg
