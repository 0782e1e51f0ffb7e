#include "cfgtables/config/EquipConf.hpp"

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/PairList.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

EquipConfTable EquipConf;

namespace {

using Row = EquipConfTable::Row;

// The texts of each piece's tiers, quality 0 to 4.
constexpr Text kHelmetName[] = {"青铜头盔", "精钢头盔", "寒铁头盔", "紫金头盔", "龙鳞头盔"};
constexpr Text kHelmetDesc[] = {
    "以青铜锻打的头盔，能挡住寻常刀剑。",           "百炼精钢打造，盔顶缀一缕红缨。",
    "北地寒铁铸成，触手生凉，可卸去重击之力。",     "紫金镶边的将军盔，唯有沙场老将才配佩戴。",
    "以龙鳞层层叠缀而成，传说能护佑主人百战不殆。",
};
constexpr Text kShoesName[] = {"踏云靴", "追风靴", "凌波靴", "御风神靴", "逐日神靴"};
constexpr Text kShoesDesc[] = {
    "轻便的布靴，踏云而行，步履生风。",     "靴底绣有追风纹，奔走如飞。",
    "穿上它涉水如履平地，身法更显灵动。",   "仙家炼制的神靴，可借风势腾挪闪避。",
    "传说中夸父所穿之靴，一日可追日千里。",
};
// The gem text of the tiers of quality 2 to 4; maxStoneLv names the item of the highest gem
// level for each gem kind (30000 + 100 * kind + level).
constexpr Text kGemText[] = {
    "可镶嵌宝石，宝石等级最高3级",
    "可镶嵌宝石，宝石等级最高4级",
    "可镶嵌宝石，宝石等级最高5级",
};

// Two pieces: the helmet 1001 to 1005 (job 1) and the shoes 13751 to 13755 (job 20), whose
// last row "13755_5" is the table's last. A step's materials are the tier's scroll, one per
// star; star 0 of a higher tier takes the tier's essence. Star steps add the piece's main
// attribute, every second one a further attribute; star 0 names the main one at 0.
// Fields: id, name, type, level, quality, star, icon, job, desc, cost, materials, propertys,
// stoneType, maxStoneLv, stoneInlayDesc.
// clang-format off
constexpr Row kRows[] = {
    {1001, kHelmetName[0], 0, 1, 0, 0, 21001, 1, kHelmetDesc[0], 500, {}, list<6, 0>, {}, {}, ""},
    {1001, kHelmetName[0], 0, 2, 0, 1, 21001, 1, kHelmetDesc[0], 500, list<1000, 1>, list<6, 50>, {}, {}, ""},
    {1001, kHelmetName[0], 0, 3, 0, 2, 21001, 1, kHelmetDesc[0], 500, list<1000, 2>, list<6, 60, 10, 10>, {}, {}, ""},
    {1001, kHelmetName[0], 0, 4, 0, 3, 21001, 1, kHelmetDesc[0], 500, list<1000, 3>, list<6, 70>, {}, {}, ""},
    {1001, kHelmetName[0], 0, 5, 0, 4, 21001, 1, kHelmetDesc[0], 500, list<1000, 4>, list<6, 80, 10, 10>, {}, {}, ""},
    {1001, kHelmetName[0], 0, 6, 0, 5, 21001, 1, kHelmetDesc[0], 500, list<1000, 5>, list<6, 90>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 7, 1, 0, 21002, 1, kHelmetDesc[1], 500, list<1005, 1>, list<6, 0>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 8, 1, 1, 21002, 1, kHelmetDesc[1], 500, list<1001, 1>, list<6, 90>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 9, 1, 2, 21002, 1, kHelmetDesc[1], 500, list<1001, 2>, list<6, 100, 10, 20>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 10, 1, 3, 21002, 1, kHelmetDesc[1], 500, list<1001, 3>, list<6, 110>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 11, 1, 4, 21002, 1, kHelmetDesc[1], 500, list<1001, 4>, list<6, 120, 10, 20>, {}, {}, ""},
    {1002, kHelmetName[1], 0, 12, 1, 5, 21002, 1, kHelmetDesc[1], 500, list<1001, 5>, list<6, 130>, {}, {}, ""},
    {1003, kHelmetName[2], 0, 13, 2, 0, 21003, 1, kHelmetDesc[2], 500, list<1006, 1>, list<6, 0>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1003, kHelmetName[2], 0, 14, 2, 1, 21003, 1, kHelmetDesc[2], 500, list<1002, 1>, list<6, 130>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1003, kHelmetName[2], 0, 15, 2, 2, 21003, 1, kHelmetDesc[2], 500, list<1002, 2>, list<6, 140, 10, 30>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1003, kHelmetName[2], 0, 16, 2, 3, 21003, 1, kHelmetDesc[2], 500, list<1002, 3>, list<6, 150>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1003, kHelmetName[2], 0, 17, 2, 4, 21003, 1, kHelmetDesc[2], 500, list<1002, 4>, list<6, 160, 10, 30>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1003, kHelmetName[2], 0, 18, 2, 5, 21003, 1, kHelmetDesc[2], 500, list<1002, 5>, list<6, 170>, list<2, 4>, list<30203, 30403>, kGemText[0]},
    {1004, kHelmetName[3], 0, 19, 3, 0, 21004, 1, kHelmetDesc[3], 500, list<1007, 1>, list<6, 0>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1004, kHelmetName[3], 0, 20, 3, 1, 21004, 1, kHelmetDesc[3], 500, list<1003, 1>, list<6, 170>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1004, kHelmetName[3], 0, 21, 3, 2, 21004, 1, kHelmetDesc[3], 500, list<1003, 2>, list<6, 180, 10, 40>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1004, kHelmetName[3], 0, 22, 3, 3, 21004, 1, kHelmetDesc[3], 500, list<1003, 3>, list<6, 190>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1004, kHelmetName[3], 0, 23, 3, 4, 21004, 1, kHelmetDesc[3], 500, list<1003, 4>, list<6, 200, 10, 40>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1004, kHelmetName[3], 0, 24, 3, 5, 21004, 1, kHelmetDesc[3], 500, list<1003, 5>, list<6, 210>, list<2, 4>, list<30204, 30404>, kGemText[1]},
    {1005, kHelmetName[4], 0, 25, 4, 0, 21005, 1, kHelmetDesc[4], 500, list<1008, 1>, list<6, 0>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {1005, kHelmetName[4], 0, 26, 4, 1, 21005, 1, kHelmetDesc[4], 500, list<1004, 1>, list<6, 210>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {1005, kHelmetName[4], 0, 27, 4, 2, 21005, 1, kHelmetDesc[4], 500, list<1004, 2>, list<6, 220, 10, 50>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {1005, kHelmetName[4], 0, 28, 4, 3, 21005, 1, kHelmetDesc[4], 500, list<1004, 3>, list<6, 230>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {1005, kHelmetName[4], 0, 29, 4, 4, 21005, 1, kHelmetDesc[4], 500, list<1004, 4>, list<6, 240, 10, 50>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {1005, kHelmetName[4], 0, 30, 4, 5, 21005, 1, kHelmetDesc[4], 500, list<1004, 5>, list<6, 250>, list<2, 4>, list<30205, 30405>, kGemText[2]},
    {13751, kShoesName[0], 5, 1, 0, 0, 27501, 20, kShoesDesc[0], 500, {}, list<13, 0>, {}, {}, ""},
    {13751, kShoesName[0], 5, 2, 0, 1, 27501, 20, kShoesDesc[0], 500, list<1160, 1>, list<13, 10>, {}, {}, ""},
    {13751, kShoesName[0], 5, 3, 0, 2, 27501, 20, kShoesDesc[0], 500, list<1160, 2>, list<13, 12, 15, 5>, {}, {}, ""},
    {13751, kShoesName[0], 5, 4, 0, 3, 27501, 20, kShoesDesc[0], 500, list<1160, 3>, list<13, 14>, {}, {}, ""},
    {13751, kShoesName[0], 5, 5, 0, 4, 27501, 20, kShoesDesc[0], 500, list<1160, 4>, list<13, 16, 15, 5>, {}, {}, ""},
    {13751, kShoesName[0], 5, 6, 0, 5, 27501, 20, kShoesDesc[0], 500, list<1160, 5>, list<13, 18>, {}, {}, ""},
    {13752, kShoesName[1], 5, 7, 1, 0, 27502, 20, kShoesDesc[1], 500, list<1165, 1>, list<13, 0>, {}, {}, ""},
    {13752, kShoesName[1], 5, 8, 1, 1, 27502, 20, kShoesDesc[1], 500, list<1161, 1>, list<13, 16>, {}, {}, ""},
    {13752, kShoesName[1], 5, 9, 1, 2, 27502, 20, kShoesDesc[1], 500, list<1161, 2>, list<13, 18, 15, 10>, {}, {}, ""},
    {13752, kShoesName[1], 5, 10, 1, 3, 27502, 20, kShoesDesc[1], 500, list<1161, 3>, list<13, 20>, {}, {}, ""},
    {13752, kShoesName[1], 5, 11, 1, 4, 27502, 20, kShoesDesc[1], 500, list<1161, 4>, list<13, 22, 15, 10>, {}, {}, ""},
    {13752, kShoesName[1], 5, 12, 1, 5, 27502, 20, kShoesDesc[1], 500, list<1161, 5>, list<13, 24>, {}, {}, ""},
    {13753, kShoesName[2], 5, 13, 2, 0, 27503, 20, kShoesDesc[2], 500, list<1166, 1>, list<13, 0>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13753, kShoesName[2], 5, 14, 2, 1, 27503, 20, kShoesDesc[2], 500, list<1162, 1>, list<13, 22>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13753, kShoesName[2], 5, 15, 2, 2, 27503, 20, kShoesDesc[2], 500, list<1162, 2>, list<13, 24, 15, 15>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13753, kShoesName[2], 5, 16, 2, 3, 27503, 20, kShoesDesc[2], 500, list<1162, 3>, list<13, 26>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13753, kShoesName[2], 5, 17, 2, 4, 27503, 20, kShoesDesc[2], 500, list<1162, 4>, list<13, 28, 15, 15>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13753, kShoesName[2], 5, 18, 2, 5, 27503, 20, kShoesDesc[2], 500, list<1162, 5>, list<13, 30>, list<1, 3>, list<30103, 30303>, kGemText[0]},
    {13754, kShoesName[3], 5, 19, 3, 0, 27504, 20, kShoesDesc[3], 500, list<1167, 1>, list<13, 0>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13754, kShoesName[3], 5, 20, 3, 1, 27504, 20, kShoesDesc[3], 500, list<1163, 1>, list<13, 28>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13754, kShoesName[3], 5, 21, 3, 2, 27504, 20, kShoesDesc[3], 500, list<1163, 2>, list<13, 30, 15, 20>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13754, kShoesName[3], 5, 22, 3, 3, 27504, 20, kShoesDesc[3], 500, list<1163, 3>, list<13, 32>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13754, kShoesName[3], 5, 23, 3, 4, 27504, 20, kShoesDesc[3], 500, list<1163, 4>, list<13, 34, 15, 20>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13754, kShoesName[3], 5, 24, 3, 5, 27504, 20, kShoesDesc[3], 500, list<1163, 5>, list<13, 36>, list<1, 3>, list<30104, 30304>, kGemText[1]},
    {13755, kShoesName[4], 5, 25, 4, 0, 27505, 20, kShoesDesc[4], 500, list<1168, 1>, list<13, 0>, list<1, 3>, list<30105, 30305>, kGemText[2]},
    {13755, kShoesName[4], 5, 26, 4, 1, 27505, 20, kShoesDesc[4], 500, list<1164, 1>, list<13, 34>, list<1, 3>, list<30105, 30305>, kGemText[2]},
    {13755, kShoesName[4], 5, 27, 4, 2, 27505, 20, kShoesDesc[4], 500, list<1164, 2>, list<13, 36, 15, 25>, list<1, 3>, list<30105, 30305>, kGemText[2]},
    {13755, kShoesName[4], 5, 28, 4, 3, 27505, 20, kShoesDesc[4], 500, list<1164, 3>, list<13, 38>, list<1, 3>, list<30105, 30305>, kGemText[2]},
    {13755, kShoesName[4], 5, 29, 4, 4, 27505, 20, kShoesDesc[4], 500, list<1164, 4>, list<13, 40, 15, 25>, list<1, 3>, list<30105, 30305>, kGemText[2]},
    {13755, kShoesName[4], 5, 30, 4, 5, 27505, 20, kShoesDesc[4], 500, list<1164, 5>, list<13, 42>, list<1, 3>, list<30105, 30305>, kGemText[2]},
};
// clang-format on

}  // namespace

RowSource<Row> EquipConfTable::moduleRows() { return rowsInPlace(kRows); }

void EquipConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return compositeKey(r.id, r.star); });
  markBuilt();
}

const Row* EquipConfTable::getEquipDataById(TextArg Id) const {
  requireBuilt();
  return findRow(data_, Id);
}

EquipConfTable::Propertys EquipConfTable::getEquipPropertys(NumberArg equipId,
                                                            NumberArg starLv) const {
  requireBuilt();
  Propertys result;
  const auto id = wholeKey(equipId);
  const auto star = wholeKey(starLv);
  const Row* top = id && star ? findRow(data_, compositeKey(*id, *star)) : nullptr;
  if (!top) return result;
  for (int q = 0; q <= top->quality; ++q) {
    const std::int64_t tierId = *id - (top->quality - q);
    const int stars = q == top->quality ? top->star : 5;
    for (int s = 1; s <= stars; ++s) {
      const Row* row = findRow(data_, compositeKey(tierId, s));
      if (!row) continue;
      forEachPair(row->propertys, [&](int index, int amount) {
        const auto [it, added] = result.sums.try_emplace(index, 0);
        it->second += amount;
        if (added) ++result.count;
      });
    }
  }
  return result;
}

}  // namespace cfg
