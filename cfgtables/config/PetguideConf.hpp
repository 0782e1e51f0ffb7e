#pragma once
// PetguideConf: the guide prompt with which the tutorial invites the player to try out a star
// general: one row, under guide id 6.
//
// Rows are kept by guide id in `data`, published after the last row (a failed build publishes
// none). Built once by `build`; read-only after. The module's rows lie in static storage and the
// table points at them. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API PetGuideRow {
  int id = 0;      // the guide id; the row's key
  int petid = 0;   // the petId of the star general to try out
  Text desc = {};  // dialogue line with style tags, naming the star general
};

class CFGTABLES_API PetguideConfTable : public KeyedTable<PetGuideRow> {
 public:
  PetguideConfTable() : KeyedTable("PetguideConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a guide id, or nullptr.
  const Row* getGuideInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API PetguideConfTable PetguideConf;

}  // namespace cfg
