/*
 * Holds the literal rows of every star step, publishes them under a key made of id and star, and
 * adds up the properties along a piece's quality chain. The rows go from kRows through moduleRows
 * into build, which hands them to publishFrom together with the key function. getEquipPropertys
 * then reads the published rows by forming the same kind of key for each step it needs. It depends
 * on how the rows are numbered: consecutive ids from tier to tier, and stars 1 to 5 in each tier
 * below the one asked for.
 */
#include "cfgtables/config/EquipConf.hpp"

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/PairList.hpp"

namespace cfg {

// The one shared table that the header declares extern. Its constructor passes on nothing but the
// table's name, so it holds no rows until build has run, and build has to come before the first
// call of getEquipPropertys.
EquipConfTable EquipConf;

namespace {

using Row = EquipConfRow;

// The texts of each piece's tiers, quality 0 to 4.
constexpr Text kHelmetName[] = {"青铜头盔", "精钢头盔", "寒铁头盔", "紫金头盔", "龙鳞头盔"};
// The position in this array is the quality, as in the name array above: the six rows of id 1003,
// quality 2, take entry 2 of both. Reordering one array alone would pair a tier's name with
// another tier's description. An index past the end does not compile, because kRows is a constant
// expression.
constexpr Text kHelmetDesc[] = {
    "以青铜锻打的头盔，能挡住寻常刀剑。",           "百炼精钢打造，盔顶缀一缕红缨。",
    "北地寒铁铸成，触手生凉，可卸去重击之力。",     "紫金镶边的将军盔，唯有沙场老将才配佩戴。",
    "以龙鳞层层叠缀而成，传说能护佑主人百战不殆。",
};
// The shoes follow the same rule, with the id being 13751 plus the index: entry 3 belongs to id
// 13754, quality 3. A new tier needs an entry here and one in the descriptions.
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
// clang-format off
constexpr Row kRows[] = {
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 1, .quality = 0, .star = 0,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .propertys = list<6, 0>},
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 2, .quality = 0, .star = 1,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .materials = list<1000, 1>,
     .propertys = list<6, 50>},
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 3, .quality = 0, .star = 2,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .materials = list<1000, 2>,
     .propertys = list<6, 60, 10, 10>},
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 4, .quality = 0, .star = 3,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .materials = list<1000, 3>,
     .propertys = list<6, 70>},
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 5, .quality = 0, .star = 4,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .materials = list<1000, 4>,
     .propertys = list<6, 80, 10, 10>},
    {.id = 1001, .name = kHelmetName[0], .type = 0, .level = 6, .quality = 0, .star = 5,
     .icon = 21001, .job = 1, .desc = kHelmetDesc[0], .cost = 500, .materials = list<1000, 5>,
     .propertys = list<6, 90>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 7, .quality = 1, .star = 0,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1005, 1>,
     .propertys = list<6, 0>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 8, .quality = 1, .star = 1,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1001, 1>,
     .propertys = list<6, 90>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 9, .quality = 1, .star = 2,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1001, 2>,
     .propertys = list<6, 100, 10, 20>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 10, .quality = 1, .star = 3,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1001, 3>,
     .propertys = list<6, 110>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 11, .quality = 1, .star = 4,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1001, 4>,
     .propertys = list<6, 120, 10, 20>},
    {.id = 1002, .name = kHelmetName[1], .type = 0, .level = 12, .quality = 1, .star = 5,
     .icon = 21002, .job = 1, .desc = kHelmetDesc[1], .cost = 500, .materials = list<1001, 5>,
     .propertys = list<6, 130>},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 13, .quality = 2, .star = 0,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1006, 1>,
     .propertys = list<6, 0>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 14, .quality = 2, .star = 1,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1002, 1>,
     .propertys = list<6, 130>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 15, .quality = 2, .star = 2,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1002, 2>,
     .propertys = list<6, 140, 10, 30>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 16, .quality = 2, .star = 3,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1002, 3>,
     .propertys = list<6, 150>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 17, .quality = 2, .star = 4,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1002, 4>,
     .propertys = list<6, 160, 10, 30>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1003, .name = kHelmetName[2], .type = 0, .level = 18, .quality = 2, .star = 5,
     .icon = 21003, .job = 1, .desc = kHelmetDesc[2], .cost = 500, .materials = list<1002, 5>,
     .propertys = list<6, 170>, .stoneType = list<2, 4>, .maxStoneLv = list<30203, 30403>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 19, .quality = 3, .star = 0,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1007, 1>,
     .propertys = list<6, 0>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 20, .quality = 3, .star = 1,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1003, 1>,
     .propertys = list<6, 170>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 21, .quality = 3, .star = 2,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1003, 2>,
     .propertys = list<6, 180, 10, 40>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 22, .quality = 3, .star = 3,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1003, 3>,
     .propertys = list<6, 190>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 23, .quality = 3, .star = 4,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1003, 4>,
     .propertys = list<6, 200, 10, 40>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1004, .name = kHelmetName[3], .type = 0, .level = 24, .quality = 3, .star = 5,
     .icon = 21004, .job = 1, .desc = kHelmetDesc[3], .cost = 500, .materials = list<1003, 5>,
     .propertys = list<6, 210>, .stoneType = list<2, 4>, .maxStoneLv = list<30204, 30404>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 25, .quality = 4, .star = 0,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1008, 1>,
     .propertys = list<6, 0>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 26, .quality = 4, .star = 1,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1004, 1>,
     .propertys = list<6, 210>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 27, .quality = 4, .star = 2,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1004, 2>,
     .propertys = list<6, 220, 10, 50>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 28, .quality = 4, .star = 3,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1004, 3>,
     .propertys = list<6, 230>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 29, .quality = 4, .star = 4,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1004, 4>,
     .propertys = list<6, 240, 10, 50>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 1005, .name = kHelmetName[4], .type = 0, .level = 30, .quality = 4, .star = 5,
     .icon = 21005, .job = 1, .desc = kHelmetDesc[4], .cost = 500, .materials = list<1004, 5>,
     .propertys = list<6, 250>, .stoneType = list<2, 4>, .maxStoneLv = list<30205, 30405>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 1, .quality = 0, .star = 0,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .propertys = list<13, 0>},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 2, .quality = 0, .star = 1,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .materials = list<1160, 1>,
     .propertys = list<13, 10>},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 3, .quality = 0, .star = 2,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .materials = list<1160, 2>,
     .propertys = list<13, 12, 15, 5>},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 4, .quality = 0, .star = 3,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .materials = list<1160, 3>,
     .propertys = list<13, 14>},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 5, .quality = 0, .star = 4,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .materials = list<1160, 4>,
     .propertys = list<13, 16, 15, 5>},
    {.id = 13751, .name = kShoesName[0], .type = 5, .level = 6, .quality = 0, .star = 5,
     .icon = 27501, .job = 20, .desc = kShoesDesc[0], .cost = 500, .materials = list<1160, 5>,
     .propertys = list<13, 18>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 7, .quality = 1, .star = 0,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1165, 1>,
     .propertys = list<13, 0>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 8, .quality = 1, .star = 1,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1161, 1>,
     .propertys = list<13, 16>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 9, .quality = 1, .star = 2,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1161, 2>,
     .propertys = list<13, 18, 15, 10>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 10, .quality = 1, .star = 3,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1161, 3>,
     .propertys = list<13, 20>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 11, .quality = 1, .star = 4,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1161, 4>,
     .propertys = list<13, 22, 15, 10>},
    {.id = 13752, .name = kShoesName[1], .type = 5, .level = 12, .quality = 1, .star = 5,
     .icon = 27502, .job = 20, .desc = kShoesDesc[1], .cost = 500, .materials = list<1161, 5>,
     .propertys = list<13, 24>},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 13, .quality = 2, .star = 0,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1166, 1>,
     .propertys = list<13, 0>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 14, .quality = 2, .star = 1,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1162, 1>,
     .propertys = list<13, 22>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 15, .quality = 2, .star = 2,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1162, 2>,
     .propertys = list<13, 24, 15, 15>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 16, .quality = 2, .star = 3,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1162, 3>,
     .propertys = list<13, 26>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 17, .quality = 2, .star = 4,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1162, 4>,
     .propertys = list<13, 28, 15, 15>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13753, .name = kShoesName[2], .type = 5, .level = 18, .quality = 2, .star = 5,
     .icon = 27503, .job = 20, .desc = kShoesDesc[2], .cost = 500, .materials = list<1162, 5>,
     .propertys = list<13, 30>, .stoneType = list<1, 3>, .maxStoneLv = list<30103, 30303>,
     .stoneInlayDesc = kGemText[0]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 19, .quality = 3, .star = 0,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1167, 1>,
     .propertys = list<13, 0>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 20, .quality = 3, .star = 1,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1163, 1>,
     .propertys = list<13, 28>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 21, .quality = 3, .star = 2,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1163, 2>,
     .propertys = list<13, 30, 15, 20>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 22, .quality = 3, .star = 3,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1163, 3>,
     .propertys = list<13, 32>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 23, .quality = 3, .star = 4,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1163, 4>,
     .propertys = list<13, 34, 15, 20>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13754, .name = kShoesName[3], .type = 5, .level = 24, .quality = 3, .star = 5,
     .icon = 27504, .job = 20, .desc = kShoesDesc[3], .cost = 500, .materials = list<1163, 5>,
     .propertys = list<13, 36>, .stoneType = list<1, 3>, .maxStoneLv = list<30104, 30304>,
     .stoneInlayDesc = kGemText[1]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 25, .quality = 4, .star = 0,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1168, 1>,
     .propertys = list<13, 0>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 26, .quality = 4, .star = 1,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1164, 1>,
     .propertys = list<13, 34>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 27, .quality = 4, .star = 2,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1164, 2>,
     .propertys = list<13, 36, 15, 25>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 28, .quality = 4, .star = 3,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1164, 3>,
     .propertys = list<13, 38>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 29, .quality = 4, .star = 4,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1164, 4>,
     .propertys = list<13, 40, 15, 25>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
    {.id = 13755, .name = kShoesName[4], .type = 5, .level = 30, .quality = 4, .star = 5,
     .icon = 27505, .job = 20, .desc = kShoesDesc[4], .cost = 500, .materials = list<1164, 5>,
     .propertys = list<13, 42>, .stoneType = list<1, 3>, .maxStoneLv = list<30105, 30305>,
     .stoneInlayDesc = kGemText[2]},
};
// clang-format on

}  // namespace

