#pragma once
// JieHunFanPaiConf: the twenty faces of the wedding card-flip game, by id 1 to 20: the figure
// drawn on each face and the name shown under it.
//
// Built once by `build`, published after the last row; `data` and the lookup are available only
// once a build has completed. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API JieHunFanPaiConfTable : public Table {
 public:
  struct Row {
    int id = 0;
    int shape = 0;  // bodyId of the figure on the face
    std::string_view desc = {};
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  JieHunFanPaiConfTable() : Table("JieHunFanPaiConf") {}

  // The module's own twenty faces.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The faces by id.
  const Map& data() const;
  // The face of `id`, or nullptr.
  const Row* getInfo(NumberArg id) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API JieHunFanPaiConfTable JieHunFanPaiConf;

}  // namespace cfg
