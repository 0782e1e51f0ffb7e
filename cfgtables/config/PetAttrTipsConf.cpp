#include "cfgtables/config/PetAttrTipsConf.hpp"

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

PetAttrTipsConfTable PetAttrTipsConf;

namespace {

using Row = PetAttrTipsConfTable::Row;

constexpr Row kRows[] = {
    {"LI", "力量", "影响攻击力、物理命中率和坚韧度"},
    {"TI", "体力", "影响生命值和坚韧度"},
    {"MIN", "敏捷", "影响灵巧度和闪避率"},
    {"NAI", "耐力", "影响防御力和坚韧度"},
    {"XIN", "心力", "影响技能值、精神力和坚韧度"},
    {"HP", "生命值", "又称HP，表示人物的健康状况"},
    {"MHP", "最大生命值", "又称HP，表示人物的健康状况"},
    {"JN", "技能值", "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {"MJN", "最大技能值", "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {"GJ", "攻击力", "物理攻击的伤害能力，此值越高，物理攻击的伤害越大"},
    {"FS", "防御力", "对物理攻击的抵御能力，此值越高受物理攻击的伤害越小"},
    {"JS", "精神力", "影响到法术的攻击效果"},
    {"JR", "坚韧度", "影响到法术的抵御效果"},
    {"LQ", "灵巧度", "影响到战斗中的行动顺序，灵巧度越高越有可能先出手，同时影响重击概率"},
    {"MZ", "命中率", "物理攻击的命中能力，此值越高，物理攻击的准确率越高"},
    {"SB", "闪避率", "避开物理攻击的能力，躲避成功可以免受伤害"},
    {"ZLV", "重击概率", "战斗中伤害出现重击的概率"},
    {"ZK", "重击抵抗", "被攻击时候减少出现重击的概率"},
    {"FL", "封印概率", "施放封印法术命中概率提高"},
    {"FK", "封印抗性", "被封印命中的概率降低"},
    {"BS", "重击伤害", "攻击敌方出现重击时的伤害提高"},
    {"BJ", "重击减免", "被攻击出现重击时的伤害降低"},
    {"WLA", "物伤加成", "攻击敌方时的物理伤害提高"},
    {"WLS", "物伤减免", "被攻击时的物理伤害降低"},
    {"FSA", "魔伤加成", "攻击敌方时的魔法伤害提高"},
    {"FSS", "魔伤减免", "被攻击时的魔法伤害降低"},
    {"XX", "吸血效果", "吸血时的效果提高"},
    {"WHJL", "物理重击概率加成", ""},
    {"FZJL", "法术重击概率加成", ""},
    {"ZLXG", "治疗效果", "被治疗时、吸血时、回复生命时的效果提高"},
    {"ql", "潜力", "提高使用治疗法术时的治疗能力"},
};

}  // namespace

RowSource<Row> PetAttrTipsConfTable::moduleRows() { return rowsInPlace(kRows); }

void PetAttrTipsConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return r.key; });
  markBuilt();
}

const Row* PetAttrTipsConfTable::getTips(TextArg key) const {
  requireBuilt();
  return findRow(data_, key);
}

const Row* PetAttrTipsConfTable::getTips(NumberArg key) const {
  return getTips(std::string_view(valueToString(key)));
}

}  // namespace cfg
