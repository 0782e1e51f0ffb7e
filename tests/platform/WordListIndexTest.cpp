#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WordListIndex.hpp"

namespace cfg {
namespace {

TEST(WordListIndex, RequiredLiteralOfPatterns) {
  struct Case {
    std::string pattern, literal;
  } cases[] = {
      {"abc", "abc"},
      {"www.abc.com", "www"},  // the first of the longest runs
      {"a.bcd.ef", "bcd"},
      {"^abc$", "abc"},
      {"ab+cd", "ab"},          // one b is required, the rest of the run may repeat
      {"xab*cde", "cde"},        // b optional: "xa" and "cde"
      {"ab?cd", "cd"},
      {"ab-cd", "cd"},
      {"*abc", "*abc"},          // a quantifier with nothing before it is literal
      {"a**b", "*b"},            // "a*" then "*" then "b"
      {"%.com", ".com"},
      {"%a%d", ""},
      {"[abc]de", "de"},
      {"[]x]yz", "yz"},
      {"(ab)c", "abc"},          // groups match no byte
      {"a()b", "ab"},
      {"a$b", "a$b"},            // "$" only anchors at the end
      {"a^b", "a^b"},
      {"\xE5\x8D\x96.\xE5\x9B\xBD", "\xE5\x8D\x96"},  // 卖.国: the first character (3 bytes) wins ties
      {"\xE7\xA7\x81?\xE6\x9C\x8D", "\xE6\x9C\x8D"},  // 私?服: "?" acts on the last byte of 私
      // Faults and forms that are not bounded: always a candidate.
      {"ab)", ""},
      {"(ab", ""},
      {"ab%", ""},
      {"[ab", ""},
      {"%bxy", ""},
      {"a%fx", ""},
      {"(a)%1", ""},
      {"a*", ""},
      {".", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordListIndex::requiredLiteral(c.pattern), c.literal) << c.pattern;
  }
}

std::vector<std::size_t> walk(const WordListIndex& index, std::string_view text) {
  WordListIndex::Candidates cands;
  index.candidates(text, cands);
  std::vector<std::size_t> out;
  for (auto e = cands.next(0); e != WordListIndex::Candidates::npos; e = cands.next(e + 1)) {
    out.push_back(e);
  }
  return out;
}

TEST(WordListIndex, CandidatesComeFromOneScanInListOrder) {
  using M = WordListIndex::Mode;
  const std::vector<WordListIndex::Entry> entries = {
      {"he", M::kPlain},    {"she", M::kPlain}, {"his", M::kPlain}, {"hers", M::kPlain},
      {"a.b", M::kPattern}, {"%d+", M::kPattern}, {"she", M::kPlain}, {"x(y", M::kPattern},
  };
  const WordListIndex index(entries);
  using V = std::vector<std::size_t>;
  // "%d+", "x(y" have no usable literal and are always candidates.
  EXPECT_EQ(walk(index, ""), (V{5, 7}));
  EXPECT_EQ(walk(index, "ushers"), (V{0, 1, 3, 5, 6, 7}));
  EXPECT_EQ(walk(index, "this"), (V{2, 5, 7}));
  EXPECT_EQ(walk(index, "zzab.b"), (V{4, 5, 7}));  // "a.b" keeps the literal "a"
  EXPECT_EQ(walk(index, "h"), (V{5, 7}));
}

TEST(WordListIndex, ManyEntriesBeyondOneWord) {
  std::vector<WordListIndex::Entry> entries;
  for (int i = 0; i < 200; ++i) {
    std::string word = "w";
    word += std::to_string(i);
    word += ';';
    entries.push_back({word, WordListIndex::Mode::kPlain});
  }
  const WordListIndex index(entries);
  using V = std::vector<std::size_t>;
  EXPECT_EQ(walk(index, "w7; w150; w199;"), (V{7, 150, 199}));
  EXPECT_EQ(walk(index, "w1500;"), V{});
}

}  // namespace
}  // namespace cfg
