// No lookup takes a flag or a null pointer for a key; these checks run at compile time.
#include <gtest/gtest.h>

#include "cfgtables/config/AbilityFightKeysConf.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/GameConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "cfgtables/config/MasterPhasesConf.hpp"
#include "cfgtables/config/PetAttrTipsConf.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "support/ArgumentRules.hpp"

namespace {

using namespace cfg;

// In each line a marks the argument under check, and any other argument is a fixed valid value.
CFG_TEXT_KEY(AbilityKeysConf.getDataById(a));
CFG_OPTIONAL_NUMBER_KEY(AbilityKeysConf.getTbDataByIndex(a));
CFG_TEXT_KEY(AbilityKeysConf.changeDataByKey(a, 1));
// A lookup with several keys gets one line for each, since a text key and a number key accept
// different types.
CFG_NUMBER_KEY(AbilityKeysConf.changeDataByKey("ZLV", a));
CFG_OPTIONAL_NUMBER_KEY(AbilityKeysConf.changeDataByIndex(a, 1));
CFG_TEXT_KEY(AbilityKeysConf.getJobRateByKey(a, 1));
CFG_NUMBER_KEY(AbilityKeysConf.getJobRateByKey("MHP", a));
CFG_NUMBER_KEY(AbilityFightKeys.getDataById(a));
CFG_OPTIONAL_NUMBER_KEY(AbilityFightKeys.changeDataByIndex(a, 1));
CFG_NUMBER_OR_TEXT_KEY(PetAttrTipsConf.getTips(a));
CFG_NUMBER_KEY(ExtraAttributesConf.getExtraAttributeTextById(a));
CFG_NUMBER_KEY(MasterPhasesConf.getMasterPhasesSetByType(a));
CFG_NUMBER_KEY(MasterPhasesConf.getMasterPhases(a, 1));
CFG_NUMBER_KEY(MasterPhasesConf.getDuanZaoAttributeValue(a));
CFG_NUMBER_KEY(FilterFontConf.getWordByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(FilterFontConf.checkFilterByWord(a));
CFG_NUMBER_OR_TEXT_KEY(FilterFontConf.replaceFilterByWord(a));
CFG_TEXT_KEY(TongYinZiPinYinConf.replaceFilterByWord(a));
CFG_NUMBER_OR_TEXT_KEY(GameConf.getChannelPhotoUrl(a));
CFG_NUMBER_OR_TEXT_KEY(GameConf.getChannelSpVersion(a));
CFG_NUMBER_OR_TEXT_KEY(JsonDataConf.getDataByKey(a));
CFG_NUMBER_KEY(TipsMsgConf.getMsgById(a));
CFG_OPTIONAL_NUMBER_KEY(EquipShengXingConf.getDataByType(a));
CFG_NUMBER_KEY(EquipShengXingConf.getDataByType(100005, a));
// The third argument can be given only together with the second, so the second is fixed at 1 here.
CFG_NUMBER_KEY(EquipShengXingConf.getDataByType(100005, 1, a));

// The argument types themselves: what converts and what reads back.
TEST(Arguments, NumbersAndTextsReadBackAsGiven) {
  EXPECT_EQ(NumberArg(3).value(), 3.0);
  // 2.5 has an exact binary form, so widening the float to double changes nothing and exact
  // equality holds.
  EXPECT_EQ(NumberArg(2.5f).value(), 2.5);
  EXPECT_EQ(TextArg("MHP").view(), "MHP");
  // The variable has type const char*, so the compiler cannot reject it as it can a literal null
  // pointer, and the null has to be handled when the code runs.
  const char* none = nullptr;
  EXPECT_EQ(TextArg(none).view(), "");  // a null pointer at run time reads as the empty text
  std::string owned = "LI";
  // Comparing addresses shows that the argument views the caller's characters and makes no copy.
  // The string must therefore outlive any use of the view.
  EXPECT_EQ(TextArg(owned).view().data(), owned.data());
}

}  // namespace
