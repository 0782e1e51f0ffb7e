#include "cfgtables/config/FbEnterConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

FbEnterConfTable FbEnterConf;

namespace {

using Entry = FbEnterConfTable::Entry;

constexpr List<int> kRewards = list<1000, 1>;
constexpr Text kGreyButton = "newui/fb/fb_gray.png";

// Group 1 opens its two palaces on alternate weekdays, both on Sundays; groups 2 and 3 are open
// all day, group 3 for no energy. Group 3 gives the palace names the other dungeon list.
// clang-format off
constexpr Entry kRows[] = {
    {.key = 1, .row = {.name = "龙宫", .groupType = 1, .avatarid = 1063,
                       .fbArr = list<1, 2, 3, 4, 5, 6>, .rewards = kRewards, .energy = 20,
                       .bgurl = "newui/fb/fbenterbg_2.png", .btnDisabled = kGreyButton, .level = 36,
                       .desc = "星期一、三、五、日开启"}},
    {.key = 2, .row = {.name = "仙宫", .groupType = 1, .avatarid = 1059,
                       .fbArr = list<7, 8, 9, 10, 11, 12>, .rewards = kRewards, .energy = 20,
                       .bgurl = "newui/fb/fbenterbg_1.png", .btnDisabled = kGreyButton, .level = 36,
                       .desc = "星期二、四、六、日开启"}},
    {.key = 3, .row = {.name = "万剑冢", .groupType = 2, .avatarid = 118,
                       .fbArr = list<13, 14, 15, 16, 17, 18>, .rewards = kRewards, .energy = 20,
                       .bgurl = "newui/fb/fbenterbg_3.png", .btnDisabled = kGreyButton, .level = 25,
                       .desc = "全天开启"}},
    {.key = 4, .row = {.name = "飞仙涯", .groupType = 2, .avatarid = 120,
                       .fbArr = list<19, 20, 21, 22, 23, 24>, .rewards = kRewards, .energy = 20,
                       .bgurl = "newui/fb/fbenterbg_4.png", .btnDisabled = kGreyButton, .level = 25,
                       .desc = "全天开启"}},
    {.key = 5, .row = {.name = "不死山", .groupType = 2, .avatarid = 1049,
                       .fbArr = list<25, 26, 27, 28, 29, 30>, .rewards = kRewards, .energy = 20,
                       .bgurl = "newui/fb/fbenterbg_5.png", .btnDisabled = kGreyButton, .level = 25,
                       .desc = "全天开启"}},
    {.key = 6, .row = {.name = "仙宫", .groupType = 3, .avatarid = 1055,
                       .fbArr = list<1, 2, 3, 4, 5, 6>, .rewards = kRewards, .energy = 0,
                       .bgurl = "newui/fb/fbenterbg_1.png", .btnDisabled = kGreyButton, .level = 36,
                       .desc = "全天开启"}},
    {.key = 7, .row = {.name = "龙宫", .groupType = 3, .avatarid = 1063,
                       .fbArr = list<7, 8, 9, 10, 11, 12>, .rewards = kRewards, .energy = 0,
                       .bgurl = "newui/fb/fbenterbg_2.png", .btnDisabled = kGreyButton, .level = 36,
                       .desc = "全天开启"}},
};
// clang-format on

}  // namespace

RowSource<Entry> FbEnterConfTable::moduleRows() { return rowsInPlace(kRows); }

void FbEnterConfTable::build(const RowSource<Entry>& source) {
  groupCounts_.clear();
  publishEntries(source, &Entry::key);
}

int FbEnterConfTable::getFbEnterNum(NumberArg groupType) const {
  requireBuilt();
  // No card's group is a fraction or NaN; only whole groups are counted and kept.
  const auto group = wholeKey(groupType);
  if (!group) return 0;
  for (const auto& [asked, count] : groupCounts_) {
    if (asked == *group) return count;
  }
  int count = 0;
  for (const auto& [key, row] : data_) count += row->groupType == *group;
  groupCounts_.emplace_back(*group, count);
  return count;
}

std::vector<std::int64_t> FbEnterConfTable::getFbEnterIdList(NumberArg groupType) const {
  requireBuilt();
  std::vector<std::int64_t> keys;
  for (const auto& [key, row] : data_) {
    if (row->groupType == groupType) keys.push_back(key);
  }
  return keys;
}

}  // namespace cfg
