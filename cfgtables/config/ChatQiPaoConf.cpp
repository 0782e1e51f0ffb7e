/*
 * Supplies the 20 built-in chat bubble styles and turns a row source into two views of the same
 * rows. The build collects the address of each row while the rows are published by id, then hands
 * those addresses to dataTb_, the view by index. The search by kind and job walks dataTb_ from
 * position 1, so the index numbers decide which style wins. The build has to finish before a
 * lookup, since the readers call requireBuilt first.
 */
#include "cfgtables/config/ChatQiPaoConf.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

// Starts without rows; the styles arrive when build runs, which the module list in
// ConfigModules.cpp does during the load.
ChatQiPaoConfTable ChatQiPaoConf;

namespace {

using Row = ChatQiPaoConfTable::Row;

// Placements shared by most styles, and their mirrored forms (the second number negated).
constexpr List<int> kHead = list<0, -20, -17>;
// Nothing derives a mirrored form from its plain one, so a change to kHead has to be repeated here
// by hand: the second number goes from -20 to 20, and the third stays -17.
constexpr List<int> kHeadFlip = list<0, 20, -17>;
// The usual tail placement: styles 2, 4 to 9 and 11 to 20 share it, so an edit here moves the tail
// of all of them.
constexpr List<int> kTail = list<0, 10, 13>;
constexpr List<int> kTailFlip = list<0, -10, 13>;
// Used in place of kTail by styles 3 and 10, with its own mirrored form.
constexpr List<int> kLongTail = list<0, 22, 21>;
constexpr List<int> kLongTailFlip = list<0, -22, 21>;

// Of the module's rows only style 7 has a top part; the others leave shangPos and shangFlipPos
// empty.
constexpr List<int> kTop = list<0, 4, 26>;
constexpr List<int> kTopFlip = list<0, -4, 26>;
// Of the module's rows only style 9 has a bottom part, placed by this list and its mirrored form.
constexpr List<int> kBottom = list<0, -6, -25>;
constexpr List<int> kBottomFlip = list<0, 6, -25>;

// Red 15, green 60, blue 140, fully opaque; styles 1, 2, 4 and 5 share it.
constexpr Text kBlue = "0x0F3C8CFF";
constexpr Text kJobOnly = "本职业专用";
// The level 69 stands here as display text alone. No row field holds it and no lookup below
// compares a level, so editing the number changes what players read, not who may use a style.
constexpr Text kJobLock = "角色达到69级后，本职业玩家即可使用该聊天气泡";

// Styles 1 to 10 serve every job; 11 to 20 (kind 20) each serve one job class.
constexpr Row kRows[] = {
    {.index = 1, .id = 1, .name = "通用", .sort = 1, .sType = 1, .color = kBlue, .bgName = "1"},
    {.index = 2,
     .id = 2,
     .name = "特权",
     .sort = 2,
     .sType = 2,
     .color = kBlue,
     .bgName = "2",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .tsTimeDesc = "年月卡专用",
     .tsLockDesc = "成为月卡年卡用户则可使用该聊天气泡"},
    {.index = 3,
     .id = 3,
     .name = "冠军气泡",
     .sort = 100,
     .sType = 3,
     .color = "0xED8221FF",
     .bgName = "8",
     .touPos = kHead,
     .weiPos = kLongTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kLongTailFlip,
     .unlockid = list<21000, 21001, 21002, 21003, 21004, 21005, 21006, 21007, 21008>,
     .tsTimeDesc = "跨服冠军专用",
     .tsLockDesc = "成为跨服竞技冠军的玩家才可使用该聊天气泡"},
    {.index = 4,
     .id = 4,
     .name = "水水气泡",
     .sort = 3,
     .sType = 10,
     .color = kBlue,
     .bgName = "3",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<20000, 20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008>},
    {.index = 5,
     .id = 5,
     .name = "暖冬气泡",
     .sort = 4,
     .sType = 11,
     .color = kBlue,
     .bgName = "4",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<20100, 20101, 20102, 20103, 20104, 20105, 20106, 20107, 20108>},
    {.index = 6,
     .id = 6,
     .name = "樱花气泡",
     .sort = 5,
     .sType = 12,
     .color = "0xB4286EFF",
     .bgName = "5",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<20200, 20201, 20202, 20203, 20204, 20205, 20206, 20207, 20208>},
    {.index = 7,
     .id = 7,
     .name = "星河气泡",
     .sort = 6,
     .sType = 13,
     .color = "0x1E2D78FF",
     .bgName = "6",
     .touPos = kHead,
     .weiPos = kTail,
     .shangPos = kTop,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .shangFlipPos = kTopFlip,
     .unlockid = list<20300, 20301, 20302, 20303, 20304, 20305, 20306, 20307, 20308>},
    {.index = 8,
     .id = 8,
     .name = "金秋气泡",
     .sort = 7,
     .sType = 14,
     .color = "0x8C4614FF",
     .bgName = "7",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<20400, 20401, 20402, 20403, 20404, 20405, 20406, 20407, 20408>},
    {.index = 9,
     .id = 9,
     .name = "新春气泡",
     .sort = 8,
     .sType = 15,
     .color = "0xC81E1EFF",
     .bgName = "9",
     .touPos = kHead,
     .weiPos = kTail,
     .xiaPos = kBottom,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .xiaFlipPos = kBottomFlip,
     .unlockid = list<20500, 20501, 20502, 20503, 20504, 20505, 20506, 20507, 20508>},
    {.index = 10,
     .id = 10,
     .name = "情缘气泡",
     .sort = 9,
     .sType = 16,
     .color = "0xD2467DFF",
     .bgName = "10",
     .touPos = kHead,
     .weiPos = kLongTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kLongTailFlip,
     .unlockid = list<21100, 21101, 21102, 21103, 21104, 21105, 21106, 21107, 21108>,
     .tsTimeDesc = "夫妻专用",
     .tsLockDesc = "与心仪之人结为夫妻后才可使用该聊天气泡"},
    {.index = 11,
     .id = 11,
     .name = "铁卫气泡",
     .sort = 10,
     .sType = 20,
     .color = "0x5A5A64FF",
     .job = 1,
     .bgName = "11",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22000, 22001, 22002, 22003, 22004, 22005, 22006, 22007, 22008>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 12,
     .id = 12,
     .name = "烈焰气泡",
     .sort = 11,
     .sType = 20,
     .color = "0xB43C14FF",
     .job = 2,
     .bgName = "12",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22100, 22101, 22102, 22103, 22104, 22105, 22106, 22107, 22108>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 13,
     .id = 13,
     .name = "猎影气泡",
     .sort = 12,
     .sType = 20,
     .color = "0x2D6E3CFF",
     .job = 3,
     .bgName = "13",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22200, 22201, 22202, 22203, 22204, 22205, 22206, 22207, 22208>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 14,
     .id = 14,
     .name = "回春气泡",
     .sort = 13,
     .sType = 20,
     .color = "0x3C8C50FF",
     .job = 4,
     .bgName = "14",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22300, 22301, 22302, 22303, 22304, 22305, 22306, 22307, 22308>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 15,
     .id = 15,
     .name = "幽符气泡",
     .sort = 14,
     .sType = 20,
     .color = "0x50287DFF",
     .job = 5,
     .bgName = "15",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22400, 22401, 22402, 22403, 22404, 22405, 22406, 22407, 22408>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 16,
     .id = 16,
     .name = "狂刃气泡",
     .sort = 15,
     .sType = 20,
     .color = "0x8C1414FF",
     .job = 6,
     .bgName = "16",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22500, 22501, 22502, 22503, 22504, 22505, 22506, 22507, 22508>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 17,
     .id = 17,
     .name = "灵召气泡",
     .sort = 16,
     .sType = 20,
     .color = "0x1E6E8CFF",
     .job = 7,
     .bgName = "17",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22600, 22601, 22602, 22603, 22604, 22605, 22606, 22607, 22608>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 18,
     .id = 18,
     .name = "蓄势气泡",
     .sort = 17,
     .sType = 20,
     .color = "0x6E5A1EFF",
     .job = 8,
     .bgName = "18",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22700, 22701, 22702, 22703, 22704, 22705, 22706, 22707, 22708>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 19,
     .id = 19,
     .name = "破军气泡",
     .sort = 18,
     .sType = 20,
     .color = "0x643214FF",
     .job = 9,
     .bgName = "19",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22800, 22801, 22802, 22803, 22804, 22805, 22806, 22807, 22808>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
    {.index = 20,
     .id = 20,
     .name = "天命气泡",
     .sort = 19,
     .sType = 20,
     .color = "0xA08C28FF",
     .job = 10,
     .bgName = "20",
     .touPos = kHead,
     .weiPos = kTail,
     .touFlipPos = kHeadFlip,
     .weiFlipPos = kTailFlip,
     .unlockid = list<22900, 22901, 22902, 22903, 22904, 22905, 22906, 22907, 22908>,
     .tsTimeDesc = kJobOnly,
     .tsLockDesc = kJobLock},
};

}  // namespace

// kRows is constexpr data at namespace scope, so it lives as long as the program and the source
// may refer to it at any time.
RowSource<Row> ChatQiPaoConfTable::moduleRows() { return rowsInPlace(kRows); }

// Fills both views from one pass over the source. If the source throws, the exception leaves
// before dataTb_ is assigned and before markBuilt, so the list by index stays empty.
void ChatQiPaoConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  // Clearing comes before the rows are read, so that a rebuild that fails half way does not leave
  // dataTb_ pointing at rows of the earlier build.
  dataTb_.clear();
  // A local list keeps the rows seen so far out of dataTb_ until the whole source has been read.
  std::vector<std::pair<std::int64_t, const Row*>> byIndex;
  // The first function gives the key in data_, the second records the row under its index. The
  // module's rows have equal id and index, but another source may differ, so the two are not
  // interchangeable. The second function stores the address of the row it is given, so that row
  // must stay where it is for as long as dataTb_ is used.
  publishRows(
      source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; },
      [&](const Row& r) { byIndex.emplace_back(r.index, &r); });
  dataTb_.assign(std::move(byIndex));
  // Comes last so that a failure while dataTb_ is being assigned cannot leave the table marked as
  // built with an incomplete list.
  markBuilt();
}

