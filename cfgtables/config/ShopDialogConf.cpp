#include "cfgtables/config/ShopDialogConf.hpp"

#include <string>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

ShopDialogConfTable ShopDialogConf;

namespace {

using Row = ShopDialogConfTable::Row;

constexpr Row kRows[] = {
    {1, "天下英雄，谁敢与我一战！"},
    {1, "我这一刀下去，管叫你身首异处！"},
    {1, "来者何人，报上名来！"},
    {1, "今日便叫你见识见识我的厉害！"},
    {1, "区区小贼，也敢在我面前撒野？"},
    {2, "兄弟们，随我杀啊！"},
    {2, "冲啊！拿下此阵，人人有赏！"},
    {2, "狭路相逢勇者胜！"},
    {2, "擂鼓助威，一鼓作气！"},
    {2, "不破敌阵，誓不收兵！"},
    {3, "我的拳头可不认人！"},
    {3, "吃我一拳！"},
    {3, "有本事就放马过来！"},
    {3, "今天让你尝尝我铁拳的滋味！"},
    {4, "我行走江湖二十年，从未败过！"},
    {4, "论武艺，这方圆百里谁能比我强？"},
    {4, "手下败将，何足挂齿！"},
    {4, "我一根手指就能撂倒你！"},
    {5, "看剑！"},
    {5, "这一招，你可接得住？"},
    {5, "刀剑无眼，生死有命！"},
    {5, "休走，再吃我一枪！"},
    {5, "想求饶？晚了！"},
    {5, "杀！杀！杀！"},
    {100, "客官来晚了，货都卖完了，改天再来吧。"},
    {100, "今天的货已经卖光了，明天早点来。"},
    {100, "小店货物售罄，下次请早。"},
    {100, "好东西都被抢光了，过几天再来看看吧。"},
    {100, "欢迎光临，小店的货物物美价廉。"},
};

}  // namespace

RowSource<Row> ShopDialogConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShopDialogConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

std::vector<const Row*> ShopDialogConfTable::getAllDialogById(NumberArg id) const {
  requireBuilt();
  return rowsWhere(data_, [&](const Row& row) { return row.id == id; });
}

std::vector<const Row*> ShopDialogConfTable::getAllDialogById(TextArg id) const {
  requireBuilt();
  const auto number = textToNumber(id);
  if (!number) return {};
  return getAllDialogById(*number);
}

}  // namespace cfg
