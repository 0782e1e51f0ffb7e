#pragma once
// Text patterns: the matcher that the word filters use.
//
// Patterns are byte patterns with single-byte items, "." for any byte, "%" classes, sets
// "[...]", the quantifiers "*", "+", "-" and "?", the anchors "^" and "$", captures, "%b", "%f"
// and back-references. Positions are byte offsets.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cfg {

// A malformed pattern, or one that exceeds the matcher's budgets.
class PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace pattern {

// A matched stretch of the text: bytes [begin, end), counted from 0.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// The first match of `pattern` in `text` that starts at or after byte `init` (counted from 1;
// a negative `init` counts from the end). With `plain`, or when the pattern holds none of the
// special characters ^ $ * + ? . ( [ % -, the pattern is searched as plain bytes.
std::optional<Span> find(std::string_view text, std::string_view pattern, std::ptrdiff_t init = 1,
                         bool plain = false);

struct Replaced {
  std::string text;
  std::size_t count = 0;  // number of matches replaced
};

// Replaces every non-overlapping match, left to right, by `replacement` taken as plain bytes.
Replaced replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// Replaces every non-overlapping match by what `replacer` returns for the match's span.
using Replacer = std::function<std::string(std::string_view text, Span match)>;
Replaced replaceAll(std::string_view text, std::string_view pattern, const Replacer& replacer);

}  // namespace pattern
}  // namespace cfg
