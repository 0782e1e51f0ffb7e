#pragma once
// The shape of a table whose rows are a list, `data`, in the order of its source: found by their
// place (from 1), or handed out whole. A table derives from it, names its own operations and
// forwards them to the protected lookups here, which test the built flag.
//
//   class CFGTABLES_API XConfTable : public ListTable<XConfRow> {
//    public:
//     XConfTable() : ListTable("XConf") {}
//     static RowSource<Row> moduleRows();
//     void build(const RowSource<Row>& source = moduleRows());
//     const Row* getDataByIdx(NumberArg idx) const { return rowAtPlace(idx); }
//   };
//
// and in the table's .cpp, where the build is compiled:
//
//   void XConfTable::build(const RowSource<Row>& source) { publishFrom(source); }
//
// `collectFrom` publishes straight (a build that fails keeps the rows taken before the failure),
// `publishFrom` privately (a build that fails publishes none); see core/Table.hpp. The rows are
// those of the source, where they lie (core/RowStore.hpp). One thread; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

template <class RowT>
class ListTable : public Table {
 public:
  using Row = RowT;

  // The field `data`, the rows in list order. It tests no flag: empty before a build, and after
  // a failed one what the publishing style leaves.
  const RowStore<Row>& data() const noexcept { return rows_; }

 protected:
  explicit ListTable(std::string_view name) : Table(name) {}
  ~ListTable() = default;

  void collectFrom(const RowSource<Row>& source) {
    beginBuild();
    collectList(source, rows_);
    markBuilt();
  }
  void publishFrom(const RowSource<Row>& source) {
    beginBuild();
    publishList(source, rows_);
    markBuilt();
  }

  // The row at place `place` (from 1), or nullptr outside 1 to the row count (also for an
  // absent place or a fraction).
  const Row* rowAtPlace(std::optional<NumberArg> place) const {
    requireBuilt();
    return place ? findAt(rows_, *place) : nullptr;
  }
  // The row at the last place, or nullptr when the list is empty.
  const Row* lastRow() const {
    requireBuilt();
    return rows_.empty() ? nullptr : &rows_[rows_.size() - 1];
  }
  // The whole list, for an operation that hands it out.
  const RowStore<Row>& builtRows() const {
    requireBuilt();
    return rows_;
  }

  RowStore<Row> rows_;
};

}  // namespace cfg
