#pragma once
// GuajiMapConf: the maps for idle farming, each with its level band (both ends included; the
// bands follow each other from level 22 to 139) and the companions listed for it.
//
// `data` keys the maps by `index`; published after the last row (a failed build publishes none),
// read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API GuajiMapConfTable : public Table {
 public:
  struct Row {
    int index = 0;  // the key
    int body = 0;   // bodyId of the map's figure
    Text name = {};
    int mapid = 0;
    int minlv = 0;
    int maxlv = 0;
    List<int> petlist = {};  // petIds, in list order
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  GuajiMapConfTable() : Table("GuajiMapConf") {}

  // The module's own eleven maps.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The maps by index; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The map row of `index`, or nullptr.
  const Row* getInfo(NumberArg index) const;
  // The data map itself.
  const Map& getData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API GuajiMapConfTable GuajiMapConf;

}  // namespace cfg
