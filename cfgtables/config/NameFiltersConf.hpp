#pragma once
// NameFiltersConf: the forbidden-word list for names (of characters, guilds and pets) and the
// check that reports the first listed word found in a proposed name.
//
// The check searches the list by the player text filter's word-list matching rule (see
// shared/WordList.hpp): "-" and "#" are one and the same in a name, marks and parentheses act as
// text patterns, and the first entry in list order that is found wins, however long and wherever
// it stands in the name. It only reports: it masks nothing, shows no notice and asks no switch.
//
// `data` is filled in place, one entry per line of data/NameFiltersConf.txt: a build that fails
// keeps the entries appended before the failure and leaves the operations unavailable. Nothing
// writes to the list afterwards. Built on first use and then kept: the prefilter (on the first
// check of a list other than the module's own) and each entry's parsed pattern (on the entry's
// first search). The check keeps scratch state in the table (mutable, see shared/WordList.hpp),
// so that it allocates nothing. One thread, one call at a time; nothing is locked.
#include <optional>
#include <string>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/WordList.hpp"
#include "cfgtables/shared/WordListTable.hpp"

namespace cfg {

class CFGTABLES_API NameFiltersConfTable : public WordListTable {
 public:
  NameFiltersConfTable() : WordListTable("NameFiltersConf") {}

  // The module's own list, the lines of data/NameFiltersConf.txt where they lie.
  static TextLines moduleRows();
  // The build step over the module's own list, read where it lies with its shipped prefilter;
  // the other build steps are the word-list table's.
  void build();
  using WordListTable::build;

  // The check of the word-list table; no text at all finds no entry, whatever the list holds.
  using WordListTable::checkFilterByWord;
  Hit checkFilterByWord() const;
  // The entry at position `index` (from 1); nothing for any other index, a fraction, no index
  // or a text, even one of digits (a position is never converted).
  std::optional<std::string_view> getWordByIndex(
      std::optional<NumberArg> index = std::nullopt) const;
  std::optional<std::string_view> getWordByIndex(TextArg index) const;
};

extern CFGTABLES_API NameFiltersConfTable NameFiltersConf;

}  // namespace cfg
