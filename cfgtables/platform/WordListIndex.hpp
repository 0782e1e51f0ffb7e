#pragma once
// A prefilter that tells, for a text, which entries of a word list can possibly be found in it,
// so that a filter walks only those entries instead of the whole list.
//
// An entry is searched in one or more forms (a filter may search one entry differently in each
// of its operations); each form is a text pattern (see TextPattern.hpp) or a plain text. For
// each form the index keeps one literal that every match of that form must contain: the form
// itself for a plain one, the longest run of bytes that the pattern always matches literally
// for a pattern. Of that literal it keeps a short stretch, its first bytes, in one hash table of
// all stretches. An entry is a candidate for a text when the stretch of one of its forms occurs
// in the text; an entry with a form that has no such literal (or whose form the index does not
// fully understand) is always a candidate. One scan of the text, a few table probes per byte,
// gives the candidates, so the cost of a text that holds no listed word does not grow with the
// list, and the index builds in one pass over the list, without sorting and with a handful of
// allocations.
//
// Exactness: an entry that is not a candidate cannot be found in the text in any of its forms,
// nor raise a malformed-pattern error there, so walking the candidates in list order gives
// exactly what walking the whole list gives. Only the matcher's budgets lie outside this: a
// pattern that backtracks beyond linear may exceed them, and ends then in an error, never in a
// match.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

class CFGTABLES_API WordListIndex {
 public:
  enum class Mode {
    kPattern,  // a text pattern
    kPlain,    // a plain byte string
  };

  // An entry in one form, for lists whose entries have one form each.
  struct Entry {
    std::string text;
    Mode mode = Mode::kPattern;
  };

  // Collects the forms of a list's entries, then builds the index.
  class CFGTABLES_API Builder {
   public:
    // A list of `entryCount` entries, numbered from 0.
    explicit Builder(std::size_t entryCount);
    // Entry `entry` is also searched as `text`, in `mode`. `text` need not outlive the call.
    void add(std::size_t entry, std::string_view text, Mode mode = Mode::kPattern);
    WordListIndex build() &&;

   private:
    friend class WordListIndex;
    std::size_t entryCount_;
    std::vector<std::uint64_t> keys_;     // one stretch per form (see Stretch in the source)
    std::vector<std::uint32_t> entries_;  // the entry of each stretch
    std::vector<std::uint64_t> always_;
  };

  // The index as it lies in arrays, with no pointer but to them: the arrays it builds, or those
  // the build of the library writes for a shipped list, in static storage.
  struct Image {
    std::size_t entryCount = 0;
    // The entries that are candidates for every text, as a bit set.
    std::span<const std::uint64_t> always;
    // The stretches hashed into buckets: the first stretch of each bucket, and by stretch number
    // the stretch itself, its entry and the next stretch of its bucket.
    std::span<const std::uint32_t> bucketFirst;
    std::span<const std::uint64_t> keys;
    std::span<const std::uint32_t> entryOf;
    std::span<const std::uint32_t> next;
    // A bit per hash value of every stretch: most probes of a clean text end here.
    std::span<const std::uint64_t> seen;
    unsigned bucketShift = 63;
    unsigned seenShift = 63;
    // By byte: bit n set when some stretch of n bytes begins with it.
    std::array<std::uint8_t, 256> lengthsFrom{};
  };

  WordListIndex() = default;
  // Entry i is searched as entries[i] alone.
  explicit WordListIndex(const std::vector<Entry>& entries);
  // The index that `image` holds; its arrays must outlive it.
  explicit WordListIndex(const Image& image) noexcept : image_(image) {}
  // Its image views its own arrays: it moves (the arrays keep their storage), but is not copied.
  WordListIndex(WordListIndex&&) noexcept = default;
  WordListIndex& operator=(WordListIndex&&) noexcept = default;
  WordListIndex(const WordListIndex&) = delete;
  WordListIndex& operator=(const WordListIndex&) = delete;

  std::size_t size() const noexcept { return image_.entryCount; }
  const Image& image() const noexcept { return image_; }

  // The candidates for `text`, as a bit set over entry positions (from 0).
  class Candidates {
   public:
    bool contains(std::size_t entry) const noexcept {
      return (bits_[entry / 64] >> (entry % 64)) & 1u;
    }
    // The first candidate at or after `from`, or `npos`.
    std::size_t next(std::size_t from) const noexcept;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

   private:
    friend class WordListIndex;
    std::vector<std::uint64_t> bits_;
    std::size_t size_ = 0;
  };

  // Fills `out` with the candidates for `text` (reusing its storage).
  void candidates(std::string_view text, Candidates& out) const;

  // The longest literal that every match of `pattern` contains, or "" when none is known.
  static std::string requiredLiteral(std::string_view pattern);
  // The stretch of `literal` that the index keeps: its first bytes, 1 to 3 of them for a
  // literal of up to 5 bytes, 6 for a longer one.
  static std::string_view keptStretch(std::string_view literal) noexcept;

 private:
  explicit WordListIndex(Builder&& builder);
  void mark(std::uint64_t key, std::vector<std::uint64_t>& bits) const noexcept;

  Image image_;
  // The arrays of an index built here (empty for one that views an image).
  std::vector<std::uint64_t> always_;
  std::vector<std::uint32_t> bucketFirst_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> entryOf_;
  std::vector<std::uint32_t> next_;
  std::vector<std::uint64_t> seen_;
};

// The entries of a list to walk for one text, in list order: every entry (without an index),
// or only the candidates of `index`. After the text changes (a mask replaced something),
// `retarget` recomputes which of the entries can match it.
class CFGTABLES_API WordListWalk {
 public:
  WordListWalk(const WordListIndex* index, std::size_t size, std::string_view text)
      : index_(index), size_(size) {
    retarget(text);
  }
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
  // The first entry to walk at or after `from`, or kEnd.
  std::size_t next(std::size_t from = 0) const noexcept {
    if (!index_) return from < size_ ? from : kEnd;
    const std::size_t at = candidates_.next(from);
    return at == WordListIndex::Candidates::npos ? kEnd : at;
  }
  void retarget(std::string_view text) {
    if (index_) index_->candidates(text, candidates_);
  }

 private:
  const WordListIndex* index_;
  std::size_t size_;
  WordListIndex::Candidates candidates_;
};

}  // namespace cfg