const Row* ChatQiPaoConfTable::getDataById(NumberArg id) const {
  requireBuilt();
  return findRowByNumber(data_, id);
}

// Kind 20 with job 5 gives class 3 and so style 13, the row whose job is 3; job 6 gives the same
// style. Kind 2 gives style 2 for any job, because that row has job 0.
const Row* ChatQiPaoConfTable::getDataByTypeJob(NumberArg sType, NumberArg job) const {
  requireBuilt();
  // Two consecutive job numbers share a class: 1 and 2 give 1, 19 and 20 give 10. Without the
  // rounding, job 5 would give 2.5 and match no class.
  const double jobClass = std::ceil(job / 2);
  std::int64_t position = 1;
  // The iterator and the expected position advance together, so the walk ends at the first gap:
  // with indexes 1, 2 and 4, row 4 is never looked at. Rows with an index below 1 are passed over
  // by lower_bound, and a list that starts at 2 yields nothing.
  for (auto it = dataTb_.lower_bound(position); it != dataTb_.end() && it->first == position;
       ++it, ++position) {
    const Row& row = *it->second;
    // The first match wins, so a row open to every job hides later rows of the same kind. The
    // module's rows have no such overlap: kind 20 has one row per class and each other kind has a
    // single row.
    if (row.sType == sType && (row.job == 0 || row.job == jobClass)) return &row;
  }
  // Reached for an unknown kind, and for a class without a row: kind 20 with job 21 gives class
  // 11, and with job 0 gives class 0.
  return nullptr;
}

// Returns the member itself, so a reference kept across a rebuild sees the list emptied and
// refilled, and iterators taken earlier must not be used again.
const ChatQiPaoConfTable::Map& ChatQiPaoConfTable::getDataTb() const {
  requireBuilt();
  return dataTb_;
}

}  // namespace cfg
