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
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

template <class RowT>
class IdListTable : public ListTable<RowT> {
 public:
  using Row = RowT;

 protected:
  using ListTable<RowT>::ListTable;
  ~IdListTable() = default;

  void buildFrom(const RowSource<Row>& source) { this->publishFrom(source); }
  // A new list of the rows whose `id` equals `id`, in table order; empty when none.
  std::vector<const Row*> rowsOfId(NumberArg id) const {
    return rowsWhere(this->builtRows(), [&](const Row& row) { return row.id == id; });
  }
};

}  // namespace cfg
