/*
 * Keeps short spoken lines under group ids and returns all lines of one group. The same id stands
 * on many rows, so it is a group mark and not a unique key; both forms of getAllDialogById end in
 * rowsOfId, the text form after a conversion.
 */
#include "cfgtables/config/ShopDialogConf.hpp"

#include "cfgtables/client/Func.hpp"

namespace cfg {

ShopDialogConfTable ShopDialogConf;

namespace {

using Row = ShopDialogConfTable::Row;

// Array order is the order in which a group's lines are returned, so a new line belongs beside the
// others of its id.
constexpr Row kRows[] = {
    {.id = 1, .msg = "天下英雄，谁敢与我一战！"},
    {.id = 1, .msg = "我这一刀下去，管叫你身首异处！"},
    {.id = 1, .msg = "来者何人，报上名来！"},
    {.id = 1, .msg = "今日便叫你见识见识我的厉害！"},
    {.id = 1, .msg = "区区小贼，也敢在我面前撒野？"},
    {.id = 2, .msg = "兄弟们，随我杀啊！"},
    {.id = 2, .msg = "冲啊！拿下此阵，人人有赏！"},
    {.id = 2, .msg = "狭路相逢勇者胜！"},
    {.id = 2, .msg = "擂鼓助威，一鼓作气！"},
    {.id = 2, .msg = "不破敌阵，誓不收兵！"},
    {.id = 3, .msg = "我的拳头可不认人！"},
    {.id = 3, .msg = "吃我一拳！"},
    {.id = 3, .msg = "有本事就放马过来！"},
    {.id = 3, .msg = "今天让你尝尝我铁拳的滋味！"},
    {.id = 4, .msg = "我行走江湖二十年，从未败过！"},
    {.id = 4, .msg = "论武艺，这方圆百里谁能比我强？"},
    {.id = 4, .msg = "手下败将，何足挂齿！"},
    {.id = 4, .msg = "我一根手指就能撂倒你！"},
    {.id = 5, .msg = "看剑！"},
    {.id = 5, .msg = "这一招，你可接得住？"},
    {.id = 5, .msg = "刀剑无眼，生死有命！"},
    {.id = 5, .msg = "休走，再吃我一枪！"},
    {.id = 5, .msg = "想求饶？晚了！"},
    {.id = 5, .msg = "杀！杀！杀！"},
    {.id = 100, .msg = "客官来晚了，货都卖完了，改天再来吧。"},
    {.id = 100, .msg = "今天的货已经卖光了，明天早点来。"},
    {.id = 100, .msg = "小店货物售罄，下次请早。"},
    {.id = 100, .msg = "好东西都被抢光了，过几天再来看看吧。"},
    {.id = 100, .msg = "欢迎光临，小店的货物物美价廉。"},
};

}  // namespace

RowSource<Row> ShopDialogConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShopDialogConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

std::vector<const Row*> ShopDialogConfTable::getAllDialogById(TextArg id) const {
  // The check stands before the conversion, so a text that holds no number does not bypass it.
  requireBuilt();
  const auto number = textToNumber(id);
  // A text without a number ends here with an empty list; "100" becomes 100 and yields the five
  // sold-out and welcome lines.
  if (!number) return {};
  return rowsOfId(*number);
}

}  // namespace cfg