// Wraps the 60 rows (two pieces, five tiers each, six star steps per tier) as the source that
// build takes by default. The rows are used where they lie, which works because kRows is a
// namespace-scope constant and lives as long as the program. A source built this way from a local
// array would outlive its rows.
RowSource<Row> EquipConfTable::moduleRows() { return rowsInPlace(kRows); }

// Leaves reading and publishing to publishFrom and adds only the rule for the key. Tests or tools
// can pass another source, but its rows must follow the same numbering of ids, qualities and
// stars, since getEquipPropertys computes ids from it.
void EquipConfTable::build(const RowSource<Row>& source) {
  // The id alone can't be the key, because the six star steps of a tier share it; id and star
  // together are distinct for every row of kRows. The row of id 1002 and star 3 gets "1002_3".
  // getEquipPropertys calls the same compositeKey, and getEquipDataById takes the finished text
  // from its caller, so a change of the key's form has to reach both.
  publishFrom(source, [](const Row& r) { return compositeKey(r.id, r.star); });
}

// Finds the row asked for, takes its quality as the length of the chain, and then walks the tiers
// from quality 0 upwards, adding each star step's pairs into one map. For (1002, 2) the row has
// quality 1, so the walk covers 1001 with stars 1 to 5 and 1002 with stars 1 and 2. Index 6 gets
// 50 + 60 + 70 + 80 + 90 = 350 from the first tier and 90 + 100 = 190 from the second, 540 in all.
// Index 10 gets 10 + 10 + 20 = 40, and count is 2.
EquipConfTable::Propertys EquipConfTable::getEquipPropertys(NumberArg equipId,
                                                            NumberArg starLv) const {
  // Comes before any lookup, so that a table without published rows is not mistaken for one that
  // merely lacks this piece, which would give an empty result.
  requireBuilt();
  Propertys result;
  // Both arguments may be fractions, for which wholeKey gives no value. They are converted once
  // here, and the id is used again below to compute the ids of the lower tiers.
  const auto id = wholeKey(equipId);
  const auto star = wholeKey(starLv);
  // The condition reads as (id && star) ? ... : nullptr, so neither value is dereferenced unless
  // both exist. A fraction and an unknown pair thus end in the same null pointer and need only one
  // check.
  const Row* top = id && star ? findRow(data_, compositeKey(*id, *star)) : nullptr;
  // An empty result does not prove that the row is missing: (1001, 0) has a row, yet it is the
  // lowest tier at star 0 and has no step to count. A caller who must tell the two apart can look
  // the row up with getEquipDataById.
  if (!top) return result;
  // The bound is inclusive, so a piece of quality 0 still gets one pass, for its own tier. The
  // order of the tiers has no effect on the sums.
  for (int q = 0; q <= top->quality; ++q) {
    // Steps back from the id asked for by the distance in quality. For 13754, quality 3, q = 0
    // gives 13754 - 3 = 13751 and q = 3 gives 13754 itself. The ids of a piece's tiers must
    // therefore stay consecutive and rise with quality; with a gap, the computed id would miss a
    // tier or hit another piece's rows.
    const std::int64_t tierId = *id - (top->quality - q);
    // Every tier below the top one counts in full, since the next tier starts only after star 5:
    // level 6 is 1001 at star 5, and level 7 is 1002 at star 0. The 5 is the highest star in kRows
    // and must change along with the rows if tiers ever get more steps.
    const int stars = q == top->quality ? top->star : 5;
    // Starting at 1 keeps the star 0 rows out. Their amount of 0 would not alter a sum, but it
    // would enter the index into the map: (1001, 0) would then give index 6 with 0 and a count of
    // 1. When the top row is at star 0, its tier's loop does not run, and (1002, 0) gives just the
    // 350 and 20 of tier 1001.
    for (int s = 1; s <= stars; ++s) {
      const Row* row = findRow(data_, compositeKey(tierId, s));
      // A gap costs only its own step; the later stars and tiers are still added.
      if (!row) continue;
      // Runs once for each pair of the row: the list 6, 60, 10, 10 of 1001 at star 2 gives (6, 60)
      // and then (10, 10). The lambda captures by reference because it adds straight into result.
      forEachPair(row->propertys, [&](int index, int amount) {
        // try_emplace inserts a 0 only if the index is new and otherwise leaves the running sum
        // alone. In both cases the iterator points at the entry to add to, and added tells which
        // case it was.
        const auto [it, added] = result.sums.try_emplace(index, 0);
        it->second += amount;
        // Counting only on insertion keeps count equal to the size of sums, however many rows name
        // the same index.
        if (added) ++result.count;
      });
    }
  }
  // For the last row, (13755, 5), the walk reads 25 rows. Index 13 gets 70, 100, 130, 160 and 190
  // from the five tiers, 650 in all; index 15 gets twice 5 + 10 + 15 + 20 + 25, which is 150;
  // count is 2.
  return result;
}

}  // namespace cfg
