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
// The owning table's build fills the entries in place; nothing writes to them afterwards. A
// shipped list is read where it lies, in the library's static data, with the prefilter that the
// library's build worked out for it. Built on first use and then kept: the prefilter of any other
// list (on the first walk that asks for it) and each entry's parsed patterns (on the entry's
// first walk). One thread; nothing is locked.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/platform/WordListIndex.hpp"

namespace cfg {

class CFGTABLES_API WordList {
 public:
  // A hyphen's placeholder in the check and in the mask.
  static constexpr std::string_view kCheckHyphen = "#";
  static constexpr std::string_view kMaskHyphen = "###";

  // The check's answer: the first entry found, as stored, and its position from 1; or nothing
  // and 0 when no entry is found.
  struct Hit {
    std::optional<std::string_view> word = std::nullopt;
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

  // Empties the list (nothing of an earlier fill is reused) and takes the entries in order: the
  // lines of `lines` where they lie, with the prefilter `shipped` when one is given (it must
  // describe these lines and outlive the list), or a copy of each entry that `source` gives.
  // Only then may they be searched. When the walk over the entries fails part way, the entries
  // taken before stay.
  void fill(const TextLines& lines, const WordListIndex::Image* shipped = nullptr);
  void fill(const RowSource<std::string>& source);

  // The entries as taken so far.
  const TextLines& entries() const noexcept { return entries_; }
  // The entry at position `index` (from 1), or nothing for any other index or a fraction.
  std::optional<std::string_view> at(NumberArg index) const;

  // The first entry found in `text`. The prefiltered walk and the walk over every entry give
  // the same answer; the first only searches the entries that the prefilter cannot rule out.
  Hit check(std::string_view text, bool prefiltered) const;

  // Entry `entry` (from 0) as it is searched, parsed on its first use; and the prefilter over
  // the check's and the mask's forms of every entry, built on first use.
  const Search& search(std::size_t entry) const;
  const WordListIndex& prefilter() const;
  // The prefilter over the check's and the mask's forms of every entry of `entries`, built now:
  // what prefilter() builds on first use, and what the library's build writes for a shipped list.
  static WordListIndex buildPrefilter(const TextLines& entries);

  // `text` with every "-" replaced by `placeholder`.
  static std::string replaceHyphens(std::string_view text, std::string_view placeholder);

 private:
  class Searches;

  void clear();

  TextLines entries_;
  const WordListIndex::Image* shipped_ = nullptr;
  std::unique_ptr<Searches> searches_;
  mutable std::optional<WordListIndex> prefilter_;
};

}  // namespace cfg
