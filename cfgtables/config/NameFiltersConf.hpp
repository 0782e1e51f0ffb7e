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
// check) and each entry's parsed pattern (on the entry's first walk). One thread; nothing is
// locked.
#include <optional>
#include <string>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/shared/WordList.hpp"

namespace cfg {

class CFGTABLES_API NameFiltersConfTable : public Table {
 public:
  // The check's answer: the first entry found, as stored, and its position from 1; or nothing
  // and 0 when no entry is found.
  using Hit = WordList::Hit;

  NameFiltersConfTable() : Table("NameFiltersConf") {}

  // The module's own list, the lines of data/NameFiltersConf.txt where they lie.
  static TextLines moduleRows();
  // The build step over the module's own list, read where it lies with its shipped prefilter;
  // over the lines of `lines` where they lie (the prefilter built on first use); or over the
  // entries of `source`, copied.
  void build();
  void build(const TextLines& lines);
  void build(const RowSource<std::string>& source);

  // The entries as taken so far (also before and after a failed build).
  const TextLines& data() const noexcept { return words_.entries(); }

  // The word list itself.
  const TextLines& getData() const;
  // The first entry found in `str` (a number is checked as its decimal text). No text at all
  // finds no entry, whatever the list holds.
  Hit checkFilterByWord(TextArg str) const;
  Hit checkFilterByWord(NumberArg str) const;
  Hit checkFilterByWord() const;
  // The entry at position `index` (from 1); nothing for any other index, a fraction, no index
  // or a text, even one of digits (a position is never converted).
  std::optional<std::string_view> getWordByIndex(
      std::optional<NumberArg> index = std::nullopt) const;
  std::optional<std::string_view> getWordByIndex(TextArg index) const;

  // The check as a plain walk over every entry, in order: the same answer as
  // checkFilterByWord, which walks only the entries that the prefilter cannot rule out. Kept as
  // the reference the check is tested against.
  Hit checkFilterByWordReference(TextArg str) const;

 private:
  WordList words_;
};

extern CFGTABLES_API NameFiltersConfTable NameFiltersConf;

}  // namespace cfg
