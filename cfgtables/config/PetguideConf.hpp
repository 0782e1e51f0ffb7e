#pragma once
// PetguideConf: the guide prompt with which the tutorial invites the player to try out a star
// general: one row, under guide id 6.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API PetGuideRow {
  int id = 0;      // the guide id; the row's key
  int petid = 0;   // the petId of the star general to try out
  Text desc = {};  // dialogue line with style tags, naming the star general
};

class CFGTABLES_API PetguideConfTable : public Table {
 public:
  using Row = PetGuideRow;
  using Map = FlatMap<std::int64_t, const PetGuideRow*>;

  PetguideConfTable() : Table("PetguideConf") {}

  static RowSource<PetGuideRow> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<PetGuideRow>& source = moduleRows());

  // The rows by guide id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of a guide id, or nullptr.
  const PetGuideRow* getGuideInfo(NumberArg id) const;

 private:
  RowStore<PetGuideRow> rows_;
  Map data_;
};

extern CFGTABLES_API PetguideConfTable PetguideConf;

}  // namespace cfg
