#pragma once
// Text patterns: the matcher that the word filters use.
//
// Patterns are byte patterns with single-byte items, "." for any byte, "%" classes, sets
// "[...]", the quantifiers "*", "+", "-" and "?", the anchors "^" and "$", captures, "%b", "%f"
// and back-references. Positions are byte offsets.
//
// The language is that of the string patterns of Lua 5.1, exactly: "%z" is the zero byte, "%g"
// the letter g, and classes are ASCII-only as in the C locale. So are find's start rules, its
// plain-bytes rule and the way replaceAll treats empty matches. The differential test holds the
// matcher to the 5.1 interpreter.
//
// Errors are lazy: a malformed part of a pattern raises PatternError only when the matcher
// reaches it, so a fault that no search reaches is no error. The messages are the reference's:
//   "malformed pattern (ends with '%')"   a "%" at the pattern's end
//   "malformed pattern (missing ']')"     a set without its "]"
//   "missing '[' after '%f' in pattern"   "%f" not followed by a set
//   "unbalanced pattern"                  "%b" without its two bytes
//   "invalid capture index"               "%0", or "%N" with no capture N, or N still open
//   "invalid pattern capture"             a ")" with no open capture
//   "too many captures"                   a 33rd capture
//   "unfinished capture"                  find matched with a "(" still open
// replaceAll never raises "unfinished capture": its replacement does not read captures, so a
// match with an open capture is replaced like any other.
//
// Deliberate deviations from the reference:
// - A zero byte in a pattern is an ordinary byte, also where find decides whether to search plain
//   bytes (the reference ends the pattern at it). Where a frontier looks past either end of the
//   text it still sees byte 0, as the reference does.
// - Budgets. The reference recurses without bound (a long enough pattern overflows its stack)
//   and backtracks exponentially (ten "a*" before a "b", on a long run of "a"). Here a
//   match attempt at one start byte may nest at most kMaxDepth matcher calls (the attempt itself
//   and one more for each repetition, optional item, "(" or ")" being tried) and take at most
//   kMaxSteps + kMaxStepsPerByte * n steps, n being the bytes from the attempt's start to the
//   text's end (one step is one item tried at one text position, or one byte scanned by a
//   repetition, "%b" or a back-reference). The allowance grows with the text, so that a search
//   that is linear in its text never reaches it, however long the text; only a pattern that
//   backtracks beyond that does. Exceeding either budget raises PatternError, "pattern too
//   complex (nested too deeply)" or "pattern too complex (too many steps)". No word-list entry
//   comes near them: an entry's nesting is bounded by its length.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// A malformed pattern, or one that exceeds the matcher's budgets.
class CFGTABLES_API PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace pattern {

// The captures one match may hold; a 33rd raises "too many captures", as in the reference.
inline constexpr int kMaxCaptures = 32;

// The budgets of one match attempt (see the deviations above).
inline constexpr int kMaxDepth = 200;
inline constexpr std::size_t kMaxSteps = 1'000'000;
inline constexpr std::size_t kMaxStepsPerByte = 32;

// A matched stretch of the text: bytes [begin, end), counted from 0.
struct CFGTABLES_API Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// The first match of `pattern` in `text` that starts at or after byte `init` (counted from 1;
// a negative `init` counts from the end). With `plain`, or when the pattern holds none of the
// special characters ^ $ * + ? . ( [ % -, the pattern is searched as plain bytes.
// An `init` before the text's start is its start (0 included); past its end, its end: there
// only an empty match can be found.
CFGTABLES_API std::optional<Span> find(std::string_view text, std::string_view pattern,
                                       std::ptrdiff_t init = 1, bool plain = false);

struct CFGTABLES_API Replaced {
  std::string text;
  std::size_t count = 0;  // number of matches replaced
};

// Replaces every non-overlapping match, left to right, by `replacement` taken as plain bytes.
// The pattern is always matched as a pattern (no plain-bytes rule), so a stray ")" raises here.
// An empty match is replaced too, even right after a non-empty one; after an empty match one
// byte of the text is copied and the search goes on: "abc" with "b*" and "-" gives "-a--c-", 4.
// A pattern that begins with "^" replaces at most its one match at the text's start.
CFGTABLES_API Replaced replaceAll(std::string_view text, std::string_view pattern,
                                  std::string_view replacement);

// Replaces every non-overlapping match by what `replacer` returns for the match's span.
using Replacer = std::function<std::string(std::string_view text, Span match)>;
CFGTABLES_API Replaced replaceAll(std::string_view text, std::string_view pattern,
                                  const Replacer& replacer);

namespace detail {
struct Program;
}

// A pattern parsed once, to be run many times with the same results as the free functions.
// Parsing never fails: malformed parts raise when a search reaches them. Copies share the
// parsed form; a Pattern keeps no state between calls.
class CFGTABLES_API Pattern {
 public:
  explicit Pattern(std::string_view pattern);

  // As the free find without `plain`: the plain-bytes rule applies.
  std::optional<Span> find(std::string_view text, std::ptrdiff_t init = 1) const;
  // The match that find's search tries at byte `start` (from 0) alone: find(text) gives the
  // first of these, over every start in turn (a pattern anchored with "^" has one only at 0).
  // Raises as find's search would raise there.
  std::optional<Span> matchAt(std::string_view text, std::size_t start) const;
  Replaced replaceAll(std::string_view text, std::string_view replacement) const;
  Replaced replaceAll(std::string_view text, const Replacer& replacer) const;

 private:
  std::shared_ptr<const detail::Program> program_;
};

}  // namespace pattern
}  // namespace cfg
