#pragma once
// FilterFontConf: the forbidden-word list for text that players type, the check that reports
// the first listed word in a text, and the mask that replaces every listed word by "**".
//
// Each entry is searched for by the word-list matching rule of shared/WordList.hpp, which the
// name filter shares: a hyphen stands as a placeholder, "#" in the check and "###" in the mask,
// so it matches only a hyphen (and, in the check, a typed "#"); "%" is a literal percent sign;
// an entry without pattern characters is plain bytes; an entry whose "(" is never closed counts
// as found when the rest of it matches, in the check and in the mask alike.
//
// The mask widens each masked stretch to whole characters: an entry ending in "?" or "*" after
// a character, or in ".", can end its match inside a multi-byte character, and masking only
// part of it would leave stray bytes and a text that is no longer UTF-8. The check reports such
// matches as they are.
//
// `data` is filled in place, one entry per line of data/FilterFontConf.txt: a build that fails
// keeps the entries appended before the failure and leaves the operations unavailable. Nothing
// writes to the list afterwards. Built on first use and then kept: the index (on the first check
// or mask of a list other than the module's own) and each entry's parsed patterns (on the entry's
// first search). The check and the mask search only the entries that the index finds in the text
// (see shared/WordList.hpp); they keep scratch state in the table (mutable: the list's, and the
// mask's texts), reused by every later call, so that a check allocates nothing and a mask only
// its result. One thread, one call at a time; nothing is locked.
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/WordList.hpp"
#include "cfgtables/shared/WordListTable.hpp"

namespace cfg {

class CFGTABLES_API FilterFontConfTable : public WordListTable {
 public:
  // The notice shown once by a mask in which the list masked something.
  static constexpr std::string_view kNotice = "你输入的内容有敏感字词，相关字词已自动屏蔽为*";

  // `homophones` is the pass that the mask hands its text to while the homophone switch is on.
  explicit FilterFontConfTable(const TongYinZiPinYinConfTable& homophones = TongYinZiPinYinConf);

  ~FilterFontConfTable();

  // The module's own list, the lines of data/FilterFontConf.txt where they lie.
  static TextLines moduleRows();
  // The build step over the module's own list, read where it lies with its shipped prefilter;
  // the other build steps are the word-list table's.
  void build();
  using WordListTable::build;

  // The entry at position `index` (from 1), or nothing for any other index or a fraction.
  std::optional<std::string_view> getWordByIndex(NumberArg index) const;
  // `str` with every listed word masked, then handed to the homophone pass while the switch is
  // on; shows kNotice once when the list masked something.
  std::string replaceFilterByWord(TextArg str) const;
  std::string replaceFilterByWord(NumberArg str) const;

  // The mask as a plain walk over every entry of the list, in order: byte for byte what
  // replaceFilterByWord gives, which searches only the entries that the index finds in the text.
  // Kept, as checkFilterByWordReference is, as the reference it is tested against.
  std::string replaceFilterByWordReference(TextArg str) const;

 private:
  // After the list's own masking: the homophone pass (when `homophones`, the switch), the
  // hyphens back, and the notice when `masked`.
  std::string finish(std::string_view text, bool masked, bool homophones) const;

  const TongYinZiPinYinConfTable* homophones_;
  // The mask's scratch, reused by every mask: the text as masked so far, the next one, and where
  // the last entry masked put its "**".
  mutable std::string text_;
  mutable std::string nextText_;
  mutable std::vector<std::size_t> marks_;
};

extern CFGTABLES_API FilterFontConfTable FilterFontConf;

}  // namespace cfg
