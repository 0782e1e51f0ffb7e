#pragma once
// PetsConf: every unit that fights at the player's side (summoned beasts, star generals, the
// role's own figures), one PetRow per petId: name, figure, skills, the initial values and the
// per-advancement aptitudes of strength, spirit and constitution, costs and flags.
//
// A PetRow carries no id: its petId is its key in `data` alone. The module's rows come as
// (petId, row) entries, which lie in static storage; the table points at them (the shape of
// shared/KeyedEntryTable.hpp). Built once by `build`, published after the last row (a failed
// build publishes none); read-only after, nothing is cached. One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/KeyedEntryTable.hpp"

namespace cfg {

// An aptitude list holds 30 entries, one per advancement level from 1, stored in tenths.
struct CFGTABLES_API PetRow {
  Text name = {};
  int avdId = 0;
  int avdLv = 0;
  int avdItemId = 0;
  int avdItemCnt = 0;
  int job = 0;
  int lv = 0;
  int body = 0;  // bodyId of the unit's figure
  List<int> ActiveSkills = {};
  List<int> PassiveSkills = {};
  List<int> necSkills = {};
  int unlockid = 0;
  int unlockcnt = 0;
  int position = 0;
  int cardprice = 0;
  int weight = 0;
  Text desc = {};
  int petType = 0;
  int visible = 0;
  int lockPK = 0;
  int qualityPK = 0;
  int starPK = 0;
  List<int> FirstAttrInitial = {};  // strength, spirit, constitution, and a fourth value
  List<int> firstAttrFactorMin = {};
  List<int> firstAttrFactorMax = {};
  List<int> LiliangFactor = {};
  List<int> JingshenFactor = {};
  List<int> TizhiFactor = {};
  List<int> LiliangAddition = {};
  List<int> JingshenAddition = {};
  List<int> TizhiAddition = {};
  int quality = 0;
  int unlockLevel = 0;
  int washId = 0;
  int washCnt = 0;
  int growMin = 0;
  int growMax = 0;
  int money = 0;
  int extractId = 0;
  int extractCnt = 0;
  int star = 0;
  List<int> recommend = {};
  int unlockDisable = 0;
  int combin = 0;
  Text source = {};
  List<int> bigStuffItems = {};
  List<int> smallStuffItems = {};
  int guide = 0;
  int handbook = 0;
};

// What a row source hands the build step: a pet's row and its petId.
struct CFGTABLES_API PetsConfEntry {
  std::int64_t petId = 0;
  PetRow row;
};

class CFGTABLES_API PetsConfTable : public KeyedEntryTable<PetsConfEntry> {
 public:
  PetsConfTable() : KeyedEntryTable("PetsConf") {}

  static RowSource<Entry> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Entry>& source = moduleRows());

  // data() (the base's): the rows by petId; empty until a build completes.

  // The row of a pet, or nullptr.
  const PetRow* getPetsDataByPetId(NumberArg petId) const { return rowByNumber(petId); }

  // An aptitudeKey is "js" (spirit) or "tz" (constitution), matched byte for byte; any other
  // text, "" included, counts as "ll" (strength).
  //
  // The initial strength, spirit or constitution (FirstAttrInitial entry 1, 2 or 3); 0 for a
  // pet without a row.
  int getPetsFirstAttr(NumberArg petId, TextArg key = std::string_view()) const;
  // The aptitude at advancement level `lv` (1 to 30) divided by 10: 45 is 4.5. 0 for a pet
  // without a row and for a level with no entry (below 1, above 30, a fraction).
  double getPetsFactorAttr(NumberArg petId, TextArg key, NumberArg lv) const;
  // The growth per level at advancement level `lv`, divided by 10; 0 as getPetsFactorAttr.
  double getPetsAddition(NumberArg petId, TextArg key, NumberArg lv) const;

  // The pet's figure; 101 for a pet without a row.
  int getBodyid(NumberArg petId) const;
  // The row's guide number as stored; 0 for a pet without a row.
  int isGuide(NumberArg petId) const;
  // Whether `skillId` is one of the pet's necessary skills (its active and passive skills do
  // not count); false for a pet without a row.
  bool checkIsNecSkill(NumberArg petId, NumberArg skillId) const;

  // The first row met, walking every row, whose body is `bodyid` (and its key); nothing when no
  // row matches. Of several rows with one figure, which one is met first is not promised.
  const PetRow* getInfoByBodyid(NumberArg bodyid) const;
  std::optional<std::int64_t> getPetIdByBodyid(NumberArg bodyid) const;
};

extern CFGTABLES_API PetsConfTable PetsConf;

}  // namespace cfg
