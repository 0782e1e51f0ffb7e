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
// The walks search only the entries that the index (platform/WordListIndex.hpp) finds in the
// text: one scan gives every place where an entry's literal occurs; an entry that is plain bytes
// is found right there, and only a pattern entry whose literal occurs (or one without a literal)
// is searched again by the matcher. So a clean line costs one scan, whatever the list's size.
//
// The owning table's build fills the entries in place; nothing writes to them afterwards. A
// shipped list is read where it lies, in the library's static data, with the index that the
// library's build worked out for it. Built on first use and then kept: the index of any other
// list (on the first walk that asks for it), each entry's parsed patterns (on the entry's first
// search), and the walks' scratch state (mutable: the entries a walk has still to search, and the
// check's copy of a line that holds a hyphen), reused by every later walk, so that a check
// allocates nothing. One thread, one walk at a time; nothing is locked.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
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
  // the same answer; the first only searches the entries that the index finds in the text.
  Hit check(std::string_view text, bool prefiltered) const;

  // The views of the index: the entries' forms in the check and in the mask.
  static constexpr unsigned kCheckView = 1;
  static constexpr unsigned kMaskView = 2;

  // The mask's walk over a text that the mask rewrites as it goes: in list order, each entry
  // whose mask form may be found in the text as it stands when the walk reaches the entry, that
  // is, every entry the index finds in the text, every entry searched for every text, and,
  // after a change, every later entry the index finds around what changed. It uses the list's
  // scratch: one walk at a time.
  class CFGTABLES_API MaskWalk {
   public:
    // Scans `text`.
    MaskWalk(const WordList& list, std::string_view text);
    MaskWalk(const MaskWalk&) = delete;
    MaskWalk& operator=(const MaskWalk&) = delete;

    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
    // The next entry to search (from 0), after the one given before, or kEnd.
    std::size_t next();
    // The entry given last changed the text into `text`: pieces of the text before, in order,
    // with a stretch of `width` bytes put in at each place of `at` (ascending) and between any two
    // pieces. Scans what lies around those stretches.
    void changed(std::string_view text, std::span<const std::size_t> at, std::size_t width);

   private:
    const WordList& list_;
    const WordListIndex& index_;
    std::size_t always_ = 0;  // the next entry searched for every text, by its place there
    std::size_t last_ = kEnd;
  };

  // Entry `entry` (from 0) as it is searched, parsed on its first use; and the prefilter over
  // the check's and the mask's forms of every entry, built on first use.
  const Search& search(std::size_t entry) const;
  const WordListIndex& prefilter() const;
  // The prefilter over the check's and the mask's forms of every entry of `entries`, built now:
  // what prefilter() builds on first use, and what the library's build writes for a shipped list.
  // It views the text of `entries`, which must outlive it.
  static WordListIndex buildPrefilter(const TextLines& entries);

  // `text` with every "-" replaced by `placeholder`.
  static std::string replaceHyphens(std::string_view text, std::string_view placeholder);
  // The same into `out`, reusing its storage.
  static void replaceHyphens(std::string_view text, std::string_view placeholder, std::string& out);

 private:
  class Searches;
  class Pending;

  void clear();
  // The walks' scratch, made on the first walk and cleared of what the walk before left.
  Pending& startWalk() const;
  Hit prefilteredCheck(std::string_view text) const;
  Hit referenceCheck(std::string_view text) const;

  TextLines entries_;
  const WordListIndex::Image* shipped_ = nullptr;
  mutable std::unique_ptr<Searches> searches_;  // made on the first search
  mutable std::optional<WordListIndex> prefilter_;
  // The walks' scratch.
  mutable std::unique_ptr<Pending> pending_;
  mutable std::string checkText_;
};

}  // namespace cfg
