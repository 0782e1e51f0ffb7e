#pragma once
// MountEquipQiangHuaConf: the star-upgrade terms of the four mount equipment pieces (210000 to
// 210003, each at the qualities 1 to 4) for the star levels 1 to 99.
//
// The build step appends range rows to the flat list `confData` (straight style: a build that
// fails keeps the rows appended before the failure). Each range row covers the star levels
// starLvBeg to starLvEnd, with four terms written as star formulas over `starLv`. The index
// `data`, by id, then quality, then star level, is deferred: the first lookup expands every
// range row into one row per star level, and the index is then kept; `isParse` tells whether it
// has been built. Of two range rows that cover one id, quality and star level the later wins.
//
// A star formula is compiled once per range row and run once per star level against the shared
// evaluation context (platform/FormulaTexts.hpp), which keeps the values of the last run
// afterwards. A formula that does not compile gives 0 at every star level, silently: nothing is
// logged or raised. A formula that reaches no "return" leaves that field absent in the row.
//
// The module's range rows lie in static storage, and so do their expanded rows: the library's
// build expands them, and the first expansion over the module's rows publishes those rows
// (setting the evaluation context to what the expansion would have left in it) and indexes
// them; a later one copies them. Rows of any other source are expanded at run time. An expanded row
// holds its name itself and views the lists of its range row; the index refers to expanded rows
// that never move. A rebuild
// (`parstConfData`) makes a new index (and, at run time, new rows) and keeps the earlier ones,
// so a row taken before a rebuild stays valid. Building the table again from a row source drops
// every row and index handed out before.
//
// One thread builds and reads the table; nothing is locked.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/ShortText.hpp"
#include "cfgtables/core/Table.hpp"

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

// One star level of a range row: the 19 fields of the star-upgrade row, in its order. The four
// terms that star formulas compute hold the formula's value, and are absent where the formula
// reached no "return"; the other fields are those of the range row.
struct CFGTABLES_API MountEquipQiangHuaConfRow {
  int id = 0;
  ShortText<23> name = {};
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

class CFGTABLES_API MountEquipQiangHuaConfTable : public Table {
 public:
  using Row = MountEquipQiangHuaConfRow;
  // The index, by id, then quality, then star level, leading to the expanded row. Only keys that
  // some expanded row carries have an entry, so no map in it is empty.
  using StarMap = FlatMap<std::int64_t, const Row*>;
  using QualityMap = FlatMap<std::int64_t, StarMap>;
  using Index = FlatMap<std::int64_t, QualityMap>;

  MountEquipQiangHuaConfTable() : Table("MountEquipQiangHuaConf") {}

  // The module's own 16 range rows: ids 210000 to 210003 in turn, each with the qualities 1 to 4,
  // every one covering the star levels 1 to 99.
  static RowSource<StarUpgradeRangeRow> moduleRows();
  // The build step: drops what the table held, then appends every row of `source` to
  // `confData`, in order. The lookups are available once the last row is in.
  void build(const RowSource<StarUpgradeRangeRow>& source = moduleRows());

  // The fields of the table. They exist from construction, whatever became of the build, and
  // test no flag: the range rows in the order appended; whether the index has been built; the
  // current index (the empty load-time map until the first expansion).
  const RowStore<StarUpgradeRangeRow>& confData() const noexcept { return confData_; }
  bool isParse() const noexcept { return isParse_; }
  const Index& data() const noexcept { return *data_; }

  // Expands every range row of `confData`, in order, into one row per star level of its range
  // (a range whose start is past its end adds nothing), makes the result `data` and sets
  // `isParse`. A repeated call expands afresh.
  void parstConfData() const;

  // The expanded row of (id, quality, starLv), building the index first while `isParse` is false
  // (also when an argument is absent). Only a call with all three keys, each one present in the
  // index, gives a row; it never gives a map. A key is a whole number (1 and 1.0 find the same
  // entry, a fraction finds nothing).
  const Row* getDataByType(std::optional<NumberArg> id = std::nullopt,
                           std::optional<NumberArg> quality = std::nullopt,
                           std::optional<NumberArg> starLv = std::nullopt) const;

 private:
  // The rows of one expansion: made at run time (reserved in full before the first is added, so
  // none ever moves) or those of the module, in static storage; and the index over them.
  struct Expansion {
    std::vector<Row> made;
    std::span<const Row> rows;
    Index index;
  };

  // The expanded rows of the module's own range rows, in their order, as the library's build
  // wrote them (gen/MountEquipExpansionGen.cpp runs this table's own expansion to write them).
  static std::span<const Row> writtenExpansion();
  // Whether confData holds the module's own range rows and nothing else.
  bool holdsModuleRows() const noexcept;
  // Appends the rows of every range row of confData, expanded now, in order.
  void expand(std::vector<Row>& rows) const;

  RowStore<StarUpgradeRangeRow> confData_;
  mutable bool isParse_ = false;
  Index loadTimeData_;
  // Every expansion since the last build step, kept so that no row handed out dangles.
  mutable std::vector<std::unique_ptr<const Expansion>> expansions_;
  // The current index: the load-time map, or that of the last expansion.
  mutable const Index* data_ = &loadTimeData_;
};

extern CFGTABLES_API MountEquipQiangHuaConfTable MountEquipQiangHuaConf;

}  // namespace cfg
