#pragma once
// PetAttrTipsConf: the attribute tooltips shown for pets, by attribute code (and "ql", the
// pet's potential).
//
// Built once by `build`, published after the last row; read-only after. One thread.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API PetAttrTipsConfTable : public Table {
 public:
  struct Row {
    Text key;
    Text title;
    Text info;
  };
  using Map = FlatMap<std::string_view, const Row*>;

  PetAttrTipsConfTable() : Table("PetAttrTipsConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  const Map& data() const noexcept { return data_; }

  // The tooltip stored under the text form of `key` (valueToString), or nullptr: a number is
  // looked up under its decimal text, so 5 finds a row stored under "5".
  const Row* getTips(TextArg key) const;
  const Row* getTips(NumberArg key) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API PetAttrTipsConfTable PetAttrTipsConf;

}  // namespace cfg
