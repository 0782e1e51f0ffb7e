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
    {1, "蘑菇精灵", list<61000>, list<61000>, list<33562>, list<6, 50>,
     texts<"激活后永久增加人物生命值+50，无论是否穿戴该时装均可生效">},
    {2, "足球精灵", list<61001>, list<61002>, list<33563>, list<13, 10>,
     texts<"激活后永久增加人物灵巧度+10，无论是否穿戴该时装均可生效">},
    {3, "兔子精灵", list<61002>, list<61004>, list<33713>, list<19, 20>,
     texts<"激活后永久增加人物封印抗性+2%，无论是否穿戴该时装均可生效">},
    {4, "驯鹿精灵", list<61003>, list<61006>, list<33816>, list<21, 30>,
     texts<"激活后永久增加人物重击减免+3%，无论是否穿戴该时装均可生效">},
    {5, "小年兽", list<61004>, list<61008>, list<33846>, list<17, 30>,
     texts<"激活后永久增加人物重击抵抗+3%，无论是否穿戴该时装均可生效">},
};
// clang-format on

}  // namespace

RowSource<Row> JingLingShiZhuangConfTable::moduleRows() { return rowsInPlace(kRows); }

void JingLingShiZhuangConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::id);
}

}  // namespace cfg
