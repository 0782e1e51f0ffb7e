#pragma once
// TipsMsgConf: short message texts by number. Rows are published only when the build
// completes. One thread; nothing is locked.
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

class CFGTABLES_API TipsMsgConfTable : public Table {
 public:
  struct Row {
    std::int64_t id = 0;
    Text msg;
  };

  using Map = FlatMap<std::int64_t, const Row*>;

  TipsMsgConfTable() : Table("TipsMsgConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The text under `Id`, or nothing (also for a fraction).
  std::optional<std::string_view> getMsgById(NumberArg Id) const;

  const Map& data() const noexcept { return data_; }

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API TipsMsgConfTable TipsMsgConf;

}  // namespace cfg
