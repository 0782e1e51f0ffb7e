#pragma once
// ExtraAttributesConf: the extra attributes that the master phases grant, each a description
// with the placeholder "Formula" and a formula text over "level" that gives the bonus at a level.
//
// The module's rows lie in static storage; the table points at them. Rows are kept by id in
// `data`, published after the last row (a failed build publishes none).
// getExtraAttributeTextById does not need a completed build: it reads whatever `data` holds.
// Built once by `build`; read-only after. One thread; nothing is locked.
#include <cstdint>
#include <map>
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API ExtraAttributesConfTable : public Table {
 public:
  struct Row {
    int id = 0;
    Text description = {};  // shown text, holding "Formula" where the bonus goes
    Text formula = {};      // formula text over "level", or a bare number
  };
  using Map = std::map<std::int64_t, const Row*>;

  ExtraAttributesConfTable() : Table("ExtraAttributesConf") {}

  // The module's own 89 rows, ids 1 to 89.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The description of row `id` with the bonus at the player's current level (asked of the
  // client at every call) in place of every "Formula". "" for an id without a row, and for every
  // id while the table has no rows. A formula that gives no value fills in "".
  std::string getExtraAttributeTextById(NumberArg id) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API ExtraAttributesConfTable ExtraAttributesConf;

}  // namespace cfg
