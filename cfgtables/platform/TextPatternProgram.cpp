/*
 * Turns the text of a pattern into the flat list of items and byte sets that a Program holds. The
 * constructor runs a Parser, which walks the pattern from left to right: a step appends one item
 * and returns the offset where the next begins. A malformed part becomes a Fault item that ends
 * the walk, so a bad pattern still gives a Program, with the items before the fault intact. The
 * constructor then reads the finished items to derive the shortcuts for searching, so that part
 * must come after the parse.
 */
#include "cfgtables/platform/TextPatternProgram.hpp"

namespace cfg::pattern::detail {
namespace {

// ")" and "]" are absent: "a)b" therefore counts as plain bytes in find, although the parser makes
// a CloseCapture item of its ")".
constexpr std::string_view kFindSpecials = "^$*+?.([%-";

// The values travel as plain numbers in Item::index and pick the message from kFaultMessages, so
// the two lists must keep the same order.
enum Fault : std::uint32_t { EndsWithPercent, MissingBracket, MissingFrontierSet, Unbalanced };

constexpr const char* kFaultMessages[] = {
    "malformed pattern (ends with '%')",
    "malformed pattern (missing ']')",
    "missing '[' after '%f' in pattern",
    "unbalanced pattern",
};

// A letter's place here is the index of its set in kClassSets. A letter added here needs its own
// case in inClass, whose default answers for 'z'.
constexpr std::string_view kClassLetters = "acdlpsuwxz";

// The classes as the C locale has them: ASCII only, so bytes from 0x80 belong to none.
constexpr bool inClass(unsigned char c, char cls) {
  const bool upper = c >= 'A' && c <= 'Z';
  const bool lower = c >= 'a' && c <= 'z';
  const bool digit = c >= '0' && c <= '9';
  switch (cls) {
    case 'a':
      return upper || lower;
    case 'c':
      return c < 0x20 || c == 0x7F;
    case 'd':
      return digit;
    case 'l':
      return lower;
    case 'p':
      return c > 0x20 && c < 0x7F && !upper && !lower && !digit;
    case 's':
      return c == ' ' || (c >= '\t' && c <= '\r');
    case 'u':
      return upper;
    case 'w':
      return upper || lower || digit;
    case 'x':
      return digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    default:
      return c == 0;  // 'z'
  }
}

constexpr auto kClassSets = [] {
  std::array<ByteSet, kClassLetters.size()> sets{};
  for (std::size_t k = 0; k < kClassLetters.size(); ++k) {
    for (unsigned c = 0; c < 256; ++c) {
      if (inClass(static_cast<unsigned char>(c), kClassLetters[k])) {
        sets[k].add(static_cast<unsigned char>(c));
      }
    }
  }
  return sets;
}();

// The class that "%" followed by `cls` names, as an index into kClassSets, or npos.
std::size_t classIndex(unsigned char cls) {
  const bool letter = (cls >= 'a' && cls <= 'z') || (cls >= 'A' && cls <= 'Z');
  return letter ? kClassLetters.find(static_cast<char>(cls | 0x20)) : std::string_view::npos;
}

// The bytes that "%" followed by `cls` matches: a class, its upper-case complement, or `cls`
// itself when it names no class.
ByteSet escapeSet(unsigned char cls) {
  ByteSet set;
  const std::size_t k = classIndex(cls);
  if (k == std::string_view::npos) {
    set.add(cls);
    return set;
  }
  set = kClassSets[k];
  // The complement is taken over all 256 byte values, so "%A" holds the bytes from 0x80 up, which
  // "%a" lacks.
  if (cls >= 'A' && cls <= 'Z') set.invert();
  return set;
}

// Keeps a view of the pattern and a reference to the Program, so both must outlive run().
class Parser {
 public:
  Parser(std::string_view pattern, Program& program) : p_(pattern), out_(program) {}

  void run() {
    std::size_t i = 0;
    if (!p_.empty() && p_[0] == '^') {
      out_.anchored = true;
      i = 1;
    }
    while (i < p_.size()) {
      i = item(i);
    }
  }

 private:
  // Parses the item at `i`; returns where the next one begins (the end after a fault).
  std::size_t item(std::size_t i) {
    const char c = p_[i];
    if (c == '(') {
      if (i + 1 < p_.size() && p_[i + 1] == ')') return push(Kind::PositionCapture, i + 2);
      return push(Kind::OpenCapture, i + 1);
    }
    if (c == ')') return push(Kind::CloseCapture, i + 1);
    if (c == '$' && i + 1 == p_.size()) return push(Kind::TextEnd, i + 1);
    if (c == '%' && i + 1 < p_.size()) {
      const char next = p_[i + 1];
      if (next == 'b') {
        // Cannot wrap below zero: the "b" at i + 1 exists, so the size is at least i + 2. "%bx"
        // leaves 1 byte and is a fault.
        if (p_.size() - (i + 2) < 2) return fault(Unbalanced);
        out_.items.push_back({.kind = Kind::Balance,
                              .a = static_cast<unsigned char>(p_[i + 2]),
                              .b = static_cast<unsigned char>(p_[i + 3])});
        return i + 4;
      }
      if (next == 'f') {
        const std::size_t set = i + 2;
        if (set == p_.size() || p_[set] != '[') return fault(MissingFrontierSet);
        const std::size_t end = setEnd(set);
        if (end == std::string_view::npos) return fault(MissingBracket);
        out_.items.push_back({.kind = Kind::Frontier, .index = addSet(bracketSet(set, end - 1))});
        return end;
      }
      if (next >= '0' && next <= '9') {
        out_.items.push_back({.kind = Kind::BackReference, .a = static_cast<unsigned char>(next)});
        return i + 2;
      }
    }
    // Reached also by a "%" that ends the pattern, which becomes a fault, and by a "$" before the
    // end, an ordinary byte. The items handled above return without looking for a quantifier, so
    // in "(a)*" the "*" is parsed here as a literal byte.
    return singleByteItem(i);
  }

