#pragma once
// CombinTZConf: the pet combination recipes, by recipe number 1 to 11: two input pets, the
// level named for each, and the pet the recipe gives. The pair of inputs is no key: two recipes
// may name the same inputs and give different pets.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread; nothing is locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API PetCombinationRow {
  int index = 0;  // the recipe number; the row's key
  int pet1 = 0;   // petId of the first input
  int lv1 = 0;
  int pet2 = 0;  // petId of the second input
  int lv2 = 0;
  int petget = 0;  // petId of the pet the recipe gives
};

class CFGTABLES_API CombinTZConfTable : public KeyedTable<PetCombinationRow> {
 public:
  CombinTZConfTable() : KeyedTable("CombinTZConf") {}

  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The recipe of a number, or nullptr (also for no number).
  const Row* getInfo(std::optional<NumberArg> index = std::nullopt) const {
    return rowByNumber(index);
  }
};

extern CFGTABLES_API CombinTZConfTable CombinTZConf;

}  // namespace cfg
