#pragma once
// JsonDataConf: small settings documents, each a JSON text stored under a text key, for
// features whose settings do not fit a row of fixed fields.
//
// Rows are kept by key in `data`, published after the last row (a failed build publishes none).
// The module's rows lie in static storage; the table points at them. Nothing is cached: every
// call decodes its document anew. One thread; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/platform/JsonValue.hpp"

namespace cfg {

// One settings document.
struct CFGTABLES_API JsonDataConfRow {
  Text key = {};
  Text jsonData = {};  // the document, with one blank before and after it
  Text desc = {};
};

class CFGTABLES_API JsonDataConfTable : public KeyedTable<JsonDataConfRow, std::string_view> {
 public:
  JsonDataConfTable() : KeyedTable("JsonDataConf") {}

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
};

extern CFGTABLES_API JsonDataConfTable JsonDataConf;

}  // namespace cfg
