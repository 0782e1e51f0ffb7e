#pragma once
// GuajiMapConf: the maps for idle farming, each with its level band (both ends included; the
// bands follow each other from level 22 to 139) and the companions listed for it.
//
// `data` keys the maps by `index`; published after the last row (a failed build publishes none),
// read-only after. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API GuajiMapConfRow {
  int index = 0;  // the key
  int body = 0;   // bodyId of the map's figure
  Text name = {};
  int mapid = 0;
  int minlv = 0;
  int maxlv = 0;
  List<int> petlist = {};  // petIds, in list order
};

class CFGTABLES_API GuajiMapConfTable : public KeyedTable<GuajiMapConfRow> {
 public:
  GuajiMapConfTable() : KeyedTable("GuajiMapConf") {}

  // The module's own eleven maps.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The map row of `index`, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }
  // The data map itself.
  const Map& getData() const { return builtData(); }
};

extern CFGTABLES_API GuajiMapConfTable GuajiMapConf;

}  // namespace cfg
