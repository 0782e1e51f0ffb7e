#include "cfgtables/config/HongBaoMsgConf.hpp"

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/ListPositions.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

HongBaoMsgConfTable HongBaoMsgConf;

namespace {

using Row = HongBaoMsgRow;

constexpr Row kRows[] = {
    {1, "多谢老板的红包，祝你财源广进！"}, {2, "红包到手心欢喜，谢谢大老板！"},
    {3, "手气真好抢到红包，多谢多谢！"},   {4, "谢谢老板赏红包，今天运气爆棚！"},
    {5, "感谢帮主慷慨解囊，大家乐开花！"}, {6, "红包虽小情意重，多谢你的心意！"},
    {7, "收到红包啦，祝老板万事如意！"},   {8, "老板真大气，红包拿到手软了！"},
    {9, "抢到一个大红包，谢谢老板恩赐！"}, {10, "谢谢红包，祝你天天好运连连！"},
};

}  // namespace

RowSource<Row> HongBaoMsgConfTable::moduleRows() { return rowsInPlace(kRows); }

void HongBaoMsgConfTable::build(const RowSource<Row>& source) {
  length_ = 0;
  publishFrom(source, &Row::index);
  length_ = listLength(data_);
}

const Row* HongBaoMsgConfTable::getRandom() const {
  requireBuilt();
  if (length_ == 0) return nullptr;
  return findRow(data_, Func::mathRandom(1, static_cast<std::int64_t>(length_)));
}

}  // namespace cfg
