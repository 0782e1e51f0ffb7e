#pragma once
// What the two event tables share (DateEventEntryConf, DayEventEntryConf): one event a row,
// with its event id, name and dates, kept by its index in `data` and found by that index. The
// two differ in the time windows their rows carry, and each numbers its events on its own.
//
// Rows are published after the last (a build that fails publishes none); read-only after. One
// thread builds and reads them; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

template <class RowT>
class EventEntryTable : public KeyedTable<RowT> {
 public:
  using Row = RowT;

  // The event under `index`, or nullptr.
  const Row* getDataByIndex(NumberArg index) const { return this->rowByNumber(index); }

 protected:
  explicit EventEntryTable(std::string_view name) : KeyedTable<RowT>(name) {}
  ~EventEntryTable() = default;

  void buildFrom(const RowSource<Row>& source) { this->publishFrom(source, &Row::index); }
};

}  // namespace cfg
