#pragma once
// What the value tables share (JobDesConf, NpcSelfTalkConf): `data` maps a whole number to a
// text, the plain text itself rather than a record.
//
// The texts are published after the last entry (a build that fails publishes none); of two
// entries under one key the later stays. They are views of the entries' own: the module's entries
// lie in static storage, and entries handed in at run time are kept by the table, so that the
// texts last as long as it does. One thread builds and reads it; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// What a row source hands the build step: a key and its text.
struct CFGTABLES_API TextValueRow {
  int key = 0;
  Text text = {};
};

class CFGTABLES_API TextValueTable : public Table {
 public:
  using Row = TextValueRow;
  using Map = FlatMap<std::int64_t, std::string_view>;

  // The texts by key; empty until a build completes.
  const Map& data() const noexcept { return data_; }

 protected:
  explicit TextValueTable(std::string_view name) : Table(name) {}
  ~TextValueTable() = default;

  void buildFrom(const RowSource<Row>& source);
  // The text under the whole key of `key`, or nothing (also for a fraction or NaN).
  std::optional<std::string_view> textOf(NumberArg key) const;

 private:
  RowStore<Row> rows_;  // what `data` views
  Map data_;
};

}  // namespace cfg
