#pragma once
// What the list tables whose rows are found by their `id` share (MapEffectsConf,
// MapTeleportsConf, ShopDialogConf): `data`, the rows in table order, several of them under one
// id, and a lookup that gives a new list of the rows of one id, in table order.
//
// The rows are published after the last (a failed build publishes none), where the source's rows
// lie; nothing is copied and nothing is cached. One thread builds and reads it; nothing is
// locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

template <class RowT>
class IdListTable : public Table {
 public:
  using Row = RowT;

  // The rows in table order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }

 protected:
  explicit IdListTable(std::string_view name) : Table(name) {}
  ~IdListTable() = default;

  void buildFrom(const RowSource<Row>& source) {
    beginBuild();
    publishList(source, data_);
    markBuilt();
  }
  // A new list of the rows whose `id` equals `id`, in table order; empty when none.
  std::vector<const Row*> rowsOfId(NumberArg id) const {
    requireBuilt();
    return rowsWhere(data_, [&](const Row& row) { return row.id == id; });
  }

 private:
  RowStore<Row> data_;
};

}  // namespace cfg
