/*
 * Publishes five sprite outfits by id, each with its looks, unlocking item and one granted
 * attribute. The description spells out the attribute's amount as fixed text, so a change to attr
 * needs the same change in desc. For outfit 3 the stored 20 reads as +2%, while for outfit 1 the
 * stored 50 is a flat +50.
 */
#include "cfgtables/config/JingLingShiZhuangConf.hpp"

namespace cfg {

JingLingShiZhuangConfTable JingLingShiZhuangConf;

namespace {

using Row = SpriteOutfitRow;

// Percent attributes (19, 21, 17) are stored in tenths of a percent.
// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "蘑菇精灵", .icon = list<61000>, .body = list<61000>, .unlockid = list<33562>,
     .attr = list<6, 50>,
     .desc = texts<"激活后永久增加人物生命值+50，无论是否穿戴该时装均可生效">},
    {.id = 2, .name = "足球精灵", .icon = list<61001>, .body = list<61002>, .unlockid = list<33563>,
     .attr = list<13, 10>,
     .desc = texts<"激活后永久增加人物灵巧度+10，无论是否穿戴该时装均可生效">},
    {.id = 3, .name = "兔子精灵", .icon = list<61002>, .body = list<61004>, .unlockid = list<33713>,
     .attr = list<19, 20>,
     .desc = texts<"激活后永久增加人物封印抗性+2%，无论是否穿戴该时装均可生效">},
    {.id = 4, .name = "驯鹿精灵", .icon = list<61003>, .body = list<61006>, .unlockid = list<33816>,
     .attr = list<21, 30>,
     .desc = texts<"激活后永久增加人物重击减免+3%，无论是否穿戴该时装均可生效">},
    {.id = 5, .name = "小年兽", .icon = list<61004>, .body = list<61008>, .unlockid = list<33846>,
     .attr = list<17, 30>,
     .desc = texts<"激活后永久增加人物重击抵抗+3%，无论是否穿戴该时装均可生效">},
};
// clang-format on

}  // namespace

RowSource<Row> JingLingShiZhuangConfTable::moduleRows() { return rowsInPlace(kRows); }

void JingLingShiZhuangConfTable::build(const RowSource<Row>& source) {
  // Keyed by outfit id, since icon and body numbers overlap: 61002 is the body of outfit 2 and the
  // icon of outfit 3.
  publishFrom(source, &Row::id);
}

}  // namespace cfg
