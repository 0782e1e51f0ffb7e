#pragma once
// The trading market's category trees: the row format, the tree, and the table that turns a flat
// row list into the tree on first use. ItemShiChangTypesConf (the market) and
// ItemShiChangGSTypesConf (the public-notice market) are two such tables, each with its own rows.
//
// The build step takes the rows into `confData` in order (straight style: a build that fails
// keeps the rows taken before the failure, and the lookups stay unavailable). The module's rows
// lie in static storage; the table points at them. The tree is a deferred index: the first
// lookup builds it from `confData`, inside that lookup rather than the guarded build step. The
// rows are the tree's nodes, so nothing is copied; the rows are read-only, so the map of each
// node's children is kept by the table beside the rows (`children`). `data` is an empty map
// until the tree is built, then the tree; `isParse` tells which.
//
// One thread builds and reads the tables; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct MarketCategoryRow;

// Children by category number, or the top level of a tree by first-level number.
using MarketCategoryTree = std::map<std::int64_t, const MarketCategoryRow*>;

// One category at one level. The three type numbers tell what a row stands for: (f, -1, -1) the
// first-level category f; (f, 0, 0) its all entry; (f, s, -1) its second-level entry s; (f, s, 0)
// that entry's all entry; (f, s, t) the third-level entry t. -1 in `firstType` marks a row that
// belongs nowhere. The build places a row by free slots, not by form (see parstConfData).
struct CFGTABLES_API MarketCategoryRow {
  Text typeName;   // "全部" for every all entry
  int weight = 0;  // display order of the row's first-level category
  int firstType = -1;
  int secondType = -1;
  int thirdType = -1;
  int firstIcon = 0;   // 0 in every row
  int secondIcon = 0;  // an item id whose icon stands for a second-level entry
  int thirdIcon = 0;   // the same for a third-level entry
  // The level filter: pairs ("全部", 0), ("30级", 30), ...; a row without one holds one empty
  // text and no number.
  List<Text> lvTypeNames = {};
  List<int> lvTypeIdxs = {};
};

class CFGTABLES_API MarketCategoryTable : public Table {
 public:
  // The build step: drops what the table held (rows and tree), then takes every row of `source`
  // into `confData`, in order. The lookups are available once the last row is in.
  void build(const RowSource<MarketCategoryRow>& source);

  // The fields of the table. They exist from construction and test no flag: the rows in the
  // order taken (the tree's nodes), whether the tree has been built, and `data`: the empty
  // load-time map until the tree is built, then the tree.
  const RowStore<MarketCategoryRow>& confData() const noexcept { return confData_; }
  bool isParse() const noexcept { return tree_ != nullptr; }
  const MarketCategoryTree& data() const noexcept { return tree_ ? tree_->top : loadTimeData_; }
  // The children of `node` in the tree: keyed by secondType under a first-level node and by
  // thirdType under a second-level node. Empty for a node without children, for every row until
  // the tree is built, and for a row that is not one of this table's.
  const MarketCategoryTree& children(const MarketCategoryRow& node) const noexcept;

  // Builds the tree from `confData` and makes it `data`. Walking the rows in order, a row with
  // firstType -1 is skipped; otherwise the row takes the first free slot of first, second and
  // third level under its type numbers, and a row that finds its level's slot taken where its
  // next type number is -1 is dropped. A row whose three slots are all taken is dropped with one
  // debugLog line, "配置错误 " and the row's text. The first row always wins a slot.
  //
  // The lookups call it once. Called again, it builds the same tree afresh, with new maps,
  // writing no log line (the faults were reported by the first build); maps handed out earlier
  // stay valid.
  void parstConfData() const;

  // The tree, built first while `isParse` is false.
  const MarketCategoryTree& getData() const;

  // The node under the given numbers, applied in order: the first-level node under `firstType`,
  // then its child under `secondType`, then that node's child under `thirdType`; an absent
  // argument is skipped, so (first, absent, third) applies the third number at the second level.
  // Without `firstType`, or where a node is missing, nothing. Numbers are whole: a fraction
  // finds nothing; 0 is a key (the all entry); -1 finds nothing. Builds the tree first while
  // `isParse` is false, also when every argument is absent.
  const MarketCategoryRow* getDataByType(std::optional<NumberArg> firstType = std::nullopt,
                                         std::optional<NumberArg> secondType = std::nullopt,
                                         std::optional<NumberArg> thirdType = std::nullopt) const;

 protected:
  explicit MarketCategoryTable(std::string_view name) : Table(name) {}
  ~MarketCategoryTable() = default;

 private:
  // A tree built from `confData`: the top map, and the children of each row by its position.
  struct Tree {
    MarketCategoryTree top;
    std::vector<MarketCategoryTree> children;
  };
  const Tree& tree() const;
  // The position in `confData` of one of its rows.
  std::size_t positionOf(const MarketCategoryRow& row) const noexcept {
    return static_cast<std::size_t>(&row - confData_.begin());
  }

  RowStore<MarketCategoryRow> confData_;
  const MarketCategoryTree loadTimeData_{};
  const MarketCategoryTree noChildren_{};
  // Every tree built since the last build step, so that no map handed out dangles; the last is
  // the current one.
  mutable std::vector<std::unique_ptr<const Tree>> builtTrees_;
  mutable const Tree* tree_ = nullptr;
};

}  // namespace cfg
