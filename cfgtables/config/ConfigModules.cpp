/*
 * Holds the ordered list of config tables and runs it to fill them. An entry pairs a name with a
 * function that calls build on one global table. loadConfigModules lets the first call through to
 * rebuildConfigModules, which sets the client settings and then passes the entries to guardedBuild
 * in list order. The order carries dependencies through shared globals: GameConf takes two of the
 * settings as arguments, and EffectConf sets the sound path that SkillsConf uses. A new table
 * needs its header included and an entry placed after whatever its build reads.
 */
#include "cfgtables/config/ConfigModules.hpp"

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/ActivityAnswerConf.hpp"
#include "cfgtables/config/ActivityConf.hpp"
#include "cfgtables/config/ActivityOpenListConf.hpp"
#include "cfgtables/config/AnswerConf.hpp"
#include "cfgtables/config/ApkVersionConf.hpp"
#include "cfgtables/config/BabyEnergyConf.hpp"
#include "cfgtables/config/BabyLearnConf.hpp"
#include "cfgtables/config/BabyLearnLevelConf.hpp"
#include "cfgtables/config/BadgeConf.hpp"
#include "cfgtables/config/BodyConf.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/CampDescConf.hpp"
#include "cfgtables/config/CardDescConf.hpp"
#include "cfgtables/config/ChallengeDescConf.hpp"
#include "cfgtables/config/ChatQiPaoConf.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/CloakBaseAttrConf.hpp"
#include "cfgtables/config/CombinTZConf.hpp"
#include "cfgtables/config/DanBiChongZhiPosConf.hpp"
#include "cfgtables/config/DateEventEntryConf.hpp"
#include "cfgtables/config/DayEventEntryConf.hpp"
#include "cfgtables/config/DrugFormulaConf.hpp"
#include "cfgtables/config/EffectConf.hpp"
#include "cfgtables/config/EnergyConf.hpp"
#include "cfgtables/config/EquipConf.hpp"
#include "cfgtables/config/EquipMaterialsConf.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/EscortMapConf.hpp"
#include "cfgtables/config/EscortQualityConf.hpp"
#include "cfgtables/config/ExpConf.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/config/FaceConf.hpp"
#include "cfgtables/config/FactionBossConf.hpp"
#include "cfgtables/config/FactionMsgConf.hpp"
#include "cfgtables/config/FbEnterConf.hpp"
#include "cfgtables/config/FightActivityRewardConf.hpp"
#include "cfgtables/config/FightCtrlConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/FirstNameConf.hpp"
#include "cfgtables/config/FirstRechargePosConf.hpp"
#include "cfgtables/config/FuQiItemListConf.hpp"
#include "cfgtables/config/FuShiShuXingConf.hpp"
#include "cfgtables/config/FuShiSkillConf.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "cfgtables/config/GirlNameConf.hpp"
#include "cfgtables/config/GongFangYjjnConf.hpp"
#include "cfgtables/config/GuajiMapConf.hpp"
#include "cfgtables/config/GuidefightConf.hpp"
#include "cfgtables/config/HDXYBossConf.hpp"
#include "cfgtables/config/HDemonDescConf.hpp"
#include "cfgtables/config/HeroBookHeroConf.hpp"
#include "cfgtables/config/HeroBookKarmaConf.hpp"
#include "cfgtables/config/HongBaoConf.hpp"
#include "cfgtables/config/HongBaoMsgConf.hpp"
#include "cfgtables/config/HouseConf.hpp"
#include "cfgtables/config/HouseWallConf.hpp"
#include "cfgtables/config/HuiJiTssxConf.hpp"
#include "cfgtables/config/HuoLiPKDescConf.hpp"
#include "cfgtables/config/ItemShiChangGSTypesConf.hpp"
#include "cfgtables/config/ItemShiChangTypesConf.hpp"
#include "cfgtables/config/ItemsMakeRecipeConf.hpp"
#include "cfgtables/config/JiYinGuangHuiConf.hpp"
#include "cfgtables/config/JieHunFanPaiConf.hpp"
#include "cfgtables/config/JieRiDaTiConf.hpp"
#include "cfgtables/config/JingLingShiZhuangConf.hpp"
#include "cfgtables/config/JobDesConf.hpp"
#include "cfgtables/config/JobNameConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "cfgtables/config/JueXingConf.hpp"
#include "cfgtables/config/KjLiwuConf.hpp"
#include "cfgtables/config/KuaFuPWSRewardConf.hpp"
#include "cfgtables/config/KuaFuRewardConf.hpp"
#include "cfgtables/config/KuaFuSJZBConf.hpp"
#include "cfgtables/config/LotteryConf.hpp"
#include "cfgtables/config/MapEffectsConf.hpp"
#include "cfgtables/config/MapTeleportsConf.hpp"
#include "cfgtables/config/MarryingConf.hpp"
#include "cfgtables/config/MasterPhasesConf.hpp"
#include "cfgtables/config/MingHunShuXingConf.hpp"
#include "cfgtables/config/MingHunSkillConf.hpp"
#include "cfgtables/config/MountEquipQiangHuaConf.hpp"
#include "cfgtables/config/MountEquipRecipeConf.hpp"
#include "cfgtables/config/MountFlyAttrConf.hpp"
#include "cfgtables/config/NameFiltersConf.hpp"
#include "cfgtables/config/NpcSelfTalkConf.hpp"
#include "cfgtables/config/NpcTalkConf.hpp"
#include "cfgtables/config/PayShopConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/config/PetJingJiRewardConf.hpp"
#include "cfgtables/config/PetJingJiSkillConf.hpp"
#include "cfgtables/config/PetguideConf.hpp"
#include "cfgtables/config/PetsConf.hpp"
#include "cfgtables/config/RechargeConf.hpp"
#include "cfgtables/config/SHItemTypesConf.hpp"
#include "cfgtables/config/ShengHunConf.hpp"
#include "cfgtables/config/ShiTuLearnAwardConf.hpp"
#include "cfgtables/config/ShopDialogConf.hpp"
#include "cfgtables/config/SignRewardsConf.hpp"
#include "cfgtables/config/SkillsConf.hpp"
#include "cfgtables/config/StarGeneralStarMapConf.hpp"
#include "cfgtables/config/StatusConf.hpp"
#include "cfgtables/config/StatusEffectConf.hpp"
#include "cfgtables/config/SuHunPfspConf.hpp"
#include "cfgtables/config/TeamConf.hpp"
#include "cfgtables/config/TeamCopyConf.hpp"
#include "cfgtables/config/TestfightinfoConf.hpp"
#include "cfgtables/config/TianGangMiZangConf.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "cfgtables/config/TitleConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/config/VipConf.hpp"
#include "cfgtables/config/WeaponeffquaConf.hpp"
#include "cfgtables/config/WorldBossConf.hpp"
#include "cfgtables/config/WorldMapConf.hpp"
#include "cfgtables/config/XingFuConf.hpp"
#include "cfgtables/config/XuanShangZhuiBuZRConf.hpp"
#include "cfgtables/config/XueMaiConf.hpp"
#include "cfgtables/config/ZhenFaEffectConf.hpp"
#include "cfgtables/config/ZhenfaConf.hpp"
#include "cfgtables/config/ZhulingLvUpConf.hpp"

