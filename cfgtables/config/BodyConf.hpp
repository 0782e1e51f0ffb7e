#pragma once
// BodyConf: the one body record, stored under key 1: the figure's body value and the vertical
// positions of its heart and head, in the client's units.
//
// The rows are keyed by their place in the source, from 1. Built once by `build`, published
// after the last row (a failed build publishes none); read-only after. One thread builds and
// reads it; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API BodyConfTable : public Table {
 public:
  struct Row {
    int body = 0;
    int heartY = 0;
    int headY = 0;
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  BodyConfTable() : Table("BodyConf") {}

  // The module's one record.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`, the n-th row under key n; a source that throws leaves no
  // row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The records by key; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The record stored under `body`, or nullptr.
  const Row* getBodyConfById(NumberArg body) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API BodyConfTable BodyConf;

}  // namespace cfg
