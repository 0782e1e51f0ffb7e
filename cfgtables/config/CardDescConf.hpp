#pragma once
// CardDescConf: the benefits of the two privilege cards. A benefit belongs to card 1 or 2, or
// to both (mtype 0).
//
// Rows are kept by index in `data`, published after the last row (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API CardDescConfRow {
  int index = 0;  // display order
  int mtype = 0;  // the card: 1 or 2, or 0 for a benefit of both
  Text name = {};
  Text desc = {};
};

class CFGTABLES_API CardDescConfTable : public KeyedTable<CardDescConfRow> {
 public:
  CardDescConfTable() : KeyedTable("CardDescConf") {}

  // The module's own 16 benefits, indexes 1 to 16.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The benefit at `index`, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }

  // A new list of the benefit list of card `mtype`: its own rows and every row of both cards
  // (mtype 0) once, by index ascending; the rows are the stored ones. The card is matched
  // exactly, so 0, a number that is no card, no card at all or any text gives the rows of both
  // cards alone.
  std::vector<const Row*> getInfoByType(NumberArg mtype) const;
  std::vector<const Row*> getInfoByType(TextArg mtype) const;
  std::vector<const Row*> getInfoByType() const;
};

extern CFGTABLES_API CardDescConfTable CardDescConf;

}  // namespace cfg
