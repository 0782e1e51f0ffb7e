#pragma once
// The star-upgrade table: for every equipment id, quality and star level, the terms of raising
// that piece by one star.
//
// The rows stand in the flat list `confData` in the order the build step appends them (straight
// style: a build that fails keeps the rows appended before the failure). The module's own rows
// lie in read-only data as the build of the library made them; the table points at them and the
// load copies nothing. The nested index `data`, by id, then quality, then star level, is
// deferred: the first lookup builds it from all rows, and it is then kept; `isParse` tells
// whether it has been built. Of two rows with one id, quality and star level the later wins in
// the index; the earlier stays in `confData` only. Over the module's own rows the first lookup
// publishes the index that the library's build worked out for them (StarUpgradeIndex.hpp), so
// that it costs next to nothing.
//
// The index holds pointers to the rows of `confData`, which never move once appended. A rebuild
// (`parstConfData`) makes a new index and keeps the earlier ones, so a map or a reference taken
// before a rebuild goes on showing the index it came from. Building the table again from a row
// source drops every row and index handed out before.
//
// One thread builds and reads the table; nothing is locked.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/shared/StarUpgradeIndex.hpp"
#include "cfgtables/shared/StarUpgradeRow.hpp"

namespace cfg {

class CFGTABLES_API EquipShengXingConfTable : public Table {
 public:
  EquipShengXingConfTable();

  // The build step: drops what the table held, then appends every row of `source` to
  // `confData`, in order. The lookups are available once the last row is in. Without a source
  // the module's own rows (row groups 7 to 16) go straight into `confData`.
  void build();
  void build(const RowSource<StarUpgradeRow>& source);

  // Appends the rows of `source` at the end of `confData`, as a later row group of the build
  // step would. The lookups do not see them until the index is built again (`parstConfData`).
  void appendRows(const RowSource<StarUpgradeRow>& source);

  // The fields of the table. They exist from construction, whatever became of the build, and
  // test no flag: all rows in the order appended; whether the index has been built; the
  // current index (the empty load-time map until the first build).
  const StarUpgradeRows& confData() const noexcept { return confData_; }
  bool isParse() const noexcept { return isParse_; }
  const StarUpgradeIndex& data() const noexcept { return *data_; }

  // Builds a new index from all rows of `confData`, the later of two rows with one key
  // winning, makes it `data` and sets `isParse`. A repeated call builds afresh.
  void parstConfData() const;

  // The whole index, built first while `isParse` is false: the same map on every call until
  // a rebuild.
  const StarUpgradeIndex& getData() const;

  // The lookup, in one overload per set of given arguments, each building the index first
  // while `isParse` is false (also when `id` is absent). A key is a whole number: 1001 and
  // 1001.0 find the same entry, a fraction or NaN finds nothing, 0 is a key like any other.
  // An absent `id`, an id without rows, or a missing quality or star level gives nullptr.
  // Results are the index's own maps and rows.
  //
  // (id): the id's quality map.
  const StarUpgradeQualityMap* getDataByType(std::optional<NumberArg> id = std::nullopt) const;
  // (id, quality): the star map of that quality.
  const StarUpgradeStarMap* getDataByType(std::optional<NumberArg> id, NumberArg quality) const;
  // (id, absent quality, starLv): the id's quality map looked up with the star level as a
  // quality, so the star map of the quality numbered `starLv`; never a row.
  const StarUpgradeStarMap* getDataByType(std::optional<NumberArg> id, std::nullopt_t,
                                          NumberArg starLv) const;
  // (id, quality, starLv): the row.
  const StarUpgradeRow* getDataByType(std::optional<NumberArg> id, NumberArg quality,
                                      NumberArg starLv) const;

 private:
  // The index, built first while `isParse` is false (which it also is after any build step, so
  // that a table whose build failed answers nothing).
  const StarUpgradeIndex& index() const { return isParse_ ? *data_ : firstIndex(); }
  const StarUpgradeIndex& firstIndex() const;

  void beginRows();
  // Whether confData holds the module's own rows and nothing else.
  bool holdsModuleRows() const noexcept;

  StarUpgradeRows confData_;
  mutable bool isParse_ = false;
  const StarUpgradeIndex loadTimeData_;
  // Every index built since the last build step, kept so that no map handed out dangles.
  mutable std::vector<std::unique_ptr<const StarUpgradeIndex>> builtIndexes_;
  // The current index: the load-time map, or the last one built.
  mutable const StarUpgradeIndex* data_ = &loadTimeData_;
};

extern CFGTABLES_API EquipShengXingConfTable EquipShengXingConf;

}  // namespace cfg
