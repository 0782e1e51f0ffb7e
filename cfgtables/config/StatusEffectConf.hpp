#pragma once
// StatusEffectConf: the effect ids (EffectConf) of four fight events that are no statuses of
// their own: a failed seal, a failed dispel, a revival and a counter-shock, keyed by event code.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. Codes compare byte for byte. One thread builds and reads the table; nothing
// is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API StatusEffectConfTable : public Table {
 public:
  struct Row {
    Text key = {};  // the event code, the key
    int effectid = 0;
    Text name = {};  // shown label
  };
  using Map = FlatMap<std::string_view, const Row*>;

  StatusEffectConfTable() : Table("StatusEffectConf") {}

  // The module's own four rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by event code; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of event code `key`, or nullptr.
  const Row* getInfo(TextArg key) const;
  // The row's `effectid`; 0 for a code without a row.
  int getEffectInfo(TextArg key) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API StatusEffectConfTable StatusEffectConf;

}  // namespace cfg
