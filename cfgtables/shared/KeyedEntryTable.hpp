#pragma once
// What the tables whose rows carry no key of their own share (PetsConf, FbEnterConf,
// MasterPhasesConf): their source hands the build step entries, each a key beside its row
// (`{.petId = 101, .row = {...}}`), or two keys for rows that stand in sets (a type and a phase).
// The entries lie where the source keeps them, the module's in static storage; `data` maps each
// key to its entry's row, or the first key to a map of the second key to the row, both FlatMaps.
//
//   struct CFGTABLES_API XConfEntry {
//     int id = 0;
//     XConfRow row = {};
//   };
//   class CFGTABLES_API XConfTable : public KeyedEntryTable<XConfEntry> {
//    public:
//     XConfTable() : KeyedEntryTable("XConf") {}
//     static RowSource<Entry> moduleRows();
//     void build(const RowSource<Entry>& source = moduleRows());
//     const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
//   };
//
// and in the table's .cpp:
//
//   void XConfTable::build(const RowSource<Entry>& source) { publishEntries(source, &Entry::id); }
//
// Published privately: the entries go into a store and a map of the build step's own, handed to
// the table after the last one, so a build that fails publishes no row; of two entries under one
// key the later wins. One thread builds and reads them; nothing is locked.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

template <class EntryT, class MapT = FlatMap<std::int64_t, const decltype(EntryT::row)*>>
class KeyedEntryTable : public Table {
 public:
  using Entry = EntryT;
  using Row = decltype(EntryT::row);
  using Map = MapT;

  // The rows by key. It tests no flag: empty before a build and after a failed one.
  const Map& data() const noexcept { return data_; }

 protected:
  explicit KeyedEntryTable(std::string_view name) : Table(name) {}
  ~KeyedEntryTable() = default;

  // Publishes the row of every entry of `source` under the entry's `key`.
  template <class Key>
  void publishEntries(const RowSource<Entry>& source, Key Entry::*key) {
    publish([&](RowStore<Entry>& rows, Map& map) {
      std::vector<typename Map::value_type> keyed;
      keyed.reserve(source.rows().size());
      rows.take(source, [&](const Entry& entry) { keyed.emplace_back(entry.*key, &entry.row); });
      map.assign(std::move(keyed));
    });
  }

  // Publishes the row of every entry of `source` under the entry's `rowKey`, in the set under
  // its `setKey`.
  template <class SetKey, class RowKey>
  void publishEntries(const RowSource<Entry>& source, SetKey Entry::*setKey,
                      RowKey Entry::*rowKey) {
    using Set = typename Map::mapped_type;
    publish([&](RowStore<Entry>& rows, Map& map) {
      std::vector<std::pair<std::int64_t, typename Set::value_type>> keyed;
      keyed.reserve(source.rows().size());
      rows.take(source, [&](const Entry& entry) {
        keyed.push_back({entry.*setKey, {entry.*rowKey, &entry.row}});
      });
      // In the order of their sets, each set's entries still in storing order.
      detail::putInKeyOrder<std::less<>>(keyed);
      std::vector<typename Map::value_type> sets;
      for (auto it = keyed.begin(); it != keyed.end();) {
        const std::int64_t set = it->first;
        std::vector<typename Set::value_type> members;
        for (; it != keyed.end() && it->first == set; ++it) members.push_back(it->second);
        sets.emplace_back(set, Set{});
        sets.back().second.assign(std::move(members));
      }
      map.assign(std::move(sets));  // in key order already, one set a key
    });
  }

  // The row under the whole key of `key`, or nullptr (also for an absent key, a fraction or
  // NaN); the build must have completed.
  const Row* rowByNumber(std::optional<NumberArg> key) const {
    requireBuilt();
    return findRowByNumber(data_, key);
  }

  RowStore<Entry> rows_;
  Map data_;

 private:
  // Drops what the table held, has fill(rows, map) take the entries into a store and a map of
  // the build step's own, and publishes both once it returns.
  template <class Fill>
  void publish(Fill fill) {
    beginBuild();
    data_.clear();
    rows_.clear();
    RowStore<Entry> rows;
    Map map;
    fill(rows, map);
    rows_ = std::move(rows);
    data_ = std::move(map);
    markBuilt();
  }
};

}  // namespace cfg
