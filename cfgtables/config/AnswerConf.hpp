#pragma once
// AnswerConf: a bank of questions on the heroes of the story, by question id 1 to 100, answered
// by picking one hero in each of up to three choice groups. A used group holds three choices
// "heroId|name|flag" (the hero's pet id, the name shown, "1" right or "0" wrong), exactly one of
// them right; groups are used from option_1 on, as many as the question asks heroes for, and a
// group left unused is a list holding one empty text.
//
// The build step stores each row in `data` as it goes (straight style: a build that fails keeps
// the rows stored before the failure). One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API AnswerRow {
  int id = 0;
  Text desc = {};  // the question, saying how many heroes to find
  List<Text> option_1 = {};
  List<Text> option_2 = {};
  List<Text> option_3 = {};
};

class CFGTABLES_API AnswerConfTable : public KeyedTable<AnswerRow> {
 public:
  AnswerConfTable() : KeyedTable("AnswerConf") {}

  // The module's own 100 questions.
  static RowSource<Row> moduleRows();
  // Empties `data`, then stores every row of `source` under its id.
  void build(const RowSource<Row>& source = moduleRows());

  // The question of an id, or nullptr; the id is not converted, so a text finds nothing.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  const Row* getDataById(TextArg id) const;
};

extern CFGTABLES_API AnswerConfTable AnswerConf;

}  // namespace cfg
