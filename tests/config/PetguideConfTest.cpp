/*
 * Checks the single guide prompt and its agreement with two other tables. The second test follows
 * the prompt's petid into the pets table, fetches the hero by a fixed id, and requires all three
 * to speak of the same general. All three tables must be built before the first lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "cfgtables/config/HeroBookHeroConf.hpp"
#include "cfgtables/config/PetguideConf.hpp"
#include "cfgtables/config/PetsConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(PetguideConf.getGuideInfo(a));

TEST(PetguideConf, OneGuidePromptUnderIdSix) {
  PetguideConfTable table;
  table.build();
  const PetGuideRow* row = table.getGuideInfo(6);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(table.getGuideInfo(6.0), row);
  EXPECT_EQ(table.data().size(), 1u);
  EXPECT_EQ(row->id, 6);
  EXPECT_EQ(row->petid, 101);
  // 101 is the row's petid, not its key, so it finds nothing, and 6.5 is not cut down to 6.
  for (double id : {1.0, 0.0, 6.5, 101.0}) EXPECT_EQ(table.getGuideInfo(id), nullptr) << id;
}

// The prompt names the star general it offers: the pet of its petid, the hero whose head icon
// is 101.
TEST(PetguideConf, ThePromptNamesTheStarGeneralItOffers) {
  PetguideConfTable guides;
  PetsConfTable pets;
  HeroBookHeroConfTable heroes;
  guides.build();
  pets.build();
  heroes.build();
  const PetGuideRow* guide = guides.getGuideInfo(6);
  const PetRow* pet = pets.getPetsDataByPetId(guide->petid);
  const HeroBookHeroRow* hero = heroes.getInfo(300678);
  ASSERT_NE(pet, nullptr);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->heroIcon, 101);
  EXPECT_EQ(pet->name, hero->heroName);
  // The text is rebuilt from the hero's name, so a renamed hero without a matching prompt fails
  // here.
  EXPECT_EQ(guide->desc, "<26|00>试用下<26|05>" + std::string(hero->heroName) + "<26|00>吧~");
  EXPECT_EQ(pets.isGuide(guide->petid), 1);
}

}  // namespace
}  // namespace cfg
