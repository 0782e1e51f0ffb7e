#pragma once
// JsonDataConf: small settings documents, each a JSON text stored under a text key, for
// features whose settings do not fit a row of fixed fields. The module's rows lie in static
// storage; the table points at them. Rows are published only when the build completes. One
// thread; nothing is locked.
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/platform/JsonValue.hpp"

namespace cfg {

class CFGTABLES_API JsonDataConfTable : public Table {
 public:
  struct Row {
    Text key = {};
    Text jsonData = {};  // the document, with one blank before and after it
    Text desc = {};
  };

  using Map = FlatMap<std::string_view, const Row*>;

  JsonDataConfTable() : Table("JsonDataConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The document under `key`, decoded anew on every call: the caller owns the value and may
  // change it without affecting later calls. A missing key shows the notice
  // "JsonData缺少配置 key = <key>" and gives nothing. A stored text that is not valid JSON gives
  // nothing and one debugLog line naming the key.
  std::optional<JsonValue> getDataByKey(TextArg key) const;
  // Keys are texts, so a number finds no row; the notice shows its decimal text.
  std::optional<JsonValue> getDataByKey(NumberArg key) const;
  // No key at all finds no row either; the notice ends after "key = ".
  std::optional<JsonValue> getDataByKey() const;

  const Map& data() const noexcept { return data_; }

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API JsonDataConfTable JsonDataConf;

}  // namespace cfg
