#include "cfgtables/config/ConfigModules.hpp"

#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/ApkVersionConf.hpp"
#include "cfgtables/config/BadgeConf.hpp"
#include "cfgtables/config/BoyNameConf.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/CombinTZConf.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/FirstNameConf.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "cfgtables/config/GirlNameConf.hpp"
#include "cfgtables/config/HeroBookHeroConf.hpp"
#include "cfgtables/config/HeroBookKarmaConf.hpp"
#include "cfgtables/config/HuiJiTssxConf.hpp"
#include "cfgtables/config/ItemShiChangGSTypesConf.hpp"
#include "cfgtables/config/ItemShiChangTypesConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "cfgtables/config/MasterPhasesConf.hpp"
#include "cfgtables/config/MountFlyAttrConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/config/PetJingJiRewardConf.hpp"
#include "cfgtables/config/PetJingJiSkillConf.hpp"
#include "cfgtables/config/PetguideConf.hpp"
#include "cfgtables/config/PetsConf.hpp"
#include "cfgtables/config/SHItemTypesConf.hpp"
#include "cfgtables/config/StarGeneralStarMapConf.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/GuardedBuild.hpp"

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

    // Equipment properties, materials, mount equipment.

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

    // Player text filter.
    {"FilterFontConf", [] { FilterFontConf.build(); }},
    {"TongYinZiPinYinConf", [] { TongYinZiPinYinConf.build(); }},

    // Start-up information: photo servers, package version, JSON settings, tips.
    {"GameConf", [] { GameConf.build(g_GameOtherLogin, g_OtherLoginChannel); }},
    {"ApkVersionConf", [] { ApkVersionConf.build(); }},
    {"JsonDataConf", [] { JsonDataConf.build(); }},
    {"TipsMsgConf", [] { TipsMsgConf.build(); }},

    // VIP, energy, recharge, cards, gifts, lottery, sign-in, activities, timetable, quizzes.

    // Team-up, team dungeons, fight rewards, cross-server contests, bosses, dungeon entries.

    // Rules texts, guild messages, faces, bubbles, NPC talk, weddings, houses, red envelopes,
    // mentoring, maps and escorts.

    // Market categories and item types.
    {"ItemShiChangTypesConf", [] { ItemShiChangTypesConf.build(); }},
    {"ItemShiChangGSTypesConf", [] { ItemShiChangGSTypesConf.build(); }},
    {"SHItemTypesConf", [] { SHItemTypesConf.build(); }},

    // Random name tables.
    {"BoyNameConf", [] { BoyNameConf.build(); }},
    {"GirlNameConf", [] { GirlNameConf.build(); }},
    {"FirstNameConf", [] { FirstNameConf.build(); }},

    // Name filter.

    // The star-upgrade table, last.
    {"EquipShengXingConf", [] { EquipShengXingConf.build(); }},
};

}  // namespace

std::span<const ConfigModule> configModules() { return kModules; }

void rebuildConfigModules() {
  // The start-up settings are set before any table builds; GameConf and client code read them.
  loadClientSettings();
  for (const ConfigModule& module : kModules) guardedBuild(module.name, module.build);
}

void loadConfigModules() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  rebuildConfigModules();
}

}  // namespace cfg