namespace cfg {

namespace {

// Load order: the character and progression tables, the player text filter, the world and
// economy tables (the start-up information first: GameConf reads the settings), the market,
// name and name-filter tables, and the star-upgrade table last.
constexpr ConfigModule kModules[] = {
    // Character and progression tables.
    {"AbilityKeysConf", [] { AbilityKeysConf.build(); }},
    {"AbilityFightKeys", [] { AbilityFightKeys.build(); }},
    {"PetAttrTipsConf", [] { PetAttrTipsConf.build(); }},
    {"ExtraAttributesConf", [] { ExtraAttributesConf.build(); }},
    {"MasterPhasesConf", [] { MasterPhasesConf.build(); }},

    // Jobs, experience, effects, skills, statuses, formations and scripted fights.
    {"JobDesConf", [] { JobDesConf.build(); }},
    {"JobNameConf", [] { JobNameConf.build(); }},
    {"expConf", [] { expConf.build(); }},
    {"BodyConf", [] { BodyConf.build(); }},
    {"EffectConf", [] { EffectConf.build(); }},  // sets g_BASE_SOUND_PATH for SkillsConf
    {"weaponEffQuaConf", [] { weaponEffQuaConf.build(); }},
    {"SkillsConf", [] { SkillsConf.build(); }},
    {"StatusConf", [] { StatusConf.build(); }},
    {"StatusEffectConf", [] { StatusEffectConf.build(); }},
    {"ZhenfaConf", [] { ZhenfaConf.build(); }},
    {"ZhenFaEffectConf", [] { ZhenFaEffectConf.build(); }},
    {"testFightInfoConf", [] { testFightInfoConf.build(); }},
    {"GuideFightConf", [] { GuideFightConf.build(); }},
    {"FightCtrlConf", [] { FightCtrlConf.build(); }},

    // Equipment properties, materials, mount equipment.
    {"EquipConf", [] { EquipConf.build(); }},
    {"EquipMaterialsConf", [] { EquipMaterialsConf.build(); }},
    {"MountEquipQiangHuaConf", [] { MountEquipQiangHuaConf.build(); }},
    {"MountEquipRecipeConf", [] { MountEquipRecipeConf.build(); }},

    // Pets, badges, the star-general book, mount flight.
    {"PetsConf", [] { PetsConf.build(); }},
    {"PetguideConf", [] { PetguideConf.build(); }},
    {"PetJingJiRewardConf", [] { PetJingJiRewardConf.build(); }},
    {"PetJingJiSkillConf", [] { PetJingJiSkillConf.build(); }},
    {"CombinTZConf", [] { CombinTZConf.build(); }},
    {"BadgeConf", [] { BadgeConf.build(); }},
    {"HuiJiTssxConf", [] { HuiJiTssxConf.build(); }},
    {"HeroBookHeroConf", [] { HeroBookHeroConf.build(); }},
    {"HeroBookKarmaConf", [] { HeroBookKarmaConf.build(); }},
    {"StarGeneralStarMapConf", [] { StarGeneralStarMapConf.build(); }},
    {"MountFlyAttrConf", [] { MountFlyAttrConf.build(); }},

    // Runes, awakening, souls, bloodlines, talismans, crafting, appearances, babies, titles.
    {"FuShiShuXingConf", [] { FuShiShuXingConf.build(); }},
    {"FuShiSkillConf", [] { FuShiSkillConf.build(); }},
    {"JueXingConf", [] { JueXingConf.build(); }},
    {"MingHunShuXingConf", [] { MingHunShuXingConf.build(); }},
    {"MingHunSkillConf", [] { MingHunSkillConf.build(); }},
    {"ShengHunConf", [] { ShengHunConf.build(); }},
    {"XueMaiConf", [] { XueMaiConf.build(); }},
    {"XingFuConf", [] { XingFuConf.build(); }},
    {"ZhulingLvUpConf", [] { ZhulingLvUpConf.build(); }},
    {"ItemsMakeRecipeConf", [] { ItemsMakeRecipeConf.build(); }},
    {"DrugFormulaConf", [] { DrugFormulaConf.build(); }},
    {"GongFangYjjnConf", [] { GongFangYjjnConf.build(); }},
    {"SuHunPfspConf", [] { SuHunPfspConf.build(); }},
    {"CloakBaseAttrConf", [] { CloakBaseAttrConf.build(); }},
    {"JingLingShiZhuangConf", [] { JingLingShiZhuangConf.build(); }},
    {"JiYinGuangHuiConf", [] { JiYinGuangHuiConf.build(); }},
    {"BabyEnergyConf", [] { BabyEnergyConf.build(); }},
    {"BabyLearnConf", [] { BabyLearnConf.build(); }},
    {"BabyLearnLevelConf", [] { BabyLearnLevelConf.build(); }},
    {"titleConf", [] { titleConf.build(); }},

    // Player text filter.
    {"FilterFontConf", [] { FilterFontConf.build(); }},
    {"TongYinZiPinYinConf", [] { TongYinZiPinYinConf.build(); }},

    // Start-up information: photo servers, package version, JSON settings, tips.
    {"GameConf", [] { GameConf.build(g_GameOtherLogin, g_OtherLoginChannel); }},
    {"ApkVersionConf", [] { ApkVersionConf.build(); }},
    {"JsonDataConf", [] { JsonDataConf.build(); }},
    {"TipsMsgConf", [] { TipsMsgConf.build(); }},

    // VIP, energy, recharge, cards, gifts, lottery, sign-in, activities, timetable, quizzes.
    {"VipConf", [] { VipConf.build(); }},
    {"EnergyConf", [] { EnergyConf.build(); }},
    {"PayShopConf", [] { PayShopConf.build(); }},
    {"RechargeConf", [] { RechargeConf.build(); }},
    {"FirstRechargePosConf", [] { FirstRechargePosConf.build(); }},
    {"DanBiChongZhiPosConf", [] { DanBiChongZhiPosConf.build(); }},
    {"CardDescConf", [] { CardDescConf.build(); }},
    {"KjLiwuConf", [] { KjLiwuConf.build(); }},
    {"LotteryConf", [] { LotteryConf.build(); }},
    {"SignRewardsConf", [] { SignRewardsConf.build(); }},
    {"ActivityConf", [] { ActivityConf.build(); }},
    {"ActivityOpenListConf", [] { ActivityOpenListConf.build(); }},
    {"DateEventEntryConf", [] { DateEventEntryConf.build(); }},
    {"DayEventEntryConf", [] { DayEventEntryConf.build(); }},
    {"ActivityAnswerConf", [] { ActivityAnswerConf.build(); }},
    {"AnswerConf", [] { AnswerConf.build(); }},
    {"JieRiDaTiConf", [] { JieRiDaTiConf.build(); }},

    // Team-up, team dungeons, fight rewards, cross-server contests, bosses, dungeon entries.
    {"TeamConf", [] { TeamConf.build(); }},
    {"TeamCopyConf", [] { TeamCopyConf.build(); }},
    {"FightActivityRewardConf", [] { FightActivityRewardConf.build(); }},
    {"KuaFuPWSRewardConf", [] { KuaFuPWSRewardConf.build(); }},
    {"KuaFuRewardConf", [] { KuaFuRewardConf.build(); }},
    {"KuaFuSJZBConf", [] { KuaFuSJZBConf.build(); }},
    {"FactionBossConf", [] { FactionBossConf.build(); }},
    {"HDXYBossConf", [] { HDXYBossConf.build(); }},
    {"WorldBossConf", [] { WorldBossConf.build(); }},
    {"FbEnterConf", [] { FbEnterConf.build(); }},
    {"TianGangMiZangConf", [] { TianGangMiZangConf.build(); }},
    {"XuanShangZhuiBuZRConf", [] { XuanShangZhuiBuZRConf.build(); }},
    {"GuajiMapConf", [] { GuajiMapConf.build(); }},

    // Rules texts, guild messages, faces, bubbles, NPC talk, weddings, houses, red envelopes,
    // mentoring, maps and escorts.
    {"CampDescConf", [] { CampDescConf.build(); }},
    {"ChallengeDescConf", [] { ChallengeDescConf.build(); }},
    {"HDemonDescConf", [] { HDemonDescConf.build(); }},
    {"HuoLiPKDescConf", [] { HuoLiPKDescConf.build(); }},
    {"FactionMsgConf", [] { FactionMsgConf.build(); }},
    {"FaceConf", [] { FaceConf.build(); }},
    {"ChatQiPaoConf", [] { ChatQiPaoConf.build(); }},
    {"NpcTalkConf", [] { NpcTalkConf.build(); }},
    {"NpcSelfTalkConf", [] { NpcSelfTalkConf.build(); }},
    {"ShopDialogConf", [] { ShopDialogConf.build(); }},
    {"MarryingConf", [] { MarryingConf.build(); }},
    {"JieHunFanPaiConf", [] { JieHunFanPaiConf.build(); }},
    {"FuQiItemListConf", [] { FuQiItemListConf.build(); }},
    {"houseConf", [] { houseConf.build(); }},
    {"HouseWallConf", [] { HouseWallConf.build(); }},
    {"HongBaoConf", [] { HongBaoConf.build(); }},
    {"HongBaoMsgConf", [] { HongBaoMsgConf.build(); }},
    {"ShiTuLearnAwardConf", [] { ShiTuLearnAwardConf.build(); }},
    {"EscortMapConf", [] { EscortMapConf.build(); }},
    {"EscortQualityConf", [] { EscortQualityConf.build(); }},
    {"MapEffectsConf", [] { MapEffectsConf.build(); }},
    {"MapTeleportsConf", [] { MapTeleportsConf.build(); }},
    {"WorldMapConf", [] { WorldMapConf.build(); }},

    // Market categories and item types.
    {"ItemShiChangTypesConf", [] { ItemShiChangTypesConf.build(); }},
    {"ItemShiChangGSTypesConf", [] { ItemShiChangGSTypesConf.build(); }},
    {"SHItemTypesConf", [] { SHItemTypesConf.build(); }},

    // Random name tables.
    {"BoyNameConf", [] { BoyNameConf.build(); }},
    {"GirlNameConf", [] { GirlNameConf.build(); }},
    {"FirstNameConf", [] { FirstNameConf.build(); }},

    // Name filter.
    {"NameFiltersConf", [] { NameFiltersConf.build(); }},

    // The star-upgrade table, last.
    {"EquipShengXingConf", [] { EquipShengXingConf.build(); }},
};

}  // namespace

// A view of the static list in load order, not a copy; it stays valid for the whole run, and
// taking it builds nothing. The entry functions read globals when they are called, not when the
// list is made. A caller that runs GameConf's entry before loadClientSettings therefore passes
// g_GameOtherLogin as false, its initial value, instead of the true that the settings give it.
// Names follow the spelling of the global table, which can differ from its header: expConf comes
// from ExpConf.hpp, and AbilityFightKeys from AbilityFightKeysConf.hpp.
std::span<const ConfigModule> configModules() { return kModules; }

// Does the full work on each call, with no check for an earlier load. The deployment settings and
// the client's login value are read again, so a changed value takes effect here, while switches
// changed since the last load return to their fixed values: g_iChannelHideHeroIcon goes back to 0
// and g_closeDebugLog to true. The settings step runs outside guardedBuild, so an exception from
// it ends the call before any table is touched. This function does not mark the modules as loaded:
// a first loadConfigModules call made after it builds everything a second time.
void rebuildConfigModules() {
  // The start-up settings are set before any table builds; GameConf and client code read them.
  loadClientSettings();
  // Runs strictly in list order, which is what puts EffectConf, the tenth entry, ahead of
  // SkillsConf, the twelfth. guardedBuild receives the build function itself and not a result, so
  // the build runs under its control, with the name to identify the module. Nothing is checked
  // after the call: once guardedBuild returns, the loop goes on to the next entry, whatever became
  // of the table before it. A table that depends on an earlier one therefore cannot take from this
  // loop that the earlier build succeeded.
  for (const ConfigModule& module : kModules) guardedBuild(module.name, module.build);
}

// The entry point for start-up: the first call loads everything, and later calls do nothing. The
// deployment settings and the client services should be in place before that first call, because
// loadClientSettings reads both at once and a later call here does not read them again. No result
// is returned, so the caller does not learn from this function whether a particular table was
// built.
void loadConfigModules() {
  // Lives for the whole run and is visible in this function alone, so no other code can reset it
  // or set it, rebuildConfigModules included. It is a plain bool without a lock, which fits the
  // rule that one thread builds and reads the tables; first calls from two threads could both find
  // it false and build the same tables at once.
  static bool loaded = false;
  // A repeated call neither refreshes the settings nor retries a table whose build failed; calling
  // rebuildConfigModules directly does both.
  if (loaded) return;
  // Set before the work, so it means that the load has started, not that it has finished. If code
  // run by one of the builds calls loadConfigModules again, that inner call returns at once
  // instead of starting the whole list over inside itself; it may then find that tables further
  // down the list are not built yet. The same order means that an exception leaving the next line
  // does not reopen the load: the flag stays true and later calls return early.
  loaded = true;
  // The first load takes the same path as a later rebuild, so a change to the settings step or to
  // the module order applies to both.
  rebuildConfigModules();
}

}  // namespace cfg
