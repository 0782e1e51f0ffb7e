#pragma once
// The shape of a table whose rows are kept in one keyed map, `data`: by a whole number
// (std::int64_t), by a text (std::string_view, a view of the row's own field) or by a composite
// key (std::string, "1_2_1"). A table derives from it, names its own operations and forwards them
// to the protected lookups here, which test the built flag.
//
//   class CFGTABLES_API XConfTable : public KeyedTable<XConfRow> {
//    public:
//     XConfTable() : KeyedTable("XConf") {}
//     static RowSource<Row> moduleRows();
//     void build(const RowSource<Row>& source = moduleRows());
//     const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
//   };
//
// and in the table's .cpp, where the build is compiled:
//
//   void XConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }
//
// `collectFrom` publishes straight (a build that fails keeps the rows stored before the
// failure), `publishFrom` privately (a build that fails publishes none); see core/Table.hpp.
// The rows are those of the source, where they lie (core/RowStore.hpp); every map and list refers
// to the one stored row. One thread; nothing is locked.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/KeyedLookups.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

template <class RowT, class KeyT = std::int64_t>
class KeyedTable : public Table {
 public:
  using Row = RowT;
  using Key = KeyT;
  using Map = FlatMap<Key, const Row*>;
  // A view keyed by a whole-number field, made anew per call.
  using NumberMap = FlatMap<std::int64_t, const Row*>;

  // The field `data`. It tests no flag: empty before a build, and after a failed one what the
  // publishing style leaves (the rows stored before the failure, or none).
  const Map& data() const noexcept { return data_; }

 protected:
  explicit KeyedTable(std::string_view name) : Table(name) {}
  ~KeyedTable() = default;

  // The key of a row: a whole-number field, or a function of the row.
  template <class KeyOf>
  static Key keyOf(const Row& row, KeyOf key) {
    if constexpr (std::is_member_object_pointer_v<KeyOf>) {
      return static_cast<Key>(row.*key);
    } else {
      return key(row);
    }
  }

  // Straight publishing: drops what the table held, then stores every row of `source` at once
  // under its key; `each(row)` is called for every stored row.
  template <class KeyOf, class Each = void (*)(const Row&)>
  void collectFrom(
      const RowSource<Row>& source, KeyOf key, Each each = [](const Row&) {}) {
    beginBuild();
    rows_.clear();
    data_.clear();
    collectRows(
        source, rows_, data_, [&](const Row& row) { return keyOf(row, key); }, each);
    markBuilt();
  }

  // Private publishing: the rows of `source` are published only after the last one;
  // `each(row)` is called for every row taken.
  template <class KeyOf, class Each = void (*)(const Row&)>
  void publishFrom(
      const RowSource<Row>& source, KeyOf key, Each each = [](const Row&) {}) {
    beginBuild();
    publishRows(
        source, rows_, data_, [&](const Row& row) { return keyOf(row, key); }, each);
    markBuilt();
  }

  // The whole map, for an operation that hands it out.
  const Map& builtData() const {
    requireBuilt();
    return data_;
  }
  // Keyed by a number: the row of a whole-number key, or nullptr (also for an absent key, a
  // fraction or NaN).
  const Row* rowByNumber(std::optional<NumberArg> key) const {
    requireBuilt();
    return findRowByNumber(data_, key);
  }
  // Keyed by a text: the row of `key`, or nullptr.
  const Row* rowByText(TextArg key) const {
    requireBuilt();
    return findRow(data_, key.view());
  }
  // Keyed by a composite key: the row under the key of `parts`, or nullptr (also when a part
  // is absent or a fraction). A part given as its decimal text makes the same key as the number.
  const Row* rowByParts(std::initializer_list<std::optional<KeyPart>> parts) const {
    requireBuilt();
    return findRowByParts(data_, parts);
  }
  // A new map of the rows whose `match` field equals `value` and whose `first` field is 1, each
  // under its `key` field: the level-1 rows of a group, say. Empty when `value` is absent.
  NumberMap firstRowsOf(std::optional<NumberArg> value, int Row::*match, int Row::*first,
                        int Row::*key) const {
    requireBuilt();
    if (!value) return {};
    return selectRows<std::int64_t>(
        data_, [&](const Row& row) { return row.*match == value->value() && row.*first == 1; },
        [&](const Row& row) { return std::int64_t{row.*key}; });
  }

  RowStore<Row> rows_;
  Map data_;
};

// A keyed table whose rows also stand in a list in build order, published with `data` in the
// same style: a straight build that fails keeps the rows stored before the failure in both, a
// private one publishes neither. A table whose data names the list as a field (`tbData`)
// makes `tbData()` public; for the others it is what their operations read.
template <class RowT, class KeyT = std::int64_t>
class ListedKeyedTable : public KeyedTable<RowT, KeyT> {
 public:
  using Row = RowT;

 protected:
  explicit ListedKeyedTable(std::string_view name) : KeyedTable<RowT, KeyT>(name) {}
  ~ListedKeyedTable() = default;

  // The list; like `data` it tests no flag.
  const std::vector<const Row*>& tbData() const noexcept { return tbData_; }

  template <class KeyOf>
  void collectListed(const RowSource<Row>& source, KeyOf key) {
    tbData_.clear();
    tbData_.reserve(source.rows().size());
    this->collectFrom(source, key, [this](const Row& row) { tbData_.push_back(&row); });
  }
  template <class KeyOf>
  void publishListed(const RowSource<Row>& source, KeyOf key) {
    tbData_.clear();
    std::vector<const Row*> list;
    list.reserve(source.rows().size());
    this->publishFrom(source, key, [&](const Row& row) { list.push_back(&row); });
    tbData_ = std::move(list);
  }

  // The row at 1-based place `index` of the list, or nullptr outside 1 to the row count (also
  // for an absent index or a fraction).
  const Row* rowAtPlace(std::optional<NumberArg> index) const { return rowAt(index, 1); }
  // The row at 0-based position `index` of the list, or nullptr outside 0 to the row count less
  // one (also for an absent index or a fraction).
  const Row* rowAtIndex(std::optional<NumberArg> index) const { return rowAt(index, 0); }
  // The whole list, for an operation that hands it out.
  const std::vector<const Row*>& builtList() const {
    this->requireBuilt();
    return tbData_;
  }

  std::vector<const Row*> tbData_;

 private:
  const Row* rowAt(std::optional<NumberArg> index, std::int64_t first) const {
    this->requireBuilt();
    const auto at = index ? wholeKey(*index) : std::nullopt;
    if (!at || *at < first || static_cast<std::uint64_t>(*at - first) >= tbData_.size()) {
      return nullptr;
    }
    return tbData_[static_cast<std::size_t>(*at - first)];
  }
};

}  // namespace cfg
