/*
 * Publishes the thank-you lines by index, then counts them for the random draw, so the build has
 * to run before a draw.
 */
#include "cfgtables/config/HongBaoMsgConf.hpp"

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/ListPositions.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

HongBaoMsgConfTable HongBaoMsgConf;

namespace {

using Row = HongBaoMsgRow;

constexpr Row kRows[] = {
    {.index = 1, .msg = "多谢老板的红包，祝你财源广进！"},
    {.index = 2, .msg = "红包到手心欢喜，谢谢大老板！"},
    {.index = 3, .msg = "手气真好抢到红包，多谢多谢！"},
    {.index = 4, .msg = "谢谢老板赏红包，今天运气爆棚！"},
    {.index = 5, .msg = "感谢帮主慷慨解囊，大家乐开花！"},
    {.index = 6, .msg = "红包虽小情意重，多谢你的心意！"},
    {.index = 7, .msg = "收到红包啦，祝老板万事如意！"},
    {.index = 8, .msg = "老板真大气，红包拿到手软了！"},
    {.index = 9, .msg = "抢到一个大红包，谢谢老板恩赐！"},
    {.index = 10, .msg = "谢谢红包，祝你天天好运连连！"},
};

}  // namespace

RowSource<Row> HongBaoMsgConfTable::moduleRows() { return rowsInPlace(kRows); }

void HongBaoMsgConfTable::build(const RowSource<Row>& source) {
  // Reset first, so a source that throws doesn't leave the count of an earlier build behind.
  length_ = 0;
  publishFrom(source, &Row::index);
  // Counted only now, when the new rows are in data_. Indexes 1, 2 and 4 would give 2, which keeps
  // row 4 out of the draw.
  length_ = listLength(data_);
}

const Row* HongBaoMsgConfTable::getRandom() const {
  // length_ is 0 both before a build and after an empty one, so it can't tell the two apart by
  // itself.
  requireBuilt();
  if (length_ == 0) return nullptr;
  return findRow(data_, Func::mathRandom(1, static_cast<std::int64_t>(length_)));
}

}  // namespace cfg
