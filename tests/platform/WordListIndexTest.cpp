#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <utility>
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

// What one scan reports: each entry hit, once, in list order, with whether the hit was exact.
struct Found {
  std::size_t entry;
  bool exact;
  friend bool operator==(const Found&, const Found&) = default;
  friend void PrintTo(const Found& f, std::ostream* os) {
    *os << "{" << f.entry << (f.exact ? ", exact}" : "}");
  }
};
using Hits = std::vector<Found>;

Hits scan(const WordListIndex& index, std::string_view text,
          unsigned views = WordListIndex::kAllViews, std::size_t from = 0,
          std::size_t to = std::string_view::npos) {
  Hits hits;
  index.scan(
      text, views,
      [&](const WordListIndex::Hit& hit) {
        hits.push_back({hit.entry, hit.exact});
      },
      from, to);
  std::sort(hits.begin(), hits.end(),
            [](const Found& a, const Found& b) { return a.entry < b.entry; });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

TEST(WordListIndex, OneScanFindsTheEntriesWhoseLiteralOccurs) {
  using M = WordListIndex::Mode;
  const std::vector<WordListIndex::Entry> entries = {
      {"he", M::kPlain},    {"she", M::kPlain},   {"his", M::kPlain}, {"hers", M::kPlain},
      {"a.b", M::kPattern}, {"%d+", M::kPattern}, {"she", M::kPlain}, {"x(y", M::kPattern},
      {"abc", M::kPattern},  // no pattern character: plain bytes
  };
  const WordListIndex index(entries);
  // "%d+", "x(y" have no usable literal and are searched for every text.
  EXPECT_EQ(std::vector<std::uint32_t>(index.always().begin(), index.always().end()),
            (std::vector<std::uint32_t>{5, 7}));
  EXPECT_EQ(scan(index, ""), Hits{});
  EXPECT_EQ(scan(index, "ushers"), (Hits{{0, true}, {1, true}, {3, true}, {6, true}}));
  EXPECT_EQ(scan(index, "this"), (Hits{{2, true}}));
  // "a.b" keeps the literal "a": a hit to search again, not an exact one.
  EXPECT_EQ(scan(index, "zzab.b"), (Hits{{4, false}}));
  EXPECT_EQ(scan(index, "h"), Hits{});
  EXPECT_EQ(scan(index, "xabcx"), (Hits{{4, false}, {8, true}}));
  // A literal is found where it begins, also when it runs on past the end of the range.
  EXPECT_EQ(scan(index, "ushers", WordListIndex::kAllViews, 2, 3), (Hits{{0, true}, {3, true}}));
  EXPECT_EQ(scan(index, "ushers", WordListIndex::kAllViews, 3), Hits{});
}

// Plain entries over two letters and a lead byte overlap in every way (one inside another, one's
// end another's start, repeats, one entry's key another whole entry, literals longer than their
// keys): a scan of one place of the text finds exactly the entries that occur there.
TEST(WordListIndex, APlaceHitsExactlyTheEntriesThatBeginThere) {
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
      entries.push_back({word(rng() % 4 ? 6 : 12), WordListIndex::Mode::kPlain});
    }
    const WordListIndex index(entries);
    const std::string text = word(16);
    for (std::size_t at = 0; at < text.size(); ++at) {
      Hits want;
      for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string& entry = entries[e].text;
        if (!entry.empty() && text.compare(at, entry.size(), entry) == 0) want.push_back({e, true});
      }
      occurring += !want.empty();
      ASSERT_EQ(scan(index, text, WordListIndex::kAllViews, at, at + 1), want)
          << "seed " << seed << " case " << i << " text " << text << " at " << at;
    }
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const bool always = std::ranges::find(index.always(), e) != index.always().end();
      EXPECT_EQ(always, entries[e].text.empty()) << "an empty entry occurs everywhere";
    }
  }
  EXPECT_GT(occurring, 3000);
}

TEST(WordListIndex, ManyEntriesBeyondOneBucket) {
  std::vector<WordListIndex::Entry> entries;
  for (int i = 0; i < 20000; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "w%05d;;", i);  // eight bytes, six of them the key
    entries.push_back({word, WordListIndex::Mode::kPlain});
  }
  const WordListIndex index(entries);
  EXPECT_EQ(scan(index, "w00007;; w15000;; w19999;;"),
            (Hits{{7, true}, {15000, true}, {19999, true}}));
  EXPECT_EQ(scan(index, "w150000;;"), Hits{});
  EXPECT_EQ(scan(index, "w15000;"), Hits{});
}

// Where a pattern entry's literal lies in its match: the place and the start that a scan reports
// for each, the start kAnyStart where items of varying width come before the literal.
TEST(WordListIndex, APatternLiteralTellsWhereItsMatchWouldBegin) {
  constexpr std::size_t kAny = WordListIndex::kAnyStart;
  struct Case {
    const char* pattern;
    const char* text;
    std::size_t place, start;
  } cases[] = {
      {"a.bc", "zza1bc", 4, 2},    // "bc", after two one-byte items
      {"x*yz", "xxyz", 2, kAny},   // "yz", after a repetition
      {"(ab)c", "zabc", 1, 1},     // "abc": groups are of no width
      {"^ab", "zab", 1, 1},        // the anchor holds the match at the text's start alone
      {"[xy]cd", "ycd", 1, 0},     // "cd" after a set
      {"ab+cd", "zabbbcd", 1, 1},  // "ab", before the repetition
      {"q%.r", "q.r", 0, 0},       // "q.r", one run with the escaped point
      {"a.bc", "1bc", 1, kAny},    // too near the start for a match to hold it
      {"a?bcd", "bcd", 0, kAny},   // "bcd", after an optional byte
  };
  for (const Case& c : cases) {
    const WordListIndex index(std::vector<WordListIndex::Entry>{{c.pattern}});
    std::vector<std::pair<std::size_t, std::size_t>> hits;
    index.scan(c.text, WordListIndex::kAllViews, [&](const WordListIndex::Hit& hit) {
      EXPECT_FALSE(hit.exact) << c.pattern;
      hits.emplace_back(hit.place, hit.start);
    });
    EXPECT_EQ(hits, (std::vector<std::pair<std::size_t, std::size_t>>{{c.place, c.start}}))
        << c.pattern << " in " << c.text;
  }
}

// An entry's forms in two views: each is found in its own view only; a form shared by both is
// found in either.
TEST(WordListIndex, AnEntryIsFoundInTheViewOfItsForm) {
  WordListIndex::Builder builder(3);
  builder.add(0, "x#y", WordListIndex::Mode::kPattern, 1);
  builder.add(0, "x###y", WordListIndex::Mode::kPattern, 2);
  builder.add(1, "abc", WordListIndex::Mode::kPlain);
  builder.add(2, "a.c");  // keeps "a": searched again wherever "a" occurs
  const WordListIndex index = std::move(builder).build();
  EXPECT_EQ(scan(index, "x#y", 1), (Hits{{0, true}}));
  EXPECT_EQ(scan(index, "x#y", 2), Hits{});
  EXPECT_EQ(scan(index, "x###y", 2), (Hits{{0, true}}));
  EXPECT_EQ(scan(index, "x###y", 1), Hits{});
  EXPECT_EQ(scan(index, "x#z"), Hits{});
  EXPECT_EQ(scan(index, "zabc", 1), (Hits{{1, true}, {2, false}}));
  EXPECT_EQ(scan(index, "zabc", 2), (Hits{{1, true}, {2, false}}));
  EXPECT_EQ(scan(index, "a"), (Hits{{2, false}}));
  EXPECT_EQ(index.longest(), 5u);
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
