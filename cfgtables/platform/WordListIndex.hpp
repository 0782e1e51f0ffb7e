#pragma once
// An index over the literals of a word list's entries, which finds in one scan of a text every
// place where an entry's literal occurs, so that a filter searches only the entries found there
// instead of the whole list.
//
// An entry is searched in one or more forms (a filter may search one entry differently in each
// of its operations, its views); each form is a text pattern (see TextPattern.hpp) or plain
// bytes. For each form the index keeps one literal that every match of that form must contain:
// the form itself for a plain one, the longest run of bytes that the pattern always matches
// literally for a pattern, with how many bytes of a match come before it where that is the same
// in every match. A form that is plain bytes is found exactly where its literal occurs, so a hit
// of it is the entry found (an exact hit); a pattern's hit tells where its match would begin, or
// that the pattern is to be searched; either way only for a text that holds its literal. An entry
// with a form that has no such literal (or whose form the index does not fully understand) is
// searched for every text.
//
// The scan: at each byte of the text, the index hashes the next 1, 2, 3, 4 and 6 bytes (those
// lengths that keys beginning with that byte have), tests a bit filter, and only for a key in
// the filter looks in its bucket and compares each literal there with the text at that place.
// Most bytes of a clean text end at the filter, the continuation bytes of a character are
// passed over where no key begins with one, and the filter's tests take no branch, so a scan
// costs a few nanoseconds a byte whatever the list's size; and what it finds is the entry at a
// place, not a candidate for a second search of the whole text. It allocates nothing. The index
// builds in one pass over the list and a counting sort of its literals into their buckets.
//
// Exactness: an entry of which no hit is reported cannot be found in the text in that view,
// nor raise a malformed-pattern error there, so searching the entries hit (and those searched
// for every text) in list order gives exactly what searching the whole list gives. Only the
// matcher's budgets lie outside this: a pattern that backtracks beyond linear may exceed them,
// and ends then in an error, never in a match.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

class CFGTABLES_API WordListIndex {
 public:
  enum class Mode {
    kPattern,  // a text pattern (one without pattern characters is plain bytes)
    kPlain,    // a plain byte string
  };

  // Every view: a form added for all of them.
  static constexpr unsigned kAllViews = 0xFF;

  // An entry in one form, in every view, for lists whose entries have one form each.
  struct Entry {
    std::string text;
    Mode mode = Mode::kPattern;
  };

  // One form's literal, kept in the bucket of its key.
  struct Stretch {
    std::uint64_t key = 0;      // the literal's first bytes (see keyLength), with their count
    std::uint32_t entry = 0;    // the entry, from 0
    std::uint32_t literal = 0;  // where the literal starts (see Image::text)
    std::uint32_t length = 0;   // its length in bytes
    std::uint8_t views = 0;     // the views whose form this literal is
    std::uint8_t exact = 0;     // 1 when the form is plain bytes: found where the literal is
    // The bytes that every match of the form holds before the literal, or kAnywhere when that
    // differs from match to match (0 for a plain form).
    std::uint16_t before = 0;
    friend bool operator==(const Stretch&, const Stretch&) = default;
  };
  static constexpr std::uint16_t kAnywhere = 0xFFFF;

  // What a scan finds: the literal of a form of `entry` at byte `place` of the text.
  struct Hit {
    std::size_t entry = 0;
    std::size_t place = 0;
    // The form is plain bytes: the entry is found there.
    bool exact = false;
    // Where a match of the form that holds the literal there begins, when that is one place, so
    // that the matcher's one attempt there tells whether there is such a match; kAnyStart when
    // the form does not tell (or the literal lies too near the text's start for a match there).
    std::size_t start = 0;
  };
  static constexpr std::size_t kAnyStart = static_cast<std::size_t>(-1);

  // Collects the forms of a list's entries, then builds the index.
  class CFGTABLES_API Builder {
   public:
    // A list of `entryCount` entries, numbered from 0. A literal that lies in `text` is kept as
    // where it lies there, and the index views `text`, which must outlive it.
    explicit Builder(std::size_t entryCount, std::string_view text = {});
    // Entry `entry` is also searched as `text`, in `mode`, in the views of the bits of `views`.
    // Entries come in list order, the forms of one entry one after another. `text` need not
    // outlive the call.
    void add(std::size_t entry, std::string_view text, Mode mode = Mode::kPattern,
             unsigned views = kAllViews);
    WordListIndex build() &&;

