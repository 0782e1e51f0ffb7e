#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/platform/WordListIndex.hpp"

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
      {[] {  // a 33rd capture raises before "abc" is reached, whatever the text
         std::string p;
         for (int i = 0; i < 33; ++i) p += "()";
         return p + "abc";
       }(),
       ""},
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

// Plain entries over two letters and a lead byte overlap in every way (one inside another, one's
// end another's start, repeats, one entry's kept stretch another whole entry): the candidates
// are exactly the entries whose kept stretch occurs in the text, and so every entry that occurs.
TEST(WordListIndex, CandidatesAreTheEntriesWhoseKeptStretchOccurs) {
  const std::uint32_t seed = 5;
  std::mt19937 rng(seed);
  auto word = [&](std::size_t maxLen) {
    std::string s;
    for (std::size_t n = rng() % (maxLen + 1); n > 0; --n) s += "ab\xE4"[rng() % 3];
    return s;
  };
  int occurring = 0;
  for (int i = 0; i < 3000; ++i) {
    std::vector<WordListIndex::Entry> entries;
    for (std::size_t n = 1 + rng() % 12; n > 0; --n) {
      entries.push_back({word(8), WordListIndex::Mode::kPlain});
    }
    const WordListIndex index(entries);
    const std::string text = word(16);
    std::vector<std::size_t> want;
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const std::string_view stretch = WordListIndex::keptStretch(entries[e].text);
      ASSERT_TRUE(std::string_view(entries[e].text).starts_with(stretch));
      ASSERT_GE(stretch.size(), std::min<std::size_t>(entries[e].text.size(), 3));
      if (text.find(stretch) != std::string::npos) want.push_back(e);
      if (!entries[e].text.empty() && text.find(entries[e].text) != std::string::npos) {
        ++occurring;
      }
    }
    ASSERT_EQ(walk(index, text), want) << "seed " << seed << " case " << i << " text " << text;
  }
  EXPECT_GT(occurring, 3000);
}

TEST(WordListIndex, ManyEntriesBeyondOneWord) {
  std::vector<WordListIndex::Entry> entries;
  for (int i = 0; i < 200; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d;;", i);  // six bytes: all of it is kept
    entries.push_back({word, WordListIndex::Mode::kPlain});
  }
  const WordListIndex index(entries);
  using V = std::vector<std::size_t>;
  EXPECT_EQ(walk(index, "w007;; w150;; w199;;"), (V{7, 150, 199}));
  EXPECT_EQ(walk(index, "w1500;;"), V{});
}

// Two forms of one entry: it is a candidate where either form's literal occurs.
TEST(WordListIndex, AnEntryWithTwoFormsIsACandidateForEither) {
  WordListIndex::Builder builder(3);
  builder.add(0, "x#y");
  builder.add(0, "x###y");
  builder.add(1, "abc", WordListIndex::Mode::kPlain);
  builder.add(2, "a.c");  // keeps "a": a candidate wherever "a" occurs
  const WordListIndex index = std::move(builder).build();
  using V = std::vector<std::size_t>;
  EXPECT_EQ(walk(index, "x#y"), (V{0}));
  EXPECT_EQ(walk(index, "x###y"), (V{0}));
  EXPECT_EQ(walk(index, "x#z"), V{});
  EXPECT_EQ(walk(index, "zabc"), (V{1, 2}));
  EXPECT_EQ(walk(index, "a"), (V{2}));
}

// The literal kept for a pattern is in every text where the pattern is found or where the
// search ends in an error: otherwise skipping the entry would change a filter's answer. The
// patterns are drawn from pieces that the matcher reads in different ways: quantifier characters
// where they are literal, "%" before punctuation, classes and non-class letters, sets with "]"
// first, "%b", "%f", back-references, anchors out of place, faults, multi-byte characters and
// more captures than the matcher allows.
TEST(WordListIndex, RequiredLiteralIsInEveryTextThatMatches) {
  const std::uint32_t seed = 20261231;
  const int kCases = 40000;
  std::mt19937 rng(seed);
  static const char* const kPieces[] = {
      "a",  "b",  "c",  "ab",           "ba",   "aa",  "*",  "+",  "?",  ".",  "-",
      "%",  "(",  ")",  "()",           "[",    "]",   "[]", "[^", "^",  "$",  "#",
      "%a", "%z", "%g", "%%",           "%.",   "%-",  "%]", "%b", "%f", "%1", "%2",
      "%0", "f",  "1",  "\xE4\xB8\xAD", "\xE4", "\xAD"};
  static const char* const kTextPieces[] = {
      "a",    "b",   "c", "a", "b", "#", "*", ".", "(", ")",
      "%",    "-",   "[", "]", "^", "$", "f", "1", " ", "\xE4\xB8\xAD",
      "\xE4", "\xAD"};
  auto pick = [&](const auto& from, std::size_t maxPieces) {
    std::string s;
    const std::size_t n = rng() % (maxPieces + 1);
    for (std::size_t i = 0; i < n; ++i) s += from[rng() % std::size(from)];
    return s;
  };
  int matched = 0;
  for (int i = 0; i < kCases; ++i) {
    std::string pattern = pick(kPieces, 9);
    if (rng() % 50 == 0) {
      // Past the matcher's 32 captures: every search raises before any literal is reached.
      for (int k = 0; k < 33; ++k) pattern.insert(0, "()");
    }
    // Texts drawn partly from the pattern's own bytes, so that its literals often occur.
    std::string text;
    for (std::size_t k = 0, n = rng() % 15; k < n; ++k) {
      text += rng() % 2 && !pattern.empty() ? std::string(1, pattern[rng() % pattern.size()])
                                            : kTextPieces[rng() % std::size(kTextPieces)];
    }
    if (rng() % 8 == 0) text.insert(rng() % (text.size() + 1), std::string(1, '\0'));
    const std::string literal = WordListIndex::requiredLiteral(pattern);
    const auto reached = [&](auto&& search) {
      try {
        return search();
      } catch (const PatternError&) {
        return true;
      }
    };
    const bool found = reached([&] { return pattern::find(text, pattern).has_value(); });
    const bool replaced = reached([&] { return pattern::replaceAll(text, pattern, "").count > 0; });
    if (!found && !replaced) continue;
    if (!literal.empty()) ++matched;
    ASSERT_NE(text.find(literal), std::string::npos)
        << "seed " << seed << " case " << i << ": pattern \"" << pattern << "\" text \"" << text
        << "\" literal \"" << literal << "\"";
  }
  // Matches of patterns with a literal, the cases that can fail, come often enough to mean
  // something.
  EXPECT_GT(matched, 1500);
}

}  // namespace
}  // namespace cfg
