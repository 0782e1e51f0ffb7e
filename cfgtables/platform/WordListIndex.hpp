#pragma once
// A prefilter that tells, for a text, which entries of a word list can possibly be found in it,
// so that a filter walks only those entries instead of the whole list.
//
// Each entry is a text pattern (see TextPattern.hpp) or a plain text. For each entry the index
// keeps one literal that every match of the entry must contain: the entry itself for a plain
// entry, the longest run of bytes that the pattern always matches literally for a pattern. An
// entry that has no such literal (or whose form the index does not fully understand) is always
// a candidate. One Aho-Corasick scan of the text over all literals then gives the candidates, so
// the cost of a text that holds no listed word does not grow with the list.
//
// Exactness: an entry that is not a candidate cannot be found in the text, nor raise a
// malformed-pattern error there, so walking the candidates in list order gives exactly what
// walking the whole list gives. Only the matcher's budgets lie outside this: a pattern that
// backtracks beyond linear may exceed them, and ends then in an error, never in a match.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

class CFGTABLES_API WordListIndex {
 public:
  enum class Mode {
    kPattern,  // entries are text patterns
    kPlain,    // entries are plain byte strings
  };

  struct Entry {
    std::string text;
    Mode mode = Mode::kPattern;
  };

  WordListIndex() = default;
  explicit WordListIndex(const std::vector<Entry>& entries);

  std::size_t size() const noexcept { return entryCount_; }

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

  // The literal kept for an entry ("" when the entry is always a candidate).
  const std::string& literal(std::size_t entry) const { return literals_[entry]; }

  // The longest literal that every match of `pattern` contains, or "" when none is known.
  static std::string requiredLiteral(std::string_view pattern);

 private:
  struct Node {
    std::vector<std::pair<unsigned char, std::uint32_t>> next;  // sorted by byte
    std::uint32_t fail = 0;
    std::uint32_t outputLink = 0;  // nearest node on the fail chain with outputs (0: none)
    std::uint32_t firstOutput = 0, outputCount = 0;  // range in outputs_
  };

  std::uint32_t child(std::uint32_t node, unsigned char byte) const noexcept;
  std::uint32_t step(std::uint32_t node, unsigned char byte) const noexcept;

  std::size_t entryCount_ = 0;
  std::vector<std::string> literals_;
  std::vector<Node> nodes_;
  std::uint32_t root_[256] = {};  // transitions from the root, dense
  std::vector<std::uint32_t> outputs_;
  std::vector<std::uint64_t> always_;
};

}  // namespace cfg
