#pragma once
// WordList: a forbidden-word list and the word-list matching rule by which the filters search
// it, the player text filter (FilterFontConf) in its check and its mask, the name filter
// (NameFiltersConf) in its check.
//
// Each entry is searched for as a text pattern (platform/TextPattern.hpp), in list order:
// - every "-" of the text and of the entry stands as a placeholder, "#" in the check and "###"
//   in the mask, so a hyphen matches only a hyphen (and, in the check, a typed "#");
// - the entry "%" is searched as "%%", a literal percent sign;
// - an entry without pattern characters is searched as plain bytes;
// - an entry whose "(" is never closed counts as found when the rest of it matches, its groups
//   closed at the entry's end, in the check and in the mask alike; an entry that is malformed in
//   any other way counts as not found.
//
// The owning table's build fills the entries in place; nothing writes to them afterwards. Built on
// first use and then kept: the prefilter (on the first walk that asks for it) and each entry's
// parsed patterns (on the entry's first walk). One thread; nothing is locked.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/platform/WordListIndex.hpp"

namespace cfg {

class CFGTABLES_API WordList {
 public:
  // A hyphen's placeholder in the check and in the mask.
  static constexpr std::string_view kCheckHyphen = "#";
  static constexpr std::string_view kMaskHyphen = "###";

  // The check's answer: the first entry found, as stored, and its position from 1; or nullptr
  // and 0 when no entry is found.
  struct Hit {
    const std::string* word = nullptr;
    std::size_t index = 0;
  };

  // An entry as the check and the mask search for it.
  struct Search {
    pattern::Pattern check;  // placeholder "#"
    pattern::Pattern mask;   // placeholder "###"
    bool anchored = false;   // the mask's pattern begins with "^": one match at the start only
  };

  WordList();
  ~WordList();
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;

  // Empties the list into fresh storage (nothing of an earlier fill is reused) and appends the
  // entries in order, one per line of `text` or each that `source` gives; only then may they be
  // searched. When the source fails part way, the entries appended before stay.
  void fill(std::string_view text);
  void fill(const RowSource<std::string>& source);

  // The entries as appended so far.
  const std::vector<std::string>& entries() const noexcept { return entries_; }
  // The entry at position `index` (from 1), or nullptr for any other index or a fraction.
  const std::string* at(NumberArg index) const;

  // The first entry found in `text`. The prefiltered walk and the walk over every entry give
  // the same answer; the first only searches the entries that the prefilter cannot rule out.
  Hit check(std::string_view text, bool prefiltered) const;

  // Entry `entry` (from 0) as it is searched, parsed on its first use; and the prefilter over
  // the check's and the mask's forms of every entry, built on first use.
  const Search& search(std::size_t entry) const;
  const WordListIndex& prefilter() const;

  // `text` with every "-" replaced by `placeholder`.
  static std::string replaceHyphens(std::string_view text, std::string_view placeholder);

 private:
  class Searches;

  void clear();

  std::vector<std::string> entries_;
  std::unique_ptr<Searches> searches_;
  mutable std::optional<WordListIndex> prefilter_;
};

}  // namespace cfg
