#pragma once
// ChallengeDescConf: the rules page of the arena, under the key "challengeRuleDesc": five numbered
// rules, one a line, without markup.
//
// One page by text key (RulesTextTables.hpp holds the shape and its lookup).
#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/RulesTextTables.hpp"

namespace cfg {

class CFGTABLES_API ChallengeDescConfTable : public RulesPageTable {
 public:
  ChallengeDescConfTable() : RulesPageTable("ChallengeDescConf") {}

  // The module's own page.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no page published.
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API ChallengeDescConfTable ChallengeDescConf;

}  // namespace cfg
