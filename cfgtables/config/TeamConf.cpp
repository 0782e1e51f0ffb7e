#include "cfgtables/config/TeamConf.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

namespace cfg {

TeamConfTable TeamConf;

namespace {

using Row = TeamConfTable::Row;

// Fields: index, mtype, actId, actType, name, subType, subName, minLevel, maxLevel, timeStr.
// Rows 1 to 85 of the list; the star-graded boss challenges (kinds 101 to 110 and 201 to 210)
// follow them, made by the compiler from the tables below. The story quest of level 130 stands
// among the cross-server rows, and the festival rows are spread among the other kinds: folders
// come out in the order of each kind's first row.
constexpr Row kListedRows[] = {
    {1, 10000, 0, 0, "无", 10000, "无", 1, 139, "全天"},
    {2, 1, 0, 0, "剧情任务", 1, "20级剧情", 20, 139, "全天"},
    {3, 1, 0, 0, "剧情任务", 2, "30级剧情", 30, 139, "全天"},
    {4, 1, 0, 0, "剧情任务", 3, "40级剧情", 40, 139, "全天"},
    {5, 1, 0, 0, "剧情任务", 4, "50级剧情", 50, 139, "全天"},
    {6, 1, 0, 0, "剧情任务", 5, "60级剧情", 60, 139, "全天"},
    {7, 1, 0, 0, "剧情任务", 6, "70级剧情", 70, 139, "全天"},
    {8, 1, 0, 0, "剧情任务", 7, "80级剧情", 80, 139, "全天"},
    {9, 1, 0, 0, "剧情任务", 8, "90级剧情", 90, 139, "全天"},
    {10, 1, 0, 0, "剧情任务", 9, "100级剧情", 100, 139, "全天"},
    {11, 1, 0, 0, "剧情任务", 10, "110级剧情", 110, 139, "全天"},
    {12, 1, 0, 0, "剧情任务", 11, "120级剧情", 120, 139, "全天"},
    {13, 2, 0, 0, "天师任务", 1, "天师任务", 24, 139, "全天"},
    {14, 3, 0, 0, "梦回副本", 1, "梦回景阳冈-普通", 35, 139, "全天"},
    {15, 3, 0, 0, "梦回副本", 2, "梦回景阳冈-困难", 35, 139, "全天"},
    {16, 3, 0, 0, "梦回副本", 3, "梦回黄泥岗-普通", 65, 139, "全天"},
    {17, 3, 0, 0, "梦回副本", 4, "梦回黄泥岗-困难", 65, 139, "全天"},
    {18, 3, 0, 0, "梦回副本", 5, "梦回清河县-普通", 95, 139, "全天"},
    {19, 3, 0, 0, "梦回副本", 6, "梦回清河县-困难", 95, 139, "全天"},
    {20, 4, 0, 0, "星将下凡", 1, "黄泥岗星将", 45, 139, "全天"},
    {21, 4, 0, 0, "星将下凡", 2, "景阳冈星将", 55, 139, "全天"},
    {22, 4, 0, 0, "星将下凡", 3, "虎头峰星将", 75, 139, "全天"},
    {23, 7, 0, 0, "糖果幽径", 1, "糖果幽径", 30, 139, "全天"},
    {24, 5, 2004, 0, "限时活动", 1, "英雄大会", 50, 139, "周二、四、七19:00-20:00"},
    {25, 5, 2006, 0, "限时活动", 2, "武林大挑战", 40, 139, "周日全天"},
    {26, 5, 2009, 0, "限时活动", 3, "帮派联赛", 20, 139, "周二、四21:00-22:00"},
    {27, 5, 2018, 0, "限时活动", 201, "荒岛降妖丙组", 80, 89, "周二、四20:00-21:00"},
    {28, 5, 2018, 0, "限时活动", 202, "荒岛降妖乙组", 90, 109, "周二、四20:00-21:00"},
    {29, 5, 2018, 0, "限时活动", 203, "荒岛降妖甲组", 110, 129, "周二、四20:00-21:00"},
    {30, 6, 0, 0, "职业大挑战", 1, "职业大挑战1星", 35, 139, "全天"},
    {31, 6, 0, 0, "职业大挑战", 2, "职业大挑战2星", 45, 139, "全天"},
    {32, 6, 0, 0, "职业大挑战", 3, "职业大挑战3星", 55, 139, "全天"},
    {33, 8, 0, 0, "野外挂机", 1, "野外挂机", 22, 139, "全天"},
    {34, 9, 0, 0, "英雄挑战", 1, "英雄挑战", 80, 139, "全天"},
    {35, 11, 0, 0, "镇魔卫道", 1, "镇魔卫道", 70, 139, "每天8:00-23:00"},
    {36, 12, 10001, 1, "节日活动", 1, "国庆选拔赛", 45, 139, "国庆10.1~10.8，每天8:00-23:00"},
    {37, 12, 10005, 1, "节日活动", 2, "圣诞扔雪球", 30, 139, "圣诞12.24~12.30，全天开启"},
    {38, 13, 0, 0, "三百环任务", 1, "三百环任务", 45, 139, "全天"},
    {39, 12, 10013, 1, "节日活动", 3, "新春试炼", 30, 139, "新春期间1.25~2.9，每天8:00-20:00"},
    {40, 14, 0, 0, "奔跑吧好汉", 1, "奔跑吧好汉", 70, 139, "全天"},
    {41, 12, 10015, 1, "节日活动", 4, "年兽大作战", 30, 139, "新春期间1.25~2.9，全天开启"},
    {42, 16, 0, 0, "每周镇魔", 1, "每周镇魔", 70, 139, "全天"},
    {43, 12, 10023, 1, "节日活动", 5, "踏青竞速", 30, 139, "清明节期间4.4~4.6，每天8:00-23:00"},
    {44, 18, 0, 0, "地煞星蕴", 1, "地煞星蕴", 90, 139, "全天"},
    {45, 12, 10031, 1, "节日活动", 6, "神兽下凡", 30, 139, "4.11-4.24，每天11:00-23:00"},
    {46, 19, 0, 0, "天罡秘藏", 1, "天罡秘藏", 90, 139, "全天"},
    {47, 12, 10035, 1, "节日活动", 7, "淘气宝贝", 40, 139, "5.30-6.1，每天11:00-23:00"},
    {48, 60, 0, 0, "星神塔", 1, "星神塔", 80, 139, "每天10:00-22:00"},
    {49, 12, 10039, 1, "节日活动", 8, "奥林匹克日", 40, 139, "6.21-6.23，全天"},
    {50, 17, 0, 0, "飞越冒险岛", 1, "飞越冒险岛", 80, 139, "全天"},
    {51, 12, 10041, 1, "节日活动", 9, "武松返乡记", 30, 139, "7.1-7.31，全天"},
    {52, 66, 0, 0, "无限挑战", 1, "无限挑战", 90, 139, "全天"},
    {53, 12, 10050, 1, "节日活动", 10, "星神下凡", 45, 139, "8.10-8.31，全天"},
    {54, 85, 0, 0, "除魔", 1, "除魔（简单）", 69, 139, "全天"},
    {55, 85, 0, 0, "除魔", 2, "除魔（中等）", 89, 139, "全天"},
    {56, 85, 0, 0, "除魔", 3, "除魔（困难）", 109, 139, "全天"},
    {57, 5, 2019, 0, "跨服3V3(60级)", 106, "跨服3V3", 60, 69, "全天"},
    {58, 5, 2019, 0, "跨服3V3(70级)", 107, "跨服3V3", 70, 79, "全天"},
    {59, 5, 2019, 0, "跨服3V3(80级)", 108, "跨服3V3", 80, 89, "全天"},
    {60, 5, 2019, 0, "跨服3V3(90级)", 109, "跨服3V3", 90, 99, "全天"},
    {61, 5, 2019, 0, "跨服3V3(100级)", 110, "跨服3V3", 100, 109, "全天"},
    {62, 5, 2019, 0, "跨服3V3(110级)", 111, "跨服3V3", 110, 119, "全天"},
    {63, 5, 2019, 0, "跨服3V3(120级)", 112, "跨服3V3", 120, 129, "全天"},
    {64, 5, 2019, 0, "跨服3V3(130级)", 113, "跨服3V3", 130, 139, "全天"},
    {65, 12, 10048, 1, "节日活动", 11, "国风之旅", 30, 139, "8.6-8.31，全天"},
    {66, 5, 2021, 0, "跨服5V5", 400, "跨服5V5", 60, 69, "全天"},
    {67, 5, 2021, 0, "跨服5V5", 401, "跨服5V5", 70, 89, "全天"},
    {68, 5, 2021, 0, "跨服5V5", 402, "跨服5V5", 90, 109, "全天"},
    {69, 5, 2021, 0, "跨服5V5", 403, "跨服5V5", 110, 129, "全天"},
    {70, 12, 10055, 1, "节日活动", 12, "女神试炼", 60, 139, "3.8-3.11，全天"},
    {71, 5, 2021, 0, "跨服5V5", 500, "跨服5V5", 60, 69, "全天"},
    {72, 5, 2021, 0, "跨服5V5", 501, "跨服5V5", 70, 89, "全天"},
    {73, 5, 2021, 0, "跨服5V5", 502, "跨服5V5", 90, 109, "全天"},
    {74, 5, 2021, 0, "跨服5V5", 503, "跨服5V5", 110, 129, "全天"},
    {75, 1, 0, 0, "剧情任务", 12, "130级剧情", 130, 139, "全天"},
    {76, 5, 2021, 0, "跨服5V5", 404, "跨服5V5", 130, 139, "全天"},
    {77, 5, 2021, 0, "跨服5V5", 504, "跨服5V5", 130, 139, "全天"},
    {78, 5, 2018, 0, "限时活动", 204, "荒岛降妖新组", 130, 139, "周二、四20:00-21:00"},
    {79, 12, 10060, 1, "节日活动", 13, "感恩节", 60, 139, "11.21-11.23，每天11:00-23:00"},
    {80, 87, 1052, 0, "征讨剑魔", 1, "征讨剑魔", 130, 139, "全天"},
    {81, 12, 10031, 1, "节日活动", 14, "世界杯狂欢", 60, 139, "全天"},
    {87, 89, 2031, 0, "魔兵来袭", 1, "魔兵来袭", 80, 139, "每天8点到23点"},
    {88, 12, 1442, 1, "节日活动", 15, "嫦娥下凡", 30, 139, "9.18-9.24，每天19:00-22:00"},
    {89, 91, 10162, 1, "新春年兽", 1, "小年兽", 1, 139, "全天"},
    {90, 91, 10163, 1, "新春年兽", 2, "大年兽", 1, 139, "每天8点到24点"},
};

// The boss challenges: ten kinds of ten star grades each, at two levels of difficulty, in list
// order after kListedRows; their indexes run on from kFirstBossIndex.
struct BossKind {
  int mtype;
  Text name;
  int minLevel;
};
constexpr BossKind kBossKinds[] = {
    {101, "初级·堕落仙王", 75},  {102, "初级·骸骨刀王", 75},  {103, "初级·远古魔灵", 75},
    {104, "初级·迷幻精灵", 75},  {105, "初级·千年狐妖", 75},  {106, "初级·红莲孽火", 75},
    {107, "初级·魔能使者", 75},  {108, "初级·暗影术士", 75},  {109, "初级·堕落射手", 75},
    {110, "初级·一击必杀", 75},  {201, "高级·堕落仙王", 130}, {202, "高级·骸骨刀王", 130},
    {203, "高级·远古魔灵", 130}, {204, "高级·迷幻精灵", 130}, {205, "高级·千年狐妖", 130},
    {206, "高级·红莲孽火", 130}, {207, "高级·魔能使者", 130}, {208, "高级·暗影术士", 130},
    {209, "高级·堕落射手", 130}, {210, "高级·一击必杀", 130},
};
constexpr Text kStars[] = {"1星", "2星", "3星", "4星", "5星", "6星", "7星", "8星", "9星", "10星"};
constexpr int kFirstBossIndex = 91;
constexpr int kBossActivity = 1056;

// The 285 rows in list order: the listed rows, then every boss kind's star grades.
constexpr auto kRows = [] {
  std::array<Row, std::size(kListedRows) + std::size(kBossKinds) * std::size(kStars)> rows{};
  std::size_t at = 0;
  for (const Row& row : kListedRows) rows[at++] = row;
  int index = kFirstBossIndex;
  for (const BossKind& kind : kBossKinds) {
    for (int star = 1; star <= static_cast<int>(std::size(kStars)); ++star) {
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
static_assert(kRows.size() == 285 && kRows.back().index == 290, "rows 1 to 81, 87 to 290");

}  // namespace

RowSource<Row> TeamConfTable::moduleRows() { return rowsInPlace(kRows); }

void TeamConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  RowStore<Row> rows;
  std::vector<const Row*> list;
  rows.take(source, [&](const Row& row) { list.push_back(&row); });
  rows_ = std::move(rows);
  data_ = std::move(list);
  markBuilt();
}

std::vector<TeamConfTable::FolderInfo> TeamConfTable::getAllTeamListData(NumberArg level) const {
  requireBuilt();
  const double lv = level;
  std::vector<FolderInfo> folders;
  for (const Row* row : data_) {
    // Written as the band test itself, so that a level that is no number lies in no band.
    if (!(row->minLevel <= lv && lv <= row->maxLevel)) continue;
    FolderInfo* folder = nullptr;
    for (FolderInfo& f : folders) {
      if (f.type == row->mtype) {
        folder = &f;
        break;
      }
    }
    if (!folder) folder = &folders.emplace_back(FolderInfo{row->mtype, row->name, false, {}});
    if (row->subType != 0) folder->list.push_back({row->subName, row->mtype, row->subType});
  }
  return folders;
}

const Row* TeamConfTable::getTeamInfo(KeyPart type, KeyPart subType) const {
  requireBuilt();
  if (type.isText() || subType.isText()) return nullptr;  // a number never equals a text
  for (const Row* row : data_) {
    if (row->mtype == type.number() && row->subType == subType.number()) return row;
  }
  return nullptr;
}

}  // namespace cfg
