/*
 * Finds and replaces byte patterns in text, using a backtracking matcher over compiled programs.
 * The free functions compile the pattern on every call that needs a program, while a Pattern keeps
 * one for reuse; both feed the same search and replace loops. Those loops choose the start
 * positions, jumping to a known prefix where the program allows it, and ask one Matcher to try
 * them. A match comes back as a span of byte offsets, and an exhausted budget or a faulty pattern
 * item is thrown as PatternError.
 */
#include "cfgtables/platform/TextPattern.hpp"

#include <algorithm>

#include "cfgtables/platform/TextPatternProgram.hpp"

namespace cfg::pattern {
namespace {

using detail::Item;
using detail::Kind;
using detail::Program;
using detail::Repeat;

constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

// Runs a program over one text. Backtracking by recursion, as the reference does, with the
// budgets of the header bounding both the recursion and the work of one attempt.
class Matcher {
 public:
  Matcher(const Program& program, std::string_view text) : prog_(program), text_(text) {}

  // The end of the match that starts at `start`, or kNoMatch.
  std::size_t attempt(std::size_t start) {
    // One matcher serves many start positions, so captures and budgets start afresh for each.
    // After a success level_ keeps its value for requireClosedCaptures.
    level_ = 0;
    depth_ = 0;
    steps_ = 0;
    // A linear search of a long text must not run out: the allowance grows with the bytes that
    // the attempt can reach.
    stepLimit_ = kMaxSteps + kMaxStepsPerByte * (text_.size() - std::min(start, text_.size()));
    return match(start, 0);
  }

  // Raises when the last successful attempt left a capture open, as the reference does when it
  // hands the captures of a find to its caller.
  void requireClosedCaptures() const {
    for (int i = 0; i < level_; ++i) {
      if (captures_[i].length == kUnfinished) throw PatternError("unfinished capture");
    }
  }

 private:
  static constexpr std::ptrdiff_t kUnfinished = -1;
  static constexpr std::ptrdiff_t kPosition = -2;

  struct Capture {
    std::size_t start;
    std::ptrdiff_t length;
  };

  // Counts one nested call for the lifetime of a matcher frame.
  class Nest {
   public:
    explicit Nest(int& depth) : depth_(depth) {
      if (++depth_ > kMaxDepth) throw PatternError("pattern too complex (nested too deeply)");
    }
    ~Nest() { --depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    int& depth_;
  };

  void spend(std::size_t steps) {
    steps_ += steps;
    if (steps_ > stepLimit_) throw PatternError("pattern too complex (too many steps)");
  }

  bool single(const Item& it, std::size_t s) const {
    if (s >= text_.size()) return false;
    const auto c = static_cast<unsigned char>(text_[s]);
    switch (it.kind) {
      case Kind::Byte:
        return c == it.a;
      case Kind::AnyByte:
        return true;
      default:
        return prog_.sets[it.index].has(c);
    }
  }

  // The byte a frontier sees at `s`: byte 0 beyond either end of the text.
  unsigned char byteAt(std::size_t s) const {
    return s < text_.size() ? static_cast<unsigned char>(text_[s]) : 0;
  }

  // Matches the items from i on at offset s and returns the end of the whole match. Plain items
  // advance in the loop; captures and repeats hand the rest of the pattern to a nested call, so
  // that they can undo or retry when it fails. The nesting thus grows with those items, not with
  // the text.
  std::size_t match(std::size_t s, std::size_t i) {
    Nest nest(depth_);
    for (;; ++i) {
      spend(1);
      if (i == prog_.items.size()) return s;
      const Item& it = prog_.items[i];
      switch (it.kind) {
        case Kind::OpenCapture:
          return openCapture(s, i, kUnfinished);
        case Kind::PositionCapture:
          return openCapture(s, i, kPosition);
        case Kind::CloseCapture:
          return closeCapture(s, i);
        case Kind::Balance:
          s = balance(s, it);
          if (s == kNoMatch) return kNoMatch;
          continue;
        case Kind::Frontier: {
          const auto& set = prog_.sets[it.index];
          // Passes where a run of set members begins and consumes nothing: for a set of letters
          // and the text "ab cd", at offsets 0 and 3.
          if (set.has(s == 0 ? 0 : byteAt(s - 1)) || !set.has(byteAt(s))) return kNoMatch;
          continue;
        }
        case Kind::BackReference:
          s = backReference(s, it.a);
          if (s == kNoMatch) return kNoMatch;
          continue;
        case Kind::TextEnd:
          return s == text_.size() ? s : kNoMatch;
        case Kind::Fault:
          // A faulty item raises when matching gets to it, so a text that fails on an earlier item
          // gives no error.
          throw PatternError(detail::faultMessage(it.index));
        case Kind::Byte:
        case Kind::AnyByte:
        case Kind::Set:
          break;
      }
      const bool here = single(it, s);
      switch (it.repeat) {
        case Repeat::Once:
          if (!here) return kNoMatch;
          ++s;
          continue;
        case Repeat::Optional:
          if (here) {
            const std::size_t end = match(s + 1, i + 1);
            if (end != kNoMatch) return end;
          }
          continue;
        case Repeat::Longest0:
          return longest(s, i);
        case Repeat::Longest1:
          return here ? longest(s + 1, i) : kNoMatch;
        case Repeat::Shortest0:
          return shortest(s, i);
      }
    }
  }

