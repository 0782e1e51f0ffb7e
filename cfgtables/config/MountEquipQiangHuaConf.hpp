#pragma once
// MountEquipQiangHuaConf: the star-upgrade terms of the four mount equipment pieces (210000 to
// 210003, each at the qualities 1 to 4) for the star levels 1 to 99.
//
// The build step appends range rows (shared/StarUpgradeRanges.hpp) to the flat list `confData`
// (straight style: a build that fails keeps the rows appended before the failure). Each range
// row covers the star levels starLvBeg to starLvEnd, with four terms written as star formulas
// over `starLv`. The index `data`, by id, then quality, then star level, is deferred: the first
// lookup expands every range row into one row per star level (expandStarUpgradeRanges), and the
// index is then kept; `isParse` tells whether it has been built. Of two range rows that cover one
// id, quality and star level the later wins.
//
// A star formula is compiled once per range row and run once per star level against the shared
// evaluation context (platform/FormulaTexts.hpp), which keeps the values of the last run
// afterwards. A formula that does not compile gives 0 at every star level, silently: nothing is
// logged or raised. A formula that reaches no "return" leaves that field absent in the row.
//
// The module's range rows lie in static storage, and so do their expanded rows: the library's
// build expands them with the same function, and the first expansion over the module's rows
// publishes those rows (setting the evaluation context to what the expansion would have left in
// it) and indexes them; a later one copies them. Rows of any other source are expanded at run
// time. An expanded row views the name and the lists of its range row (a written row names its
// text in the name table written beside it); the index refers to expanded rows that never move.
// A rebuild (`parstConfData`) makes a new index (and, at run time, new rows) and keeps the
// earlier ones, so a row taken before a rebuild stays valid. Building the table again from a row
// source drops every row and index handed out before.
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
#include "cfgtables/core/Table.hpp"
#include "cfgtables/shared/StarUpgradeRanges.hpp"

namespace cfg {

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

  // Whether confData holds the module's own range rows and nothing else.
  bool holdsModuleRows() const noexcept;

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
