#include "cfgtables/config/ExtraAttributesConf.hpp"

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

ExtraAttributesConfTable ExtraAttributesConf;

namespace {

using Row = ExtraAttributesConfRow;

// Ids 1 to 9 belong to the master phases of type 1, 10 to 29 to type 3, 30 to 59 to type 4 and
// 60 to 89 to type 5, in phase order. Types 4 and 5 run in three tiers of ten phases whose
// material counts jump between tiers, so their bonuses rise tier by tier.
constexpr Row kRows[] = {
    // Type 1, three rows per phase.
    {.id = 1, .description = "主角灵巧度+Formula", .formula = "math.floor(level*1/10+5)"},
    {.id = 2, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*1/10"},
    {.id = 3, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*1/10"},
    {.id = 4, .description = "主角灵巧度+Formula", .formula = "math.floor(level*1/4+15)"},
    {.id = 5, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*2/10"},
    {.id = 6, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*2/10"},
    {.id = 7, .description = "主角灵巧度+Formula", .formula = "math.floor(level*1/2+20)"},
    {.id = 8, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*3/10"},
    {.id = 9, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*3/10"},
    // Type 3, two rows per phase: star generals in battle.
    {.id = 10, .description = "战斗中，星将攻击力+Formula%", .formula = "2"},
    {.id = 11, .description = "战斗中，星将精神力+Formula%", .formula = "2"},
    {.id = 12, .description = "战斗中，星将攻击力+Formula%", .formula = "4"},
    {.id = 13, .description = "战斗中，星将精神力+Formula%", .formula = "4"},
    {.id = 14, .description = "战斗中，星将攻击力+Formula%", .formula = "6"},
    {.id = 15, .description = "战斗中，星将精神力+Formula%", .formula = "6"},
    {.id = 16, .description = "战斗中，星将防御力+Formula%", .formula = "2"},
    {.id = 17, .description = "战斗中，星将坚韧度+Formula%", .formula = "2"},
    {.id = 18, .description = "战斗中，星将攻击力+Formula%", .formula = "8"},
    {.id = 19, .description = "战斗中，星将精神力+Formula%", .formula = "8"},
    {.id = 20, .description = "战斗中，星将防御力+Formula%", .formula = "4"},
    {.id = 21, .description = "战斗中，星将坚韧度+Formula%", .formula = "4"},
    {.id = 22, .description = "战斗中，星将攻击力+Formula%", .formula = "10"},
    {.id = 23, .description = "战斗中，星将精神力+Formula%", .formula = "10"},
    {.id = 24, .description = "战斗中，星将防御力+Formula%", .formula = "6"},
    {.id = 25, .description = "战斗中，星将坚韧度+Formula%", .formula = "6"},
    {.id = 26, .description = "战斗中，星将生命值+Formula%", .formula = "8"},
    {.id = 27, .description = "战斗中，星将灵巧度+Formula%", .formula = "5"},
    {.id = 28, .description = "战斗中，星将攻击力+Formula%", .formula = "12"},
    {.id = 29, .description = "战斗中，星将精神力+Formula%", .formula = "12"},
    // Type 4, one row per phase: the main character, growing with the level.
    {.id = 30, .description = "主角生命值+Formula", .formula = "math.floor(level*2+50)"},
    {.id = 31, .description = "主角技能值+Formula", .formula = "math.floor(level*1+30)"},
    {.id = 32, .description = "主角攻击力+Formula", .formula = "math.floor(level*1/2+10)"},
    {.id = 33, .description = "主角防御力+Formula", .formula = "math.floor(level*1/2+10)"},
    {.id = 34, .description = "主角精神力+Formula", .formula = "math.floor(level*1/2+10)"},
    {.id = 35, .description = "主角坚韧度+Formula", .formula = "math.floor(level*1/2+10)"},
    {.id = 36, .description = "主角灵巧度+Formula", .formula = "math.floor(level*1/4+10)"},
    {.id = 37, .description = "主角命中率+Formula", .formula = "math.floor(level*1/4+10)"},
    {.id = 38, .description = "主角闪避率+Formula", .formula = "math.floor(level*1/4+10)"},
    {.id = 39, .description = "战斗中，主角重击概率+Formula%", .formula = "1"},
    {.id = 40, .description = "主角生命值+Formula", .formula = "math.floor(level*3+100)"},
    {.id = 41, .description = "主角技能值+Formula", .formula = "math.floor(level*2+60)"},
    {.id = 42, .description = "主角攻击力+Formula", .formula = "math.floor(level*1+20)"},
    {.id = 43, .description = "主角防御力+Formula", .formula = "math.floor(level*1+20)"},
    {.id = 44, .description = "主角精神力+Formula", .formula = "math.floor(level*1+20)"},
    {.id = 45, .description = "主角坚韧度+Formula", .formula = "math.floor(level*1+20)"},
    {.id = 46, .description = "主角灵巧度+Formula", .formula = "math.floor(level*1/2+15)"},
    {.id = 47, .description = "主角命中率+Formula", .formula = "math.floor(level*1/2+15)"},
    {.id = 48, .description = "主角闪避率+Formula", .formula = "math.floor(level*1/2+15)"},
    {.id = 49, .description = "战斗中，主角重击伤害+Formula%", .formula = "2"},
    {.id = 50, .description = "主角生命值+Formula", .formula = "math.floor(level*5+200)"},
    {.id = 51, .description = "主角技能值+Formula", .formula = "math.floor(level*3+100)"},
    {.id = 52, .description = "主角攻击力+Formula", .formula = "math.floor(level*3/2+30)"},
    {.id = 53, .description = "主角防御力+Formula", .formula = "math.floor(level*3/2+30)"},
    {.id = 54, .description = "主角精神力+Formula", .formula = "math.floor(level*3/2+30)"},
    {.id = 55, .description = "主角坚韧度+Formula", .formula = "math.floor(level*3/2+30)"},
    {.id = 56, .description = "主角灵巧度+Formula", .formula = "math.floor(level*3/4+20)"},
    {.id = 57, .description = "主角命中率+Formula", .formula = "math.floor(level*3/4+20)"},
    {.id = 58, .description = "主角闪避率+Formula", .formula = "math.floor(level*3/4+20)"},
    {.id = 59, .description = "战斗中，主角重击减免+Formula%", .formula = "3"},
    // Type 5, one row per phase: star generals in battle, growing with the level.
    {.id = 60, .description = "战斗中，星将物伤加成+Formula%", .formula = "level*1/20"},
    {.id = 61, .description = "战斗中，星将魔伤加成+Formula%", .formula = "level*1/20"},
    {.id = 62, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*1/20"},
    {.id = 63, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*1/20"},
    {.id = 64, .description = "战斗中，星将重击概率+Formula%", .formula = "level*1/20"},
    {.id = 65, .description = "战斗中，星将重击抵抗+Formula%", .formula = "level*1/20"},
    {.id = 66, .description = "战斗中，星将封印概率+Formula%", .formula = "level*1/20"},
    {.id = 67, .description = "战斗中，星将封印抗性+Formula%", .formula = "level*1/20"},
    {.id = 68, .description = "战斗中，星将回血效果+Formula%", .formula = "level*1/20"},
    {.id = 69, .description = "战斗中，星将治疗效果+Formula%", .formula = "level*1/20"},
    {.id = 70, .description = "战斗中，星将物伤加成+Formula%", .formula = "level*1/10"},
    {.id = 71, .description = "战斗中，星将魔伤加成+Formula%", .formula = "level*1/10"},
    {.id = 72, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*1/10"},
    {.id = 73, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*1/10"},
    {.id = 74, .description = "战斗中，星将重击概率+Formula%", .formula = "level*1/10"},
    {.id = 75, .description = "战斗中，星将重击抵抗+Formula%", .formula = "level*1/10"},
    {.id = 76, .description = "战斗中，星将封印概率+Formula%", .formula = "level*1/10"},
    {.id = 77, .description = "战斗中，星将封印抗性+Formula%", .formula = "level*1/10"},
    {.id = 78, .description = "战斗中，星将回血效果+Formula%", .formula = "level*1/10"},
    {.id = 79, .description = "战斗中，星将治疗效果+Formula%", .formula = "level*1/10"},
    {.id = 80, .description = "战斗中，星将物伤加成+Formula%", .formula = "level*3/20"},
    {.id = 81, .description = "战斗中，星将魔伤加成+Formula%", .formula = "level*3/20"},
    {.id = 82, .description = "战斗中，星将物伤减免+Formula%", .formula = "level*3/20"},
    {.id = 83, .description = "战斗中，星将魔伤减免+Formula%", .formula = "level*3/20"},
    {.id = 84, .description = "战斗中，星将重击概率+Formula%", .formula = "level*3/20"},
    {.id = 85, .description = "战斗中，星将重击抵抗+Formula%", .formula = "level*3/20"},
    {.id = 86, .description = "战斗中，星将封印概率+Formula%", .formula = "level*3/20"},
    {.id = 87, .description = "战斗中，星将封印抗性+Formula%", .formula = "level*3/20"},
    {.id = 88, .description = "战斗中，星将回血效果+Formula%", .formula = "level*3/20"},
    {.id = 89, .description = "战斗中，星将治疗效果+Formula%", .formula = "level*3/20"},
};

}  // namespace

RowSource<Row> ExtraAttributesConfTable::moduleRows() { return rowsInPlace(kRows); }

void ExtraAttributesConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::id);
}

std::string ExtraAttributesConfTable::getExtraAttributeTextById(NumberArg id) const {
  const Row* row = findRowByNumber(data_, id);
  if (!row) return "";
  const std::optional<double> bonus = evaluateLevelFormula(row->formula, client().myLevel());
  return fillPlaceholder(row->description, "Formula", bonus ? decimalText(*bonus) : "");
}

}  // namespace cfg