  std::size_t longest(std::size_t s, std::size_t i) {
    const Item& it = prog_.items[i];
    std::size_t n = 0;
    while (single(it, s + n)) ++n;
    spend(n);
    for (;;) {
      // Gives back one byte at a time. With a repeated "a" followed by "ab" on the text "aab", n
      // starts at 2 and the rest fails; at 1 it matches from offset 1 and ends at 3.
      const std::size_t end = match(s + n, i + 1);
      if (end != kNoMatch || n == 0) return end;
      --n;
    }
  }

  std::size_t shortest(std::size_t s, std::size_t i) {
    const Item& it = prog_.items[i];
    for (;;) {
      // The rest is tried before the repeat takes a byte, so the earliest possible end wins. The
      // steps are charged by the nested calls.
      const std::size_t end = match(s, i + 1);
      if (end != kNoMatch) return end;
      if (!single(it, s)) return kNoMatch;
      ++s;
    }
  }

  std::size_t openCapture(std::size_t s, std::size_t i, std::ptrdiff_t length) {
    if (level_ >= kMaxCaptures) throw PatternError("too many captures");
    captures_[level_++] = {s, length};
    const std::size_t end = match(s, i + 1);
    // A failed rest takes the capture away again, so the next alternative finds the level it
    // expects.
    if (end == kNoMatch) --level_;
    return end;
  }

  std::size_t closeCapture(std::size_t s, std::size_t i) {
    // The latest capture still open is the one to close: in "(a(b))" the first ")" closes the
    // inner capture, and the second passes over it to the outer one.
    int open = level_ - 1;
    while (open >= 0 && captures_[open].length != kUnfinished) --open;
    if (open < 0) throw PatternError("invalid pattern capture");
    Capture& cap = captures_[open];
    cap.length = static_cast<std::ptrdiff_t>(s - cap.start);
    const std::size_t end = match(s, i + 1);
    // Reopened, since a repeat inside the capture may retry with another length and close it
    // again.
    if (end == kNoMatch) cap.length = kUnfinished;
    return end;
  }

  // "%b": a run from `it.a` to the `it.b` that balances it.
  std::size_t balance(std::size_t s, const Item& it) {
    if (s >= text_.size() || static_cast<unsigned char>(text_[s]) != it.a) return kNoMatch;
    int open = 1;
    for (std::size_t j = s + 1; j < text_.size(); ++j) {
      const auto c = static_cast<unsigned char>(text_[j]);
      // Tested before the opener, so that with equal bytes the second one closes the run. On
      // "(a(b))c" the count goes 1, 2, 1, 0 and the result is 6.
      if (c == it.b) {
        if (--open == 0) {
          spend(j - s);
          return j + 1;
        }
      } else if (c == it.a) {
        ++open;
      }
    }
    spend(text_.size() - s);
    return kNoMatch;
  }

  // "%1" to "%9": the text of that closed capture again. A position capture never matches.
  std::size_t backReference(std::size_t s, unsigned char digit) {
    const int n = digit - '1';
    // Digit '1' is index 0. A capture still open has no text yet, so it is an error, just like a
    // number not reached.
    if (n < 0 || n >= level_ || captures_[n].length == kUnfinished) {
      throw PatternError("invalid capture index");
    }
    const Capture& cap = captures_[n];
    if (cap.length == kPosition) return kNoMatch;
    const auto length = static_cast<std::size_t>(cap.length);
    spend(length);
    // compare would clip at the end of the text, so the remaining length is checked first; s is at
    // most the size, so the subtraction does not wrap.
    if (text_.size() - s < length ||
        text_.compare(s, length, text_.substr(cap.start, length)) != 0) {
      return kNoMatch;
    }
    return s + length;
  }

