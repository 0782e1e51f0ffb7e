#pragma once
// The two shapes of the rules-text tables: a rules page by text key (CampDescConf,
// ChallengeDescConf) and a list of rules texts by position (HDemonDescConf, HuoLiPKDescConf).
//
// The texts carry the client's markup (RichText.hpp) and are returned unchanged. Built once by
// `build`, published after the last row; read-only after. The texts are views of the module's
// literal data. One thread; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One rules page: its key and its text.
struct CFGTABLES_API RulesPageRow {
  Text key = {};
  Text desc = {};
};

// The pages by key in `data`.
class CFGTABLES_API RulesPageTable : public KeyedTable<RulesPageRow, std::string_view> {
 public:
  // The page text of `key` (keys are case-sensitive), or nothing.
  std::optional<std::string_view> getDescByKey(TextArg key) const {
    const Row* row = rowByText(key);
    return row ? std::optional<std::string_view>(row->desc) : std::nullopt;
  }

 protected:
  using KeyedTable::KeyedTable;
  ~RulesPageTable() = default;
  void buildFrom(const RowSource<Row>& source) { publishFrom(source, &Row::key); }
};

class CFGTABLES_API RulesTextListTable : public ListTable<Text> {
 public:
  // The text at position `id` (from 1) itself, or nothing outside the list.
  std::optional<std::string_view> getDataById(NumberArg id) const {
    const Text* text = rowAtPlace(id);
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  }

 protected:
  using ListTable::ListTable;
  ~RulesTextListTable() = default;
  void buildFrom(const RowSource<Text>& source) { publishFrom(source); }
};

}  // namespace cfg
