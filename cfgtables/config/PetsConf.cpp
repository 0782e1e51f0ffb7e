/*
 * Holds the pet rows and computes attribute figures from them. A query finds the row by petId,
 * lets the text key choose one of three aptitudes, and reads either an initial value or the entry
 * for a level, stored in tenths. Unknown pets give fixed fallback values instead of an error.
 * Lookups by body run the other way, scanning the built map until a row matches.
 */
#include "cfgtables/config/PetsConf.hpp"

#include <cstddef>
#include <string_view>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

PetsConfTable PetsConf;

namespace {

using Entry = PetsConfTable::Entry;

// Aptitudes by advancement level 1 to 30, in tenths: flat at both ends, rising in steps.
// The role's first-job figures:
constexpr List<int> kRoleLiliangFactor =
    list<40, 40, 40, 40, 40, 45, 52, 52, 52, 52, 58, 64, 70, 70, 70, 77, 84, 91, 98, 98, 105, 112,
         121, 130, 139, 139, 139, 139, 139, 139>;
constexpr List<int> kRoleJingshenFactor =
    list<24, 24, 24, 24, 24, 26, 28, 28, 28, 28, 31, 34, 37, 37, 37, 41, 45, 49, 53, 53, 57, 61, 65,
         69, 73, 73, 73, 73, 73, 73>;
constexpr List<int> kRoleTizhiFactor =
    list<35, 35, 35, 35, 35, 39, 43, 43, 43, 43, 48, 53, 58, 58, 58, 64, 70, 76, 82, 82, 88, 94,
         101, 108, 115, 115, 115, 115, 115, 115>;
// Shared by the three additions of every row here, so an edit changes them all. It needs 30
// entries like the factor lists, since tenthsAt gives 0 for a level past the end.
constexpr List<int> kAddition =
    list<0, 0, 0, 0, 0, 100, 200, 200, 200, 200, 350, 500, 650, 650, 650, 850, 1050, 1250, 1450,
         1450, 1700, 1950, 2200, 2450, 2700, 2700, 2700, 2700, 2700, 2700>;
// The guardian star general (a constitution build):
constexpr List<int> kGuardLiliangFactor =
    list<36, 36, 36, 36, 36, 40, 46, 46, 46, 46, 51, 56, 61, 61, 61, 67, 73, 79, 85, 85, 91, 97,
         104, 111, 118, 118, 118, 118, 118, 118>;
constexpr List<int> kGuardJingshenFactor =
    list<22, 22, 22, 22, 22, 24, 26, 26, 26, 26, 28, 30, 33, 33, 33, 36, 39, 42, 46, 46, 50, 54, 58,
         62, 66, 66, 66, 66, 66, 66>;
// At level 30 this reaches 139, read as 13.9, against 115 for the role's figures; strength is the
// other way round, 118 against 139.
constexpr List<int> kGuardTizhiFactor =
    list<42, 42, 42, 42, 42, 47, 52, 52, 52, 52, 58, 64, 70, 70, 70, 77, 84, 91, 98, 98, 106, 114,
         122, 130, 139, 139, 139, 139, 139, 139>;

// Rows 1 and 2 are the first job's two figures and differ only in `body`.
constexpr PetRow kFirstJobFigure = {
    .name = "剑侠",
    .job = 1,
    .lv = 1,
    .body = 1,
    .ActiveSkills = list<100>,
    .PassiveSkills = list<1001, 1002, 1003>,
    .unlockid = 101,
    .unlockcnt = 10,
    .cardprice = 1,
    .weight = 1,
    .desc = "",
    .petType = 1,
    .lockPK = 1,
    .qualityPK = 5,
    .starPK = 5,
    .FirstAttrInitial = list<8, 3, 7, 10>,
    .firstAttrFactorMin = list<800, 300, 700, 1000>,
    .firstAttrFactorMax = list<800, 300, 700, 1000>,
    .LiliangFactor = kRoleLiliangFactor,
    .JingshenFactor = kRoleJingshenFactor,
    .TizhiFactor = kRoleTizhiFactor,
    .LiliangAddition = kAddition,
    .JingshenAddition = kAddition,
    .TizhiAddition = kAddition,
    .washId = 103,
    .washCnt = 1,
    .growMin = 1000,
    .growMax = 1000,
    .extractId = 105,
    .extractCnt = 1,
    .recommend = list<3, 0, 1, 1, 0>,
    .source = "",
    .handbook = 1,
};

// Takes the row by value, so the change is made to a copy and kFirstJobFigure keeps body 1. Being
// constexpr, it can be used in the constant table below.
constexpr PetRow withBody(PetRow row, int body) {
  row.body = body;
  return row;
}

// Row 101, the guardian star general, whom the tutorial's guide prompt offers for a trial.
constexpr PetRow kGuardStarGeneral = {
    .name = "秦破军",
    .job = 1,
    .lv = 1,
    .body = 101,
    .ActiveSkills = list<100>,
    .unlockid = 101,
    .unlockcnt = 30,
    .cardprice = 1,
    .weight = 1,
    .desc = "镇守北关的老将，力能扛鼎，曾于万军之中护主突围。",
    .petType = 2,
    .visible = 1,
    .lockPK = 1,
    .qualityPK = 5,
    .starPK = 5,
    .FirstAttrInitial = list<7, 3, 9, 10>,
    .firstAttrFactorMin = list<700, 300, 900, 1000>,
    .firstAttrFactorMax = list<700, 300, 900, 1000>,
    .LiliangFactor = kGuardLiliangFactor,
    .JingshenFactor = kGuardJingshenFactor,
    .TizhiFactor = kGuardTizhiFactor,
    .LiliangAddition = kAddition,
    .JingshenAddition = kAddition,
    .TizhiAddition = kAddition,
    .quality = 1,
    .washId = 103,
    .washCnt = 1,
    .growMin = 950,
    .growMax = 1050,
    .extractId = 105,
    .extractCnt = 1,
    .recommend = list<1, 0, 3, 1, 0>,
    .source = "新手引导中试用后获得",
    .guide = 1,
    .handbook = 1,
};

// The petId stands beside the row and becomes the map key, which is how two rows alike but for
// `body` stay apart.
constexpr Entry kEntries[] = {
    {.petId = 1, .row = kFirstJobFigure},
    {.petId = 2, .row = withBody(kFirstJobFigure, 2)},
    {.petId = 101, .row = kGuardStarGeneral},
};

// What an aptitudeKey selects: the position in FirstAttrInitial and the two aptitude lists.
struct Aptitude {
  std::size_t initial;
  // Pointers to members let one piece of code read whichever list the key selects, from any row.
  List<int> PetRow::*factor;
  List<int> PetRow::*addition;
};

// Only "js" and "tz" are recognised by name; any other key, a misspelt one included, selects
// strength. The results are static, so the returned reference stays valid after the call.
const Aptitude& aptitudeOf(std::string_view key) {
  static constexpr Aptitude kStrength{0, &PetRow::LiliangFactor, &PetRow::LiliangAddition};
  static constexpr Aptitude kSpirit{1, &PetRow::JingshenFactor, &PetRow::JingshenAddition};
  static constexpr Aptitude kConstitution{2, &PetRow::TizhiFactor, &PetRow::TizhiAddition};
  if (key == "js") return kSpirit;
  if (key == "tz") return kConstitution;
  return kStrength;
}

// Entry `lv` (from 1) of `list` divided by 10; 0 for a level with no entry.
double tenthsAt(const List<int>& list, double lv) {
  const auto i = wholeKey(lv);
  // The test against 1 must stay: level 0 would pass the size test and then read before the first
  // entry.
  if (!i || *i < 1 || static_cast<std::size_t>(*i) > list.size()) return 0;
  // Dividing by 10.0 keeps the fraction: a stored 45 gives 4.5, where integer division would give
  // 4.
  return list[static_cast<std::size_t>(*i - 1)] / 10.0;
}

}  // namespace

