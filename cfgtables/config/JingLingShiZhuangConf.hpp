#pragma once
// JingLingShiZhuangConf: the sprite outfits, each with its icon and body, the item that
// unlocks it, the attribute it grants and its description.
//
// Rows are kept by outfit id in `data`, published after the last row (a build that fails
// publishes none). The build writes nothing outside the table. Built once by `build`; read-only
// after. The module's rows are literal data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API SpriteOutfitRow {
  int id = 0;  // the key
  Text name = {};
  List<int> icon = {};      // one icon number
  List<int> body = {};      // one body number
  List<int> unlockid = {};  // the item that unlocks the outfit
  List<int> attr = {};      // attribute pairs: abilityIndex, stored value
  List<Text> desc = {};     // one text
};

class CFGTABLES_API JingLingShiZhuangConfTable : public KeyedTable<SpriteOutfitRow> {
 public:
  JingLingShiZhuangConfTable() : KeyedTable("JingLingShiZhuangConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an outfit id, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API JingLingShiZhuangConfTable JingLingShiZhuangConf;

}  // namespace cfg
