#pragma once
// EquipConf: one row for every star step of every equipment piece in this table's own
// numbering, and the sum of the properties a piece has gained at a star level over the quality
// tiers that lead up to it (its quality chain).
//
// The tiers of one piece have consecutive ids, the tier of quality q the id of quality 0 plus q,
// each with its star steps from 0. Rows are kept in `data` by the composite key of id and
// star ("1001_0"), published after the last row (a failed build publishes none). The module's
// rows are literal data in static storage. Built once by `build`; read-only after. One thread;
// nothing is locked.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API EquipConfRow {
  int id = 0;  // equipId in this table's numbering, from 1001
  Text name = {};
  int type = 0;   // kind of piece: 0 helmet, ... 5 shoes
  int level = 0;  // level attached to the step
  int quality = 0;
  int star = 0;  // star level within the tier, from 0
  int icon = 0;  // one per tier
  int job = 0;
  Text desc = {};
  int cost = 0;
  List<int> materials = {};   // pair list: (EquipMaterialsConf id, count)
  List<int> propertys = {};   // pair list: (abilityIndex, amount) that this star step adds
  List<int> stoneType = {};   // gem kinds the piece takes
  List<int> maxStoneLv = {};  // one item id per entry of stoneType
  Text stoneInlayDesc = {};   // "" when the piece takes no gems
};

class CFGTABLES_API EquipConfTable : public KeyedTable<EquipConfRow, std::string> {
 public:
  // What getEquipPropertys gives: the summed amount of every abilityIndex, and the number of
  // distinct indexes among them.
  struct Propertys {
    std::map<int, std::int64_t> sums;
    int count = 0;
    friend bool operator==(const Propertys&, const Propertys&) = default;
  };

  EquipConfTable() : KeyedTable("EquipConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a composite key text ("1001_0"), or nullptr.
  const Row* getEquipDataById(TextArg Id) const { return rowByText(Id); }

  // The properties that piece `equipId` has at star level `starLv`, summed over its quality
  // chain: for the row of (equipId, starLv), of quality Q, every tier q from 0 to Q (id
  // equipId - (Q - q)) counts its stars 1 to 5, and the top tier its stars 1 to the row's own
  // star; star 0 never counts, and a missing row in the chain is skipped. Each row's property
  // pairs are read two entries at a time (an odd last entry is ignored); an amount of 0 still
  // makes its index count. No row for (equipId, starLv), or a fraction, gives {} and 0.
  // A new result on every call.
  Propertys getEquipPropertys(NumberArg equipId, NumberArg starLv) const;
};

extern CFGTABLES_API EquipConfTable EquipConf;

}  // namespace cfg
