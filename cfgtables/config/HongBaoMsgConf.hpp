#pragma once
// HongBaoMsgConf: thank-you lines about red envelopes, by index 1 to 10, from which one is
// drawn at random.
//
// Built once by `build`, published after the last row; read-only after. Draws go through the
// client's Func.mathRandom. One thread; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API HongBaoMsgRow {
  int index = 0;
  Text msg = {};
};

class CFGTABLES_API HongBaoMsgConfTable : public KeyedTable<HongBaoMsgRow> {
 public:
  HongBaoMsgConfTable() : KeyedTable("HongBaoMsgConf") {}

  // The module's own ten lines.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The line of `index`, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }
  // The line under Func.mathRandom(1, n), n being the number of lines from index 1 without a
  // gap; nullptr (and no draw) when there are none.
  const Row* getRandom() const;

 private:
  std::size_t length_ = 0;
};

extern CFGTABLES_API HongBaoMsgConfTable HongBaoMsgConf;

}  // namespace cfg
