#pragma once
// houseConf: the three house sizes a character can buy, by id 1 to 3: the level and money
// needed, the limits and amounts that go with the size, and a description of the rooms.
//
// Built once by `build`, published after the last row; `data` and the lookup are available only
// once a build has completed. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API HouseRow {
  int id = 0;
  Text name = {};
  int buylv = 0;  // roleLv needed to buy
  std::int64_t buymoney = 0;
  int maxjjcnt = 0;
  std::int64_t maxmoney = 0;
  int taskminmoney = 0;
  int taskaddss = 0;
  Text desc = {};
};

class CFGTABLES_API HouseConfTable : public KeyedTable<HouseRow> {
 public:
  HouseConfTable() : KeyedTable("houseConf") {}

  // The module's own three sizes.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The houses by id.
  const Map& data() const { return builtData(); }
  // The house of `id`, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API HouseConfTable houseConf;

}  // namespace cfg
