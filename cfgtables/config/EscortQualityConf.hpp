#pragma once
// EscortQualityConf: the three grades of escort convoy, by quality 1 to 3: what a convoy costs
// (items, with 10000 for money, and gold), how long it is safe, and its rewards.
//
// Built once by `build`, published after the last row; read-only after. One thread; nothing is
// locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API EscortQualityRow {
  int quality = 0;
  Text name = {};
  List<int> item = {};  // itemPairs: item id, count, ...
  int gold = 0;
  int safeTime = 0;
  List<int> reward1 = {};  // itemPairs
  List<int> reward2 = {};  // itemPairs
};

class CFGTABLES_API EscortQualityConfTable : public KeyedTable<EscortQualityRow> {
 public:
  EscortQualityConfTable() : KeyedTable("EscortQualityConf") {}

  // The module's own three grades.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The grade of `quality`, or nullptr.
  const Row* getQualityByQuality(NumberArg quality) const { return rowByNumber(quality); }
};

extern CFGTABLES_API EscortQualityConfTable EscortQualityConf;

}  // namespace cfg
