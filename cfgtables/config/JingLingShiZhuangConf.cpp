#include "cfgtables/config/JingLingShiZhuangConf.hpp"

namespace cfg {

JingLingShiZhuangConfTable JingLingShiZhuangConf;

namespace {

using Row = SpriteOutfitRow;
// A list of texts is written with view literals: a constant list cannot convert its elements.
using namespace std::string_view_literals;

// Fields: id, name, icon, body, unlockid, attr, desc. Percent attributes (19, 21, 17) are stored
// in tenths of a percent.
// clang-format off
constexpr Row kRows[] = {
    {1, "蘑菇精灵", {{61000}}, {{61000}}, {{33562}}, {{6, 50}},
     {{"激活后永久增加人物生命值+50，无论是否穿戴该时装均可生效"sv}}},
    {2, "足球精灵", {{61001}}, {{61002}}, {{33563}}, {{13, 10}},
     {{"激活后永久增加人物灵巧度+10，无论是否穿戴该时装均可生效"sv}}},
    {3, "兔子精灵", {{61002}}, {{61004}}, {{33713}}, {{19, 20}},
     {{"激活后永久增加人物封印抗性+2%，无论是否穿戴该时装均可生效"sv}}},
    {4, "驯鹿精灵", {{61003}}, {{61006}}, {{33816}}, {{21, 30}},
     {{"激活后永久增加人物重击减免+3%，无论是否穿戴该时装均可生效"sv}}},
    {5, "小年兽", {{61004}}, {{61008}}, {{33846}}, {{17, 30}},
     {{"激活后永久增加人物重击抵抗+3%，无论是否穿戴该时装均可生效"sv}}},
};
// clang-format on

}  // namespace

RowSource<Row> JingLingShiZhuangConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void JingLingShiZhuangConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::id);
}

}  // namespace cfg