  std::size_t singleByteItem(std::size_t i) {
    Item it{.kind = Kind::Byte};
    std::size_t end = i + 1;
    switch (p_[i]) {
      case '.':
        it.kind = Kind::AnyByte;
        break;
      case '%': {
        if (i + 1 == p_.size()) return fault(EndsWithPercent);
        const auto cls = static_cast<unsigned char>(p_[i + 1]);
        end = i + 2;
        // An escape that names no class stays a Byte item, as in "%.", so it needs no set and can
        // still be part of the prefix.
        if (classIndex(cls) != std::string_view::npos) {
          it.kind = Kind::Set;
          it.index = addSet(escapeSet(cls));
        } else {
          it.a = cls;
        }
        break;
      }
      case '[':
        end = setEnd(i);
        if (end == std::string_view::npos) return fault(MissingBracket);
        it.kind = Kind::Set;
        it.index = addSet(bracketSet(i, end - 1));
        break;
      default:
        it.a = static_cast<unsigned char>(p_[i]);
    }
    // "?", "*", "+" and "-" after the item, in the order of Repeat after Once.
    constexpr std::string_view kQuantifiers = "?*+-";
    // One mark at most is taken: in "a**" the second "*" starts an item of its own and matches a
    // literal "*".
    if (end < p_.size()) {
      const std::size_t q = kQuantifiers.find(p_[end]);
      if (q != std::string_view::npos) {
        it.repeat = static_cast<Repeat>(q + 1);
        ++end;
      }
    }
    out_.items.push_back(it);
    return end;
  }

  // Where the set that opens at `open` ends (one past its "]"), or npos when it never closes.
  // The first member, after "[" or "[^", may be "]"; "%" takes the byte after it with it.
  std::size_t setEnd(std::size_t open) const {
    std::size_t i = open + 1;
    if (i < p_.size() && p_[i] == '^') ++i;
    // Testing for "]" only after a member has been consumed is what lets "]" come first: "[]]"
    // ends at 3 and holds "]", while "[]" never closes.
    do {
      if (i == p_.size()) return std::string_view::npos;
      if (p_[i++] == '%' && i < p_.size()) ++i;
    } while (i == p_.size() || p_[i] != ']');
    return i + 1;
  }

  // The members of the set from "[" at `open` to "]" at `close`.
  ByteSet bracketSet(std::size_t open, std::size_t close) const {
    ByteSet set;
    std::size_t i = open;
    const bool complement = p_[i + 1] == '^';
    if (complement) ++i;
    while (++i < close) {
      const auto c = static_cast<unsigned char>(p_[i]);
      if (c == '%') {
        set.addAll(escapeSet(static_cast<unsigned char>(p_[++i])));
      } else if (p_[i + 1] == '-' && i + 2 < close) {
        // A "-" just before the closing bracket is no range: in "[a-]" i + 2 equals `close`, so
        // "a" and "-" are added singly. A reversed range such as "[z-a]" adds nothing.
        set.addRange(c, static_cast<unsigned char>(p_[i + 2]));
        i += 2;
      } else {
        set.add(c);
      }
    }
    if (complement) set.invert();
    return set;
  }

  // Items refer to sets by index because the vector may move its storage as it grows.
  std::uint32_t addSet(const ByteSet& set) {
    out_.sets.push_back(set);
    return static_cast<std::uint32_t>(out_.sets.size() - 1);
  }

  std::size_t push(Kind kind, std::size_t next) {
    out_.items.push_back({.kind = kind});
    return next;
  }

  // Returning the pattern's end stops run(), so a Fault is the last item of its program.
  std::size_t fault(Fault f) {
    out_.items.push_back({.kind = Kind::Fault, .index = f});
    return p_.size();
  }

  std::string_view p_;
  Program& out_;
};

}  // namespace

bool holdsFindSpecials(std::string_view pattern) {
  return pattern.find_first_of(kFindSpecials) != std::string_view::npos;
}

Program::Program(std::string_view pattern) : plainInFind(!holdsFindSpecials(pattern)) {
  // An item uses up at least one byte of the pattern, so this is room enough for all of them.
  items.reserve(pattern.size());
  Parser(pattern, *this).run();
  // Stops at the first item that is not one fixed byte: "ab*c" gives "a", since "b" may be
  // missing, and "a+b" gives "".
  for (const Item& it : items) {
    if (it.kind != Kind::Byte || it.repeat != Repeat::Once) break;
    prefix.push_back(static_cast<char>(it.a));
  }
  // A fault after the prefix does not prevent skipping: "ab%" can reach its fault only where "ab"
  // occurs.
  skips = !anchored && !prefix.empty();
  // Equal sizes mean that the loop above took every item. "a%.b" is literal with prefix "a.b",
  // even though its "%" and "." keep plainInFind false.
  literal = skips && prefix.size() == items.size();
}

// `index` must be a Fault value, as stored in a Fault item; it is not range-checked.
const char* faultMessage(std::uint32_t index) { return kFaultMessages[index]; }

}  // namespace cfg::pattern::detail