   private:
    friend class WordListIndex;
    std::size_t entryCount_;
    std::string_view text_;
    std::vector<Stretch> stretches_;  // in the order added
    std::vector<char> literals_;
    std::vector<std::uint32_t> always_;
  };

  // The index as it lies in arrays, with no pointer but to them: the arrays it builds, or those
  // the build of the library writes for a shipped list, in static storage.
  struct Image {
    std::size_t entryCount = 0;
    // The entries searched for every text, in list order.
    std::span<const std::uint32_t> always;
    // A bit per hash value of every key: most probes of a clean text end here.
    std::span<const std::uint64_t> filter;
    // The stretches by bucket of their key's hash, in list order within a bucket: bucket b holds
    // stretches[bucketStart[b]] up to stretches[bucketStart[b + 1]].
    std::span<const std::uint32_t> bucketStart;
    std::span<const Stretch> stretches;
    // Where the literals lie: a stretch's `literal` counts from the start of `text` (the text of
    // the list's entries, where an entry that is plain bytes is its own literal), and beyond its
    // end into `literals` (the other literals).
    std::string_view text;
    std::string_view literals;
    unsigned bucketShift = 63;
    unsigned filterShift = 63;
    // The longest literal, in bytes.
    std::size_t longest = 0;
    // By byte: bit n set when some key of n bytes begins with it.
    std::array<std::uint8_t, 256> lengthsFrom{};
  };

  WordListIndex() = default;
  // Entry i is searched as entries[i] alone.
  explicit WordListIndex(const std::vector<Entry>& entries);
  // The index that `image` holds; its arrays must outlive it.
  explicit WordListIndex(const Image& image) noexcept
      : image_(image), skipsContinuations_(noKeyAtContinuations(image)) {}
  // Its image views its own arrays: it moves (the arrays keep their storage), but is not copied.
  WordListIndex(WordListIndex&&) noexcept = default;
  WordListIndex& operator=(WordListIndex&&) noexcept = default;
  WordListIndex(const WordListIndex&) = delete;
  WordListIndex& operator=(const WordListIndex&) = delete;

  std::size_t size() const noexcept { return image_.entryCount; }
  const Image& image() const noexcept { return image_; }
  // The entries searched for every text, in list order.
  std::span<const std::uint32_t> always() const noexcept { return image_.always; }
  // The longest literal: a literal that occurs in a text changed only at one place begins at
  // most longest() - 1 bytes before it.
  std::size_t longest() const noexcept { return image_.longest; }

  // Calls onHit(const Hit&) for each place, from byte `from` of `text` up to byte `to`, where
  // the whole literal of a form of `views` begins (it may run on past `to`). Place by place, not
  // in list order; an entry is reported at each place where its literal occurs. Allocates
  // nothing.
  template <class OnHit>
  void scan(std::string_view text, unsigned views, OnHit&& onHit, std::size_t from = 0,
            std::size_t to = std::string_view::npos) const;

  // The longest literal that every match of `pattern` contains, or "" when none is known.
  static std::string requiredLiteral(std::string_view pattern);
  // The length of the key that the index hashes for a literal of `literal` bytes: all of it up
  // to 4 bytes, 4 for 5, 6 for a longer one; so a text is probed for five lengths only.
  static constexpr std::size_t keyLength(std::size_t literal) noexcept {
    if (literal <= 4) return literal;
    return literal < 6 ? 4 : 6;
  }

  // The key of the first `n` bytes (n up to 7) of a number holding bytes low byte first: those
  // bytes, with n in the top byte, so that no two keys are alike and none is 0.
  static constexpr std::uint64_t keyOf(std::uint64_t bytes, std::size_t n) noexcept {
    return (bytes & ((std::uint64_t{1} << (8 * n)) - 1)) | (std::uint64_t{n} << 56);
  }
  static constexpr std::uint64_t hashOf(std::uint64_t key) noexcept {
    return key * 0x9E3779B97F4A7C15u;
  }

 private:
  explicit WordListIndex(Builder&& builder);

