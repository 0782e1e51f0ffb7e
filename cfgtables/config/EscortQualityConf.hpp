#pragma once
// EscortQualityConf: the three grades of escort convoy, by quality 1 to 3: what a convoy costs
// (items, with 10000 for money, and gold), how long it is safe, and its rewards.
//
// Built once by `build`, published after the last row; read-only after. One thread; nothing is
// locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API EscortQualityConfTable : public Table {
 public:
  struct Row {
    int quality = 0;
    std::string_view name = {};
    List<int> item = {};  // itemPairs: item id, count, ...
    int gold = 0;
    int safeTime = 0;
    List<int> reward1 = {};  // itemPairs
    List<int> reward2 = {};  // itemPairs
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  EscortQualityConfTable() : Table("EscortQualityConf") {}

  // The module's own three grades.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The grades by quality; empty until a build completes.
  const Map& data() const noexcept { return data_; }
  // The grade of `quality`, or nullptr.
  const Row* getQualityByQuality(NumberArg quality) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API EscortQualityConfTable EscortQualityConf;

}  // namespace cfg