  const Program& prog_;
  std::string_view text_;
  Capture captures_[kMaxCaptures];
  int level_ = 0;
  int depth_ = 0;
  std::size_t steps_ = 0;
  std::size_t stepLimit_ = kMaxSteps;
};

// Where a search from `init` (counted from 1, negative from the end) starts, as a byte offset.
std::size_t startOffset(std::ptrdiff_t init, std::size_t size) {
  const auto n = static_cast<std::ptrdiff_t>(size);
  // For a text of 5 bytes, 3 gives 2, -2 gives 3, -9 gives 0 and 9 gives 5. The result is at most
  // the size.
  if (init < 0) return init < -n ? 0 : static_cast<std::size_t>(n + init);
  if (init == 0) return 0;
  return static_cast<std::size_t>(std::min(init - 1, n));
}

std::optional<Span> findPlain(std::string_view text, std::string_view bytes, std::size_t start) {
  const std::size_t at = text.find(bytes, start);
  if (at == std::string_view::npos) return std::nullopt;
  return Span{at, at + bytes.size()};
}

std::optional<Span> findPattern(const Program& prog, std::string_view text, std::size_t start) {
  Matcher m(prog, text);
  for (std::size_t s = start;; ++s) {
    if (prog.skips) {
      s = text.find(prog.prefix, s);
      if (s == std::string_view::npos) return std::nullopt;
    }
    // A literal program is matched by its prefix alone, without the matcher; this relies on the
    // search above having put s on those bytes.
    const std::size_t end = prog.literal ? s + prog.prefix.size() : m.attempt(s);
    if (end != kNoMatch) {
      m.requireClosedCaptures();
      return Span{s, end};
    }
    // The size itself is tried as a start, because a pattern may match nothing at the end.
    if (s == text.size() || prog.anchored) return std::nullopt;
  }
}

// The replace-all loop; `emit(out, span)` appends the replacement of one match.
template <typename Emit>
Replaced replaceEach(const Program& prog, std::string_view text, Emit emit) {
  Replaced r;
  r.text.reserve(text.size());
  Matcher m(prog, text);
  std::size_t s = 0;
  for (;;) {
    if (prog.skips) {
      const std::size_t at = text.find(prog.prefix, s);
      if (at == std::string_view::npos) break;
      r.text.append(text, s, at - s);
      s = at;
    }
    const std::size_t end = prog.literal ? s + prog.prefix.size() : m.attempt(s);
    if (end != kNoMatch) {
      emit(r.text, Span{s, end});
      ++r.count;
    }
    // An empty match must still move on, or the loop would not end: one byte is copied and the
    // next offset tried. Replacing a pattern that matches nothing by "-" turns "ab" into "-a-b-"
    // with a count of 3.
    if (end != kNoMatch && end > s) {
      s = end;
    } else if (s < text.size()) {
      r.text.push_back(text[s++]);
    } else {
      break;
    }
    if (prog.anchored) break;
  }
  r.text.append(text, s);
  return r;
}

Replaced replaceWithText(const Program& prog, std::string_view text, std::string_view replacement) {
  // The replacement goes in as it stands; no capture reference in it is expanded.
  return replaceEach(prog, text, [&](std::string& out, Span) { out.append(replacement); });
}

Replaced replaceWithReplacer(const Program& prog, std::string_view text, const Replacer& replacer) {
  return replaceEach(prog, text, [&](std::string& out, Span span) { out += replacer(text, span); });
}

}  // namespace

std::optional<Span> find(std::string_view text, std::string_view pattern, std::ptrdiff_t init,
                         bool plain) {
  const std::size_t start = startOffset(init, text.size());
  if (plain || !detail::holdsFindSpecials(pattern)) {
    return findPlain(text, pattern, start);
  }
  return findPattern(Program(pattern), text, start);
}

Replaced replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
  return replaceWithText(Program(pattern), text, replacement);
}

Replaced replaceAll(std::string_view text, std::string_view pattern, const Replacer& replacer) {
  return replaceWithReplacer(Program(pattern), text, replacer);
}

Pattern::Pattern(std::string_view pattern) {
  auto program = std::make_shared<Program>(pattern);
  // source is read in the plain branches of find and matchAt alone, so it is set for those
  // patterns alone.
  if (program->plainInFind) program->source = pattern;
  program_ = std::move(program);
}

std::optional<Span> Pattern::find(std::string_view text, std::ptrdiff_t init) const {
  const std::size_t start = startOffset(init, text.size());
  if (program_->plainInFind) return findPlain(text, program_->source, start);
  return findPattern(*program_, text, start);
}

std::optional<Span> Pattern::matchAt(std::string_view text, std::size_t start) const {
  if (start > text.size()) return std::nullopt;
  const Program& prog = *program_;
  const std::string_view rest = text.substr(start);
  if (prog.plainInFind) {
    if (!rest.starts_with(prog.source)) return std::nullopt;
    return Span{start, start + prog.source.size()};
  }
  // Here an anchored pattern matches at offset 0 alone, whereas find tries it at its start
  // position. The prefix test saves a run of the matcher and backs the literal case below.
  if ((prog.anchored && start != 0) || (prog.skips && !rest.starts_with(prog.prefix))) {
    return std::nullopt;
  }
  Matcher m(prog, text);
  const std::size_t end = prog.literal ? start + prog.prefix.size() : m.attempt(start);
  if (end == kNoMatch) return std::nullopt;
  m.requireClosedCaptures();
  return Span{start, end};
}

Replaced Pattern::replaceAll(std::string_view text, std::string_view replacement) const {
  return replaceWithText(*program_, text, replacement);
}

Replaced Pattern::replaceAll(std::string_view text, const Replacer& replacer) const {
  return replaceWithReplacer(*program_, text, replacer);
}

}  // namespace cfg::pattern
