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
      {"ab+cd", "ab"},     // one b is required, the rest of the run may repeat
      {"xab*cde", "cde"},  // b optional: "xa" and "cde"
      {"ab?cd", "cd"},
      {"ab-cd", "cd"},
      {"*abc", "*abc"},  // a quantifier with nothing before it is literal
      {"a**b", "*b"},    // "a*" then "*" then "b"
      {"%.com", ".com"},
      {"%a%d", ""},
      {"[abc]de", "de"},
      {"[]x]yz", "yz"},
      {"(ab)c", "abc"},  // groups match no byte
      {"a()b", "ab"},
      {"a$b", "a$b"},  // "$" only anchors at the end
      {"a^b", "a^b"},
      {"\xE5\x8D\x96.\xE5\x9B\xBD",
       "\xE5\x8D\x96"},  // 卖.国: the first character (3 bytes) wins ties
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
      {"he", M::kPlain},    {"she", M::kPlain},   {"his", M::kPlain}, {"hers", M::kPlain},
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

#include <random>

#include "platform/TextPattern.hpp"

namespace cfg {
namespace {

// The literal kept for a pattern is in every text where the pattern is found or where the
// search ends in an error: otherwise skipping the entry would change a filter's answer.
TEST(WordListIndex, RequiredLiteralIsInEveryTextThatMatches) {
  const std::uint32_t seed = 20261231;
  std::mt19937 rng(seed);
  const std::string alphabet = "ab*+?.-%()[]^$#";
  const std::string textBytes = "ab#*.()%-";
  auto pick = [&](const std::string& from, std::size_t maxLen) {
    std::string s;
    const std::size_t n = rng() % (maxLen + 1);
    for (std::size_t i = 0; i < n; ++i) s += from[rng() % from.size()];
    return s;
  };
  int matched = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string pattern = pick(alphabet, 7);
    if (rng() % 4 == 0) pattern.insert(rng() % (pattern.size() + 1), "\xE4\xB8\xAD");
    const std::string text =
        pick(textBytes, 12) + (rng() % 3 == 0 ? "\xE4\xB8\xAD" : "") + pick(textBytes, 6);
    const std::string literal = WordListIndex::requiredLiteral(pattern);
    bool reached;
    try {
      reached = pattern::find(text, pattern).has_value();
    } catch (const PatternError&) {
      reached = true;
    }
    if (!reached) continue;
    ++matched;
    ASSERT_NE(text.find(literal), std::string::npos)
        << "seed " << seed << " case " << i << ": pattern \"" << pattern << "\" text \"" << text
        << "\" literal \"" << literal << "\"";
  }
  EXPECT_GT(matched, 1000);  // the generator reaches matches often enough to mean something
}

}  // namespace
}  // namespace cfg
