#pragma once
// The parsed form of a text pattern: the items that the matcher runs, one after another.
// Internal to the matcher (TextPattern.cpp); nothing outside cfgtables/platform/ includes it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/platform/TextPattern.hpp"

namespace cfg::pattern::detail {

// A set of byte values, the form every single-byte item takes once parsed.
class ByteSet {
 public:
  constexpr void add(unsigned char c) { bits_[c >> 6] |= std::uint64_t{1} << (c & 63); }
  constexpr void addRange(unsigned char lo, unsigned char hi) {
    for (unsigned c = lo; c <= hi; ++c) add(static_cast<unsigned char>(c));
  }
  constexpr void addAll(const ByteSet& other) {
    for (int i = 0; i < 4; ++i) bits_[i] |= other.bits_[i];
  }
  constexpr void invert() {
    for (auto& word : bits_) word = ~word;
  }
  constexpr bool has(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }

 private:
  std::array<std::uint64_t, 4> bits_{};
};

enum class Kind : std::uint8_t {
  Byte,             // one byte equal to `a`
  AnyByte,          // "."
  Set,              // a class or "[...]": one byte of sets[index]
  OpenCapture,      // "("
  PositionCapture,  // "()"
  CloseCapture,     // ")"
  Balance,          // "%b" with `a` and `b`
  Frontier,         // "%f" with sets[index]
  BackReference,    // "%" and the digit `a`
  TextEnd,          // "$" as the pattern's last byte
  Fault,            // a malformed rest of the pattern: raises faultMessage(index) when reached
};

// How often a single-byte item repeats; after Once, in the order of the marks "?", "*", "+", "-".
enum class Repeat : std::uint8_t { Once, Optional, Longest0, Longest1, Shortest0 };

struct Item {
  Kind kind;
  Repeat repeat = Repeat::Once;
  unsigned char a = 0;
  unsigned char b = 0;
  std::uint32_t index = 0;
};

struct Program {
  explicit Program(std::string_view pattern);

  bool anchored = false;  // the pattern began with "^"
  std::vector<Item> items;
  std::vector<ByteSet> sets;
  // The bytes that every match begins with: the leading single bytes matched once.
  std::string prefix;
  // A search may jump to the next place where `prefix` occurs: it is not empty, and no anchor
  // ties the match to the start.
  bool skips = false;
  // `prefix` is the whole pattern: wherever it occurs, there is a match.
  bool literal = false;
  // find searches the pattern as plain bytes: it holds none of the find specials.
  bool plainInFind = false;
  // The pattern's text, kept by a Pattern for find's plain-bytes rule.
  std::string source;
};

// Whether `pattern` holds one of ^ $ * + ? . ( [ % -, which make find match it as a pattern.
bool holdsFindSpecials(std::string_view pattern);

// The reference's message for a fault found while parsing.
const char* faultMessage(std::uint32_t index);

}  // namespace cfg::pattern::detail