  // The eight bytes of text from `p` (fewer at its end, the rest 0), byte 0 lowest.
  static std::uint64_t window(const char* p, std::size_t avail) noexcept {
    std::uint64_t w = 0;
    std::memcpy(&w, p, avail < 8 ? avail : 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
  }
  // How many of the bytes after the first of `w` are continuation bytes (10xxxxxx), up to the
  // first that is not.
  static unsigned continuationsAfter(std::uint64_t w) noexcept {
    // A continuation byte becomes 0; the byte shifted in at the top does not.
    const std::uint64_t marks = ((w >> 8) & 0xC0C0C0C0C0C0C0C0u) ^ 0x8080808080808080u;
    return static_cast<unsigned>(std::countr_zero(marks)) / 8;
  }
  static bool sameBytes(const char* a, const char* b, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  // Where the literal of `st` lies.
  const char* literalOf(const Stretch& st) const noexcept {
    return st.literal < image_.text.size()
               ? image_.text.data() + st.literal
               : image_.literals.data() + (st.literal - image_.text.size());
  }
  // The buckets of the keys of `lengths` at place `p`, whose bytes `w` holds.
  template <class OnHit>
  void probe(std::string_view text, std::size_t p, std::uint64_t w, unsigned lengths,
             unsigned views, OnHit& onHit) const;
  // No key begins with a continuation byte: a scan passes over them.
  static bool noKeyAtContinuations(const Image& image) noexcept {
    for (unsigned c = 0x80; c < 0xC0; ++c) {
      if (image.lengthsFrom[c] != 0) return false;
    }
    return true;
  }

  Image image_;
  bool skipsContinuations_ = false;
  // The arrays of an index built here (empty for one that views an image).
  std::vector<std::uint32_t> always_;
  std::vector<std::uint64_t> filter_;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<Stretch> stretches_;
  std::vector<char> literals_;  // not a string: a short one would move out of its storage
};

template <class OnHit>
void WordListIndex::probe(std::string_view text, std::size_t p, std::uint64_t w, unsigned lengths,
                          unsigned views, OnHit& onHit) const {
  const Image& at = image_;
  const std::size_t avail = text.size() - p;
  const char* const here = text.data() + p;
  for (; lengths != 0; lengths &= lengths - 1) {
    const auto len = static_cast<std::size_t>(std::countr_zero(lengths));
    if (len > avail) break;
    const std::uint64_t key = keyOf(w, len);
    const std::size_t bucket = hashOf(key) >> at.bucketShift;
    const std::uint32_t end = at.bucketStart[bucket + 1];
    for (std::uint32_t i = at.bucketStart[bucket]; i < end; ++i) {
      const Stretch& st = at.stretches[i];
      if (st.key != key || !(st.views & views)) continue;
      if (st.length > len &&
          (st.length > avail || !sameBytes(here + len, literalOf(st) + len, st.length - len)))
        continue;
      onHit(Hit{st.entry, p, st.exact != 0,
                st.before == kAnywhere || st.before > p ? kAnyStart : p - st.before});
    }
  }
}

template <class OnHit>
void WordListIndex::scan(std::string_view text, unsigned views, OnHit&& onHit, std::size_t from,
                         std::size_t to) const {
  const Image& at = image_;
  if (at.stretches.empty()) return;
  const std::size_t n = text.size();
  const char* const s = text.data();
  if (to > n) to = n;
  // Where eight bytes of text remain, every key length is tested against the filter at once,
  // without a branch, and a character's continuation bytes, where no key begins, are passed
  // over in one step.
  const std::size_t whole = n >= 8 ? std::min(to, n - 7) : 0;
  std::size_t p = from;
  while (p < whole) {
    const unsigned lengths = at.lengthsFrom[static_cast<unsigned char>(s[p])];
    const std::uint64_t w = window(s + p, 8);
    if (lengths != 0) {
      unsigned passed = 0;
      for (const std::size_t len : {1u, 2u, 3u, 4u, 6u}) {
        const std::uint64_t bit = hashOf(keyOf(w, len)) >> at.filterShift;
        passed |= static_cast<unsigned>((at.filter[bit / 64] >> (bit % 64)) & 1u) << len;
      }
      passed &= lengths;
      if (passed != 0) probe(text, p, w, passed, views, onHit);
    }
    p += skipsContinuations_ ? continuationsAfter(w) + 1 : 1;
  }
  for (; p < to; ++p) {
    unsigned lengths = at.lengthsFrom[static_cast<unsigned char>(s[p])];
    if (lengths == 0) continue;
    const std::uint64_t w = window(s + p, n - p);
    unsigned passed = 0;
    for (; lengths != 0; lengths &= lengths - 1) {
      const auto len = static_cast<std::size_t>(std::countr_zero(lengths));
      const std::uint64_t bit = hashOf(keyOf(w, len)) >> at.filterShift;
      passed |= static_cast<unsigned>((at.filter[bit / 64] >> (bit % 64)) & 1u) << len;
    }
    if (passed != 0) probe(text, p, w, passed, views, onHit);
  }
}

}  // namespace cfg
