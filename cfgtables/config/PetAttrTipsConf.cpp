/*
 * Stores the pet attribute tooltips under their text codes and answers lookups by code. Both forms
 * of getTips end in the same text lookup; the numeric one first turns its number into text. Some
 * rows, such as "WHJL", have a title but an empty `info`, so a found row does not guarantee a
 * description.
 */
#include "cfgtables/config/PetAttrTipsConf.hpp"

#include "cfgtables/client/Func.hpp"

namespace cfg {

PetAttrTipsConfTable PetAttrTipsConf;

namespace {

using Row = PetAttrTipsConfTable::Row;

// clang-format off
constexpr Row kRows[] = {
    {.key = "LI", .title = "力量", .info = "影响攻击力、物理命中率和坚韧度"},
    {.key = "TI", .title = "体力", .info = "影响生命值和坚韧度"},
    {.key = "MIN", .title = "敏捷", .info = "影响灵巧度和闪避率"},
    {.key = "NAI", .title = "耐力", .info = "影响防御力和坚韧度"},
    {.key = "XIN", .title = "心力", .info = "影响技能值、精神力和坚韧度"},
    {.key = "HP", .title = "生命值", .info = "又称HP，表示人物的健康状况"},
    {.key = "MHP", .title = "最大生命值", .info = "又称HP，表示人物的健康状况"},
    {.key = "JN", .title = "技能值", .info = "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {.key = "MJN", .title = "最大技能值",
     .info = "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {.key = "GJ", .title = "攻击力", .info = "物理攻击的伤害能力，此值越高，物理攻击的伤害越大"},
    {.key = "FS", .title = "防御力", .info = "对物理攻击的抵御能力，此值越高受物理攻击的伤害越小"},
    {.key = "JS", .title = "精神力", .info = "影响到法术的攻击效果"},
    {.key = "JR", .title = "坚韧度", .info = "影响到法术的抵御效果"},
    {.key = "LQ", .title = "灵巧度",
     .info = "影响到战斗中的行动顺序，灵巧度越高越有可能先出手，同时影响重击概率"},
    {.key = "MZ", .title = "命中率", .info = "物理攻击的命中能力，此值越高，物理攻击的准确率越高"},
    {.key = "SB", .title = "闪避率", .info = "避开物理攻击的能力，躲避成功可以免受伤害"},
    {.key = "ZLV", .title = "重击概率", .info = "战斗中伤害出现重击的概率"},
    {.key = "ZK", .title = "重击抵抗", .info = "被攻击时候减少出现重击的概率"},
    {.key = "FL", .title = "封印概率", .info = "施放封印法术命中概率提高"},
    {.key = "FK", .title = "封印抗性", .info = "被封印命中的概率降低"},
    {.key = "BS", .title = "重击伤害", .info = "攻击敌方出现重击时的伤害提高"},
    {.key = "BJ", .title = "重击减免", .info = "被攻击出现重击时的伤害降低"},
    {.key = "WLA", .title = "物伤加成", .info = "攻击敌方时的物理伤害提高"},
    {.key = "WLS", .title = "物伤减免", .info = "被攻击时的物理伤害降低"},
    {.key = "FSA", .title = "魔伤加成", .info = "攻击敌方时的魔法伤害提高"},
    {.key = "FSS", .title = "魔伤减免", .info = "被攻击时的魔法伤害降低"},
    {.key = "XX", .title = "吸血效果", .info = "吸血时的效果提高"},
    {.key = "WHJL", .title = "物理重击概率加成", .info = ""},
    {.key = "FZJL", .title = "法术重击概率加成", .info = ""},
    {.key = "ZLXG", .title = "治疗效果", .info = "被治疗时、吸血时、回复生命时的效果提高"},
    {.key = "ql", .title = "潜力", .info = "提高使用治疗法术时的治疗能力"},
};
// clang-format on

}  // namespace

RowSource<Row> PetAttrTipsConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is the code exactly as written in the row: "ql" is in small letters, the other codes in
// capitals. The map's key type is a string_view, which owns no characters, so the code's text has
// to last as long as the table uses it.
void PetAttrTipsConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::key); }

// The return type stands before the class scope is entered, so `Row` here is the alias declared
// above in this source.
const Row* PetAttrTipsConfTable::getTips(NumberArg key) const {
  // The text made from the number lives until the end of this statement, long enough for the
  // lookup; the returned pointer leads to the row, not to that text. The module's own codes are
  // all letters, so a number can match only a row from another source.
  return rowByText(valueToString(key));
}

}  // namespace cfg
