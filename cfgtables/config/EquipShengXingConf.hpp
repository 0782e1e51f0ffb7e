#pragma once
// The star-upgrade table: for every equipment id, quality and star level, the terms of raising
// that piece by one star.
//
// The rows go into the flat list `confData` as the build step appends them (straight style: a
// build that fails keeps the rows appended before the failure). The nested index `data`, by id,
// then quality, then star level, is deferred: the first lookup builds it from all rows, and it
// is then kept; `isParse` tells whether it has been built. Of two rows with one id, quality and
// star level the later wins in the index; the earlier stays in `confData` only.
//
// The index holds pointers to the rows of `confData`, which never move once appended. A rebuild
// (`parstConfData`) makes a new index and keeps the earlier ones, so a map or a reference taken
// before a rebuild goes on showing the index it came from. Building the table again from a row
// source drops every row and index handed out before.
//
// One thread builds and reads the table; nothing is locked.
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "cfgtables/config/StarUpgradeRow.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

// The index of the table, by id, then quality, then star level, leading to the stored row.
// Only keys that some row carries have an entry, so no map in it is empty. Ids are hashed (a
// walk visits them in no defined order); qualities and star levels are walked ascending.
using StarUpgradeStarMap = std::map<int, const StarUpgradeRow*>;
using StarUpgradeQualityMap = std::map<int, StarUpgradeStarMap>;
using StarUpgradeIndex = std::unordered_map<int, StarUpgradeQualityMap>;

namespace starup {

// The rows of the row groups `first` to `last`, appended in group order (groups 7 to 16, see
// EquipShengXingRows.hpp; std::out_of_range outside them). The table's own rows are
// rowGroups(7, 16); a range of groups builds the table as far as those groups reach.
CFGTABLES_API RowSource<StarUpgradeRow> rowGroups(int first = 7, int last = 16);

}  // namespace starup

class CFGTABLES_API EquipShengXingConfTable : public Table {
 public:
  EquipShengXingConfTable();

  // The build step: drops what the table held, then appends every row of `source` to
  // `confData`, in order. The lookups are available once the last row is in.
  void build(const RowSource<StarUpgradeRow>& source = starup::rowGroups());

  // Appends the rows of `source` at the end of `confData`, as a later row group of the build
  // step would. The lookups do not see them until the index is built again (`parstConfData`).
  void appendRows(const RowSource<StarUpgradeRow>& source);

  // The fields of the table. They exist from construction, whatever became of the build, and
  // test no flag: all rows in the order appended; whether the index has been built; the
  // current index (the empty load-time map until the first build).
  const RowStore<StarUpgradeRow>& confData() const noexcept { return confData_; }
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
  const StarUpgradeIndex& index() const;

  RowStore<StarUpgradeRow> confData_;
  mutable bool isParse_ = false;
  StarUpgradeIndex loadTimeData_;
  // Every index built since the last build step, kept so that no map handed out dangles.
  mutable std::vector<std::unique_ptr<const StarUpgradeIndex>> builtIndexes_;
  // The current index: the load-time map, or the last one built.
  mutable const StarUpgradeIndex* data_ = &loadTimeData_;
};

extern CFGTABLES_API EquipShengXingConfTable EquipShengXingConf;

}  // namespace cfg