RowSource<Entry> PetsConfTable::moduleRows() { return rowsInPlace(kEntries); }

void PetsConfTable::build(const RowSource<Entry>& source) { publishEntries(source, &Entry::petId); }

int PetsConfTable::getPetsFirstAttr(NumberArg petId, TextArg key) const {
  const PetRow* row = getPetsDataByPetId(petId);
  if (!row) return 0;
  const std::size_t position = aptitudeOf(key).initial;
  // Initial values are returned as stored, not in tenths: pet 101 with "tz" gives 9. A list too
  // short for the position gives 0.
  return position < row->FirstAttrInitial.size() ? row->FirstAttrInitial[position] : 0;
}

double PetsConfTable::getPetsFactorAttr(NumberArg petId, TextArg key, NumberArg lv) const {
  const PetRow* row = getPetsDataByPetId(petId);
  // The member pointer is fetched first and then applied to the row. Pet 101 with "js" at level 11
  // reads 28 and gives 2.8.
  return row ? tenthsAt(row->*aptitudeOf(key).factor, lv) : 0;
}

double PetsConfTable::getPetsAddition(NumberArg petId, TextArg key, NumberArg lv) const {
  const PetRow* row = getPetsDataByPetId(petId);
  // Pet 1 with "tz" at level 12 reads 500 and gives 50.
  return row ? tenthsAt(row->*aptitudeOf(key).addition, lv) : 0;
}

int PetsConfTable::getBodyid(NumberArg petId) const {
  const PetRow* row = getPetsDataByPetId(petId);
  // An unknown pet is given body 101, the guardian star general's, so that result does not prove
  // that the petId exists.
  return row ? row->body : 101;
}

int PetsConfTable::isGuide(NumberArg petId) const {
  const PetRow* row = getPetsDataByPetId(petId);
  return row ? row->guide : 0;
}

// An unknown pet and a skill absent from `necSkills` both give false, so the caller can't tell
// them apart.
bool PetsConfTable::checkIsNecSkill(NumberArg petId, NumberArg skillId) const {
  const PetRow* row = getPetsDataByPetId(petId);
  if (!row) return false;
  for (int skill : row->necSkills) {
    if (skill == skillId) return true;
  }
  return false;
}

const PetRow* PetsConfTable::getInfoByBodyid(NumberArg bodyid) const {
  // This scan reads `data_` directly, so it makes the built check itself.
  requireBuilt();
  for (const auto& [petId, row] : data_) {
    // The first match ends the scan, so bodies should be unique among the rows; the module's are
    // 1, 2 and 101.
    if (row->body == bodyid) return row;
  }
  return nullptr;
}

std::optional<std::int64_t> PetsConfTable::getPetIdByBodyid(NumberArg bodyid) const {
  requireBuilt();
  for (const auto& [petId, row] : data_) {
    // The answer is the map key, not a field of the row. An unknown body gives nothing, unlike
    // getBodyid with its fallback.
    if (row->body == bodyid) return petId;
  }
  return std::nullopt;
}

}  // namespace cfg
