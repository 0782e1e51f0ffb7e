#pragma once
// What the two word-list tables share (FilterFontConf, NameFiltersConf): a forbidden-word list,
// `data`, searched by the word-list matching rule (shared/WordList.hpp), in its check and in the
// plain walk the check is tested against.
//
// `data` exists, empty, from the start and is filled in place: a build that fails keeps the
// entries taken before the failure and leaves the operations unavailable. A table's own list is
// read where it lies, in the library's static data, with the prefilter that the library's build
// wrote for it; a list given as lines is read where it lies too, its prefilter built on first use;
// the entries of a source are copied. The check keeps scratch state in the list (mutable, see
// shared/WordList.hpp). One thread builds and reads it, one call at a time; nothing is locked.
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/WordListIndex.hpp"
#include "cfgtables/shared/WordList.hpp"

namespace cfg {

class CFGTABLES_API WordListTable : public Table {
 public:
  // The check's answer: the first entry found, as stored, and its position from 1; or nothing
  // and 0 when no entry is found.
  using Hit = WordList::Hit;

  // The build step over the lines of `lines`, where they lie, or over the entries of `source`,
  // copied.
  void build(const TextLines& lines);
  void build(const RowSource<std::string>& source);

  // The entries as taken so far (also before and after a failed build).
  const TextLines& data() const noexcept { return words_.entries(); }
  // The word list itself.
  const TextLines& getData() const;

  // The first entry found in `str` (a number is checked as its decimal text).
  Hit checkFilterByWord(TextArg str) const;
  Hit checkFilterByWord(NumberArg str) const;
  // The check as a plain walk over every entry, in order: the same answer as checkFilterByWord,
  // which searches only the entries that the index (platform/WordListIndex.hpp) finds in the
  // text, so that the cost of a clean line does not grow with the list. Kept as the reference
  // the check is tested against.
  Hit checkFilterByWordReference(TextArg str) const;

 protected:
  explicit WordListTable(std::string_view name) : Table(name) {}
  ~WordListTable() = default;

  // The build step over a list of the library's own, with the prefilter written for it.
  void buildShipped(const TextLines& lines, const WordListIndex::Image& prefilter);
  // The entries, each as the check and the mask search for it, and the prefilter.
  const WordList& words() const noexcept { return words_; }

 private:
  WordList words_;
};

}  // namespace cfg
