#pragma once
// ActivityAnswerConf: a bank of multiple-choice questions on the game's own rules (character
// and equipment attributes, star upgrades, VIP privileges, activities, guild training), by
// question id 1 to 50. Each of the four choices is its text, "|", then "1" for the right choice
// or "0" for a wrong one; exactly one is right. The quiz screens split a choice at its last "|".
//
// The build step stores each row in `data` as it goes (straight style: a build that fails keeps
// the rows stored before the failure). One thread builds and reads it; nothing is locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ActivityAnswerConfRow {
  int id = 0;
  Text question = {};      // one sentence ending in "？"
  List<Text> answer = {};  // four choices "text|1" or "text|0"
};

class CFGTABLES_API ActivityAnswerConfTable : public KeyedTable<ActivityAnswerConfRow> {
 public:
  ActivityAnswerConfTable() : KeyedTable("ActivityAnswerConf") {}

  // The module's own 50 questions.
  static RowSource<Row> moduleRows();
  // Empties `data`, then stores every row of `source` under its id.
  void build(const RowSource<Row>& source = moduleRows());

  // The question of an id, or nullptr; a text is converted first (one that is no number finds
  // nothing), and no id finds nothing.
  const Row* getDataById(std::optional<NumberArg> id = std::nullopt) const {
    return rowByNumber(id);
  }
  const Row* getDataById(TextArg id) const;
};

extern CFGTABLES_API ActivityAnswerConfTable ActivityAnswerConf;

}  // namespace cfg
