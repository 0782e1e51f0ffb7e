#include "cfgtables/config/ExtraAttributesConf.hpp"

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

ExtraAttributesConfTable ExtraAttributesConf;

namespace {

using Row = ExtraAttributesConfTable::Row;

// Ids 1 to 9 belong to the master phases of type 1, 10 to 29 to type 3, 30 to 59 to type 4 and
// 60 to 89 to type 5, in phase order. Types 4 and 5 run in three tiers of ten phases whose
// material counts jump between tiers, so their bonuses rise tier by tier.
constexpr Row kRows[] = {
    // Type 1, three rows per phase.
    {1, "主角灵巧度+Formula", "math.floor(level*1/10+5)"},
    {2, "战斗中，星将物伤减免+Formula%", "level*1/10"},
    {3, "战斗中，星将魔伤减免+Formula%", "level*1/10"},
    {4, "主角灵巧度+Formula", "math.floor(level*1/4+15)"},
    {5, "战斗中，星将物伤减免+Formula%", "level*2/10"},
    {6, "战斗中，星将魔伤减免+Formula%", "level*2/10"},
    {7, "主角灵巧度+Formula", "math.floor(level*1/2+20)"},
    {8, "战斗中，星将物伤减免+Formula%", "level*3/10"},
    {9, "战斗中，星将魔伤减免+Formula%", "level*3/10"},
    // Type 3, two rows per phase: star generals in battle.
    {10, "战斗中，星将攻击力+Formula%", "2"},
    {11, "战斗中，星将精神力+Formula%", "2"},
    {12, "战斗中，星将攻击力+Formula%", "4"},
    {13, "战斗中，星将精神力+Formula%", "4"},
    {14, "战斗中，星将攻击力+Formula%", "6"},
    {15, "战斗中，星将精神力+Formula%", "6"},
    {16, "战斗中，星将防御力+Formula%", "2"},
    {17, "战斗中，星将坚韧度+Formula%", "2"},
    {18, "战斗中，星将攻击力+Formula%", "8"},
    {19, "战斗中，星将精神力+Formula%", "8"},
    {20, "战斗中，星将防御力+Formula%", "4"},
    {21, "战斗中，星将坚韧度+Formula%", "4"},
    {22, "战斗中，星将攻击力+Formula%", "10"},
    {23, "战斗中，星将精神力+Formula%", "10"},
    {24, "战斗中，星将防御力+Formula%", "6"},
    {25, "战斗中，星将坚韧度+Formula%", "6"},
    {26, "战斗中，星将生命值+Formula%", "8"},
    {27, "战斗中，星将灵巧度+Formula%", "5"},
    {28, "战斗中，星将攻击力+Formula%", "12"},
    {29, "战斗中，星将精神力+Formula%", "12"},
    // Type 4, one row per phase: the main character, growing with the level.
    {30, "主角生命值+Formula", "math.floor(level*2+50)"},
    {31, "主角技能值+Formula", "math.floor(level*1+30)"},
    {32, "主角攻击力+Formula", "math.floor(level*1/2+10)"},
    {33, "主角防御力+Formula", "math.floor(level*1/2+10)"},
    {34, "主角精神力+Formula", "math.floor(level*1/2+10)"},
    {35, "主角坚韧度+Formula", "math.floor(level*1/2+10)"},
    {36, "主角灵巧度+Formula", "math.floor(level*1/4+10)"},
    {37, "主角命中率+Formula", "math.floor(level*1/4+10)"},
    {38, "主角闪避率+Formula", "math.floor(level*1/4+10)"},
    {39, "战斗中，主角重击概率+Formula%", "1"},
    {40, "主角生命值+Formula", "math.floor(level*3+100)"},
    {41, "主角技能值+Formula", "math.floor(level*2+60)"},
    {42, "主角攻击力+Formula", "math.floor(level*1+20)"},
    {43, "主角防御力+Formula", "math.floor(level*1+20)"},
    {44, "主角精神力+Formula", "math.floor(level*1+20)"},
    {45, "主角坚韧度+Formula", "math.floor(level*1+20)"},
    {46, "主角灵巧度+Formula", "math.floor(level*1/2+15)"},
    {47, "主角命中率+Formula", "math.floor(level*1/2+15)"},
    {48, "主角闪避率+Formula", "math.floor(level*1/2+15)"},
    {49, "战斗中，主角重击伤害+Formula%", "2"},
    {50, "主角生命值+Formula", "math.floor(level*5+200)"},
    {51, "主角技能值+Formula", "math.floor(level*3+100)"},
    {52, "主角攻击力+Formula", "math.floor(level*3/2+30)"},
    {53, "主角防御力+Formula", "math.floor(level*3/2+30)"},
    {54, "主角精神力+Formula", "math.floor(level*3/2+30)"},
    {55, "主角坚韧度+Formula", "math.floor(level*3/2+30)"},
    {56, "主角灵巧度+Formula", "math.floor(level*3/4+20)"},
    {57, "主角命中率+Formula", "math.floor(level*3/4+20)"},
    {58, "主角闪避率+Formula", "math.floor(level*3/4+20)"},
    {59, "战斗中，主角重击减免+Formula%", "3"},
    // Type 5, one row per phase: star generals in battle, growing with the level.
    {60, "战斗中，星将物伤加成+Formula%", "level*1/20"},
    {61, "战斗中，星将魔伤加成+Formula%", "level*1/20"},
    {62, "战斗中，星将物伤减免+Formula%", "level*1/20"},
    {63, "战斗中，星将魔伤减免+Formula%", "level*1/20"},
    {64, "战斗中，星将重击概率+Formula%", "level*1/20"},
    {65, "战斗中，星将重击抵抗+Formula%", "level*1/20"},
    {66, "战斗中，星将封印概率+Formula%", "level*1/20"},
    {67, "战斗中，星将封印抗性+Formula%", "level*1/20"},
    {68, "战斗中，星将回血效果+Formula%", "level*1/20"},
    {69, "战斗中，星将治疗效果+Formula%", "level*1/20"},
    {70, "战斗中，星将物伤加成+Formula%", "level*1/10"},
    {71, "战斗中，星将魔伤加成+Formula%", "level*1/10"},
    {72, "战斗中，星将物伤减免+Formula%", "level*1/10"},
    {73, "战斗中，星将魔伤减免+Formula%", "level*1/10"},
    {74, "战斗中，星将重击概率+Formula%", "level*1/10"},
    {75, "战斗中，星将重击抵抗+Formula%", "level*1/10"},
    {76, "战斗中，星将封印概率+Formula%", "level*1/10"},
    {77, "战斗中，星将封印抗性+Formula%", "level*1/10"},
    {78, "战斗中，星将回血效果+Formula%", "level*1/10"},
    {79, "战斗中，星将治疗效果+Formula%", "level*1/10"},
    {80, "战斗中，星将物伤加成+Formula%", "level*3/20"},
    {81, "战斗中，星将魔伤加成+Formula%", "level*3/20"},
    {82, "战斗中，星将物伤减免+Formula%", "level*3/20"},
    {83, "战斗中，星将魔伤减免+Formula%", "level*3/20"},
    {84, "战斗中，星将重击概率+Formula%", "level*3/20"},
    {85, "战斗中，星将重击抵抗+Formula%", "level*3/20"},
    {86, "战斗中，星将封印概率+Formula%", "level*3/20"},
    {87, "战斗中，星将封印抗性+Formula%", "level*3/20"},
    {88, "战斗中，星将回血效果+Formula%", "level*3/20"},
    {89, "战斗中，星将治疗效果+Formula%", "level*3/20"},
};

}  // namespace

RowSource<Row> ExtraAttributesConfTable::moduleRows() { return rowsInPlace(kRows); }

void ExtraAttributesConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  markBuilt();
}

std::string ExtraAttributesConfTable::getExtraAttributeTextById(NumberArg id) const {
  const auto key = wholeKey(id);
  const Row* row = key ? findRow(data_, *key) : nullptr;
  if (!row) return "";
  const std::optional<double> bonus = evaluateLevelFormula(row->formula, client().myLevel());
  return fillPlaceholder(row->description, "Formula", bonus ? decimalText(*bonus) : "");
}

}  // namespace cfg
