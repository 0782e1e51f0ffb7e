#pragma once
// HuoLiPKDescConf: the rules text of the monthly season battle, in the form of HDemonDescConf's
// texts.
//
// A list of texts by position (RulesTextTables.hpp holds the shape and its lookup).
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/RulesTextTables.hpp"

namespace cfg {

class CFGTABLES_API HuoLiPKDescConfTable : public RulesTextListTable {
 public:
  HuoLiPKDescConfTable() : RulesTextListTable("HuoLiPKDescConf") {}

  // The module's own texts.
  static RowSource<Text> moduleRows();
  // Builds the table from `source`; a source that throws leaves no text published.
  void build(const RowSource<Text>& source = moduleRows());
};

extern CFGTABLES_API HuoLiPKDescConfTable HuoLiPKDescConf;

}  // namespace cfg
