#pragma once
// HDemonDescConf: the rules texts of the pet inner-demon battle (text 1) and of the fifteen-stage
// sky challenge (text 2). Every line opens with a style tag; lines are parted by "<br>".
//
// A list of texts by position (RulesTextTables.hpp holds the shape and its lookup).
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/RulesTextTables.hpp"

namespace cfg {

class CFGTABLES_API HDemonDescConfTable : public RulesTextListTable {
 public:
  HDemonDescConfTable() : RulesTextListTable("HDemonDescConf") {}

  // The module's own texts.
  static RowSource<Text> moduleRows();
  // Builds the table from `source`; a source that throws leaves no text published.
  void build(const RowSource<Text>& source = moduleRows());
};

extern CFGTABLES_API HDemonDescConfTable HDemonDescConf;

}  // namespace cfg
