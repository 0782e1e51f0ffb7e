#pragma once
// Star-upgrade terms given by ranges of star levels, and their expansion into one row per star
// level: the rows of the mount equipment's table (config/MountEquipQiangHuaConf.hpp).
//
// A range row covers the star levels starLvBeg to starLvEnd, with four terms written as star
// formulas over `starLv`. The expansion compiles each formula once per range row and runs it
// once per star level against the shared evaluation context (platform/FormulaTexts.hpp), which
// keeps the values of the last run afterwards. A formula that does not compile gives 0 at every
// star level, silently: nothing is logged or raised. A formula that reaches no "return" leaves
// that field absent in the row.
//
// The library's build runs the same expansion over the table's own range rows and writes the
// rows as constant data; their names are positions in the name table it writes beside them
// (MountEquipNames), so that those rows hold no pointer for them. A row expanded at run time
// views its range row's name and lists.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowName.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// The terms of one piece and quality over a range of star levels: the fields of the star-upgrade
// row (StarUpgradeRow), in its order, with `starLv` replaced by the range's first and last star
// level and four terms held as star formula texts.
struct CFGTABLES_API StarUpgradeRangeRow {
  int id = 0;
  Text name = {};
  int quality = 0;
  int starLvBeg = 0;
  int starLvEnd = 0;
  Text starRate = {};  // star formula
  int stuffId = 0;
  Text stuffCnt = {};  // star formula
  int stuffMoney = 0;
  Text upRate = {};  // star formula
  int downStarLv = 0;
  int downStuffId = 0;
  int downStuffCntRate = 0;
  Text downStuffCnt = {};  // star formula
  int downStuffMoneyRate = 0;
  int downStuffMoney = 0;
  List<int> attr = {};
  List<int> xlid = {};
  List<int> xlcnt = {};
  List<int> skills = {};  // pair list: (skillId, flag)
};

// The name table of the mount equipment's written rows, written by the build beside them.
struct CFGTABLES_API MountEquipNames {
  static std::string_view text() noexcept;
};

// One star level of a range row: the 19 fields of the star-upgrade row, in its order. The four
// terms that star formulas compute hold the formula's value, and are absent where the formula
// reached no "return"; the other fields are those of the range row.
struct CFGTABLES_API MountEquipQiangHuaConfRow {
  int id = 0;
  RowName<MountEquipNames> name = {};
  int quality = 0;
  int starLv = 0;
  std::optional<double> starRate = std::nullopt;
  int stuffId = 0;
  std::optional<double> stuffCnt = std::nullopt;
  int stuffMoney = 0;
  std::optional<double> upRate = std::nullopt;
  int downStarLv = 0;
  int downStuffId = 0;
  int downStuffCntRate = 0;
  std::optional<double> downStuffCnt = std::nullopt;
  int downStuffMoneyRate = 0;
  int downStuffMoney = 0;
  List<int> attr = {};
  List<int> xlid = {};
  List<int> xlcnt = {};
  List<int> skills = {};
};

// Every range row of `ranges`, in order, expanded into one row per star level of its range (a
// range whose start is past its end adds nothing), the rows in that order. The evaluation
// context is left with the quality and the star level of the last row made.
CFGTABLES_API std::vector<MountEquipQiangHuaConfRow> expandStarUpgradeRanges(
    std::span<const StarUpgradeRangeRow> ranges);

}  // namespace cfg
