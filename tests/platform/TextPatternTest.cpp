// The rules of the text pattern matcher that the word filters rely on, and its budgets. The
// language as a whole is checked against the reference in TextPatternDifferentialTest.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "cfgtables/platform/TextPattern.hpp"

namespace cfg::pattern {
namespace {

using namespace std::string_literals;

// Three characters from U+4000 to U+9FFF (lead bytes E4 to E9) and one outside that range.
const std::string kXi = "\xE4\xB9\xA0";     // U+4E60
const std::string kJin = "\xE8\xBF\x91";    // U+8FD1
const std::string kZhong = "\xE4\xB8\xAD";  // U+4E2D
const std::string kIdeographicSpace = "\xE3\x80\x80";
// The gap pattern between two syllables of a homophone-pass name.
const std::string kGap = "[[\x01-\xE3\xEA-\xFF]*]*";

std::string errorOf(const std::function<void()>& search) {
  try {
    search();
  } catch (const PatternError& e) {
    return e.what();
  }
  return "no error";
}

TEST(TextPattern, FindsAsTheWordFiltersRelyOn) {
  const std::string wen = "\xE6\x96\x87";  // U+6587
  struct Case {
    const char* rule;
    std::string text, pattern;
    std::optional<Span> span;
  } cases[] = {
      {"a mark after a Chinese character acts on its last byte", kZhong + "\xE6\x96",
       kZhong + wen + "?", Span{0, 5}},
      {"so the character written out matches too", kZhong + wen, kZhong + wen + "?", Span{0, 6}},
      {"marks between characters are not matched as written", kZhong + "?" + wen,
       kZhong + "?" + wen, std::nullopt},
      {"but the characters side by side are", kZhong + wen, kZhong + "?" + wen, Span{0, 6}},
      {"a leading * is a literal asterisk", "a*b", "*b", Span{1, 3}},
      {"and needs one", "ab", "*b", std::nullopt},
      {"a balanced pair of parentheses matches nothing itself", "xabc", "a(b)c", Span{1, 4}},
      {"\".\" is one byte, never none", "ab", "a.b", std::nullopt},
      {"\".\" is one byte", "a-b", "a.b", Span{0, 3}},
      {"%% is a literal percent", "5%", "%%", Span{1, 2}},
      {"case counts", "vip", "V.P", std::nullopt},
      {"the gap lets ASCII stand between", kXi + ", **###" + kJin, kXi + kGap + kJin, Span{0, 13}},
      {"and the ideographic space", kXi + kIdeographicSpace + kJin, kXi + kGap + kJin, Span{0, 9}},
      {"but no character from U+4000 to U+9FFF", kXi + kZhong + kJin, kXi + kGap + kJin,
       std::nullopt},
      {"and no zero byte", kXi + "\0"s + kJin, kXi + kGap + kJin, std::nullopt},
      {"a frontier sees byte 0 before the text", "THE (quick) fox", "%f[%a]%a+", Span{0, 3}},
      {"%b takes the balanced run", "x(a(b)c)y", "%b()", Span{1, 8}},
      {"a back-reference repeats its capture", "abab", "(ab)%1", Span{0, 4}},
      {"a back-reference to a position capture never matches", "aa", "()a%1", std::nullopt},
      {"a zero byte in a pattern is an ordinary byte", "xa\0b"s, "%a\0b"s, Span{1, 4}},
      {"also in a set", "x\0"s, "[\0]"s, Span{1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.text, c.pattern), c.span) << c.rule;
}

TEST(TextPattern, FindStartsWhereTheReferenceDoes) {
  struct Case {
    std::ptrdiff_t init;
    std::string pattern;
    std::optional<Span> span;
  } cases[] = {
      {1, "c", Span{2, 3}},           {3, "c", Span{2, 3}},          {4, "c", std::nullopt},
      {-1, "c", Span{2, 3}},          {-3, "a", Span{0, 1}},         {-10, "a", Span{0, 1}},
      {0, "a", Span{0, 1}},           {10, "", Span{3, 3}},          {10, "c?$", Span{3, 3}},
      {PTRDIFF_MIN, "a", Span{0, 1}}, {PTRDIFF_MAX, "", Span{3, 3}}, {2, "^b", Span{1, 2}},
      {3, "^b", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(find("abc", c.pattern, c.init), c.span) << c.init;
  EXPECT_EQ(find("a.b", ".", 1, true), (Span{1, 2})) << "plain";
}

TEST(TextPattern, ReplacesEveryMatchLeftToRight) {
  struct Case {
    std::string text, pattern, replacement, result;
    std::size_t count;
  } cases[] = {
      {"abc", "b*", "-", "-a--c-", 4},
      {"abc", "", "-", "-a-b-c-", 4},
      {"a%b%", "%%", "**", "a**b**", 2},
      {"aaa", "^a", "x", "xaa", 1},
      {"a-b", "-", "###", "a###b", 1},
      {"\xE4\xB8\xAD\xE6\x96\x86", "\xE4\xB8\xAD\xE6\x96\x87?", "**", "**\x86", 1},
      {"ab", "a(b", "**", "**", 1},    // an unclosed capture does not stop a replacement
      {"x", "a%", "-", "x", 0},        // a fault that the matcher never reaches is no error
      {"a%1", "%%1", "%0", "a%0", 1},  // the replacement is plain bytes
  };
  for (const auto& c : cases) {
    const Replaced r = replaceAll(c.text, c.pattern, c.replacement);
    EXPECT_EQ(r.text, c.result) << c.pattern;
    EXPECT_EQ(r.count, c.count) << c.pattern;
  }
}

TEST(TextPattern, ReplacerGetsEachMatchSpan) {
  // A homophone-pass mark run: "#", one "|" per byte beyond two, "#".
  const Replacer markRun = [](std::string_view, Span m) {
    std::string run(m.end - m.begin, '|');
    run.front() = run.back() = '#';
    return run;
  };
  const std::string text = "a" + kXi + "--" + kJin + "b" + kXi + kJin;
  const Replaced r = replaceAll(text, kXi + kGap + kJin, markRun);
  EXPECT_EQ(r.text, "a#||||||#b#||||#");
  EXPECT_EQ(r.count, 2u);
  const Replaced spans = replaceAll("xaaybz", "a+", [](std::string_view t, Span m) {
    std::string shown = std::to_string(m.begin);
    shown += ',';
    shown += std::to_string(m.end);
    shown += '=';
    shown.append(t.substr(m.begin, m.end - m.begin));
    return shown;
  });
  EXPECT_EQ(spans.text, "x1,3=aaybz");
}

TEST(TextPattern, RaisesWhereAndWhenTheMatcherReachesAFault) {
  struct Case {
    std::string text, pattern, error;
  } cases[] = {
      {"ab", "a(b", "unfinished capture"},  // find fails once the rest has matched
      {"xy", "a(b", "no error"},            // and only then
      {"a", "a%", "malformed pattern (ends with '%')"},
      {"b", "a%", "no error"},
      {"a", "a[b", "malformed pattern (missing ']')"},
      {"a", "a[]", "malformed pattern (missing ']')"},  // "]" first is a member
      {"a", "%f", "missing '[' after '%f' in pattern"},
      {"a", "a%bx", "unbalanced pattern"},
      {"a", "(a%1)", "invalid capture index"},  // capture 1 is still open
      {"a", "%0", "invalid capture index"},
      {"ab", "a.)", "invalid pattern capture"},
      {"a", std::string(66, '(') + ")", "too many captures"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf([&] { find(c.text, c.pattern); }), c.error) << c.pattern << " on " << c.text;
  }
  // A stray ")" alone leaves find searching plain bytes, while replaceAll parses the pattern.
  EXPECT_EQ(find("a)b", "a)"), (Span{0, 2}));
  EXPECT_EQ(errorOf([] { replaceAll("a)b", "a)", "-"); }), "invalid pattern capture");
}

TEST(TextPattern, BudgetsEndRunawaySearchesInAnError) {
  const std::string as(40, 'a');
  std::string tenStars;
  for (int i = 0; i < 10; ++i) tenStars += "a*";
  EXPECT_EQ(errorOf([&] { find(as, tenStars + "b"); }), "pattern too complex (too many steps)");
  EXPECT_EQ(find(as, "a*a*b"), std::nullopt) << "backtracking within the budget";

  std::string optional;
  for (int i = 0; i < 300; ++i) optional += "a?";
  EXPECT_EQ(errorOf([&] { find(std::string(300, 'a'), optional); }),
            "pattern too complex (nested too deeply)");
  EXPECT_EQ(find(std::string(300, 'b'), optional), (Span{0, 0}))
      << "only the nesting a search reaches counts";
  EXPECT_EQ(find(std::string(150, 'a'), optional), (Span{0, 150}));
}

// The step allowance grows with the text: a repetition that scans a million bytes once is a
// linear search and is not cut off, while backtracking beyond linear still is.
TEST(TextPattern, TheStepBudgetGrowsWithTheText) {
  for (std::size_t run : {999'987u, 999'988u, 4'000'000u}) {
    const std::string text = "共" + std::string(run, '\xB1') + "产党";
    const auto hit = find(text, "共*产*党*");
    ASSERT_TRUE(hit) << run;
    EXPECT_EQ(*hit, (Span{0, text.size()})) << run;
    const std::string wheel = "轮" + std::string(run, '\xAE') + "子功";
    EXPECT_TRUE(find(wheel, "轮+子+功")) << run;
  }
  const std::string as(2000, 'a');
  std::string fiveStars;
  for (int i = 0; i < 5; ++i) fiveStars += "a*";
  EXPECT_EQ(errorOf([&] { find(as, fiveStars + "b"); }), "pattern too complex (too many steps)");
}

TEST(TextPattern, CompiledPatternAgreesWithTheFreeFunctions) {
  const auto outcome = [](auto&& search) {
    try {
      return search();
    } catch (const PatternError& e) {
      return std::string(e.what());
    }
  };
  const auto spanText = [](std::optional<Span> s) {
    return s ? std::to_string(s->begin) + "," + std::to_string(s->end) : std::string("none");
  };
  const auto replacedText = [](const Replaced& r) {
    return r.text + "/" + std::to_string(r.count);
  };
  const std::string texts[] = {"", "a)b", "ab", "x(ab)y ab", "a%b"};
  const std::string patterns[] = {"a)", "a(b", "%b()", "a%", "(a)(b)", "b*", "^a", "ab"};
  for (const auto& p : patterns) {
    const Pattern compiled(p);
    for (const auto& t : texts) {
      EXPECT_EQ(outcome([&] { return spanText(compiled.find(t, 2)); }),
                outcome([&] { return spanText(pattern::find(t, p, 2)); }))
          << p << " in " << t;
      EXPECT_EQ(outcome([&] { return replacedText(compiled.replaceAll(t, "**")); }),
                outcome([&] { return replacedText(replaceAll(t, p, "**")); }))
          << p << " in " << t;
    }
  }
}

// find's search is its attempts at each start in turn: the first that matches or raises is its
// answer, so matchAt at every start gives what find gives. Patterns of pieces the matcher reads
// in different ways (anchors, repetitions, captures, sets, faults), over texts of their bytes.
TEST(TextPattern, FindIsTheFirstMatchAtOverEveryStart) {
  const std::uint32_t seed = 23;
  std::mt19937 rng(seed);
  static const char* const kPieces[] = {
      "a",    "b",   "ab", "*", "+", "?",  "-", ".",  "(",  ")",  "()",
      "[",    "]",   "[^", "^", "$", "%a", "%", "%b", "%f", "%1", "\xE4\xB8\xAD",
      "\xE4", "\xAD"};
  static const char* const kTextPieces[] = {"a", "b", "ab",           "(",   ")", "]",
                                            "%", "$", "\xE4\xB8\xAD", "\xAD"};
  const auto outcome = [](auto&& search) {
    try {
      const std::optional<Span> s = search();
      return s ? std::to_string(s->begin) + "," + std::to_string(s->end) : std::string("none");
    } catch (const PatternError& e) {
      return std::string(e.what());
    }
  };
  int matched = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string p, text;
    for (std::size_t n = rng() % 7; n > 0; --n) p += kPieces[rng() % std::size(kPieces)];
    for (std::size_t n = rng() % 8; n > 0; --n) text += kTextPieces[rng() % std::size(kTextPieces)];
    const Pattern compiled(p);
    const std::string found = outcome([&] { return compiled.find(text); });
    const std::string attempted = outcome([&]() -> std::optional<Span> {
      for (std::size_t start = 0; start <= text.size(); ++start) {
        if (auto m = compiled.matchAt(text, start)) return m;
      }
      return std::nullopt;
    });
    ASSERT_EQ(attempted, found) << "seed " << seed << " case " << i << ": \"" << p << "\" in \""
                                << text << "\"";
    matched += found != "none" && found.find(',') != std::string::npos;
  }
  EXPECT_GT(matched, 3000);
  EXPECT_EQ(Pattern("^ab").matchAt("abab", 2), std::nullopt);  // anchored: at the start alone
  EXPECT_EQ(Pattern("ab").matchAt("abab", 2), (Span{2, 4}));   // plain bytes
  EXPECT_EQ(Pattern("ab").matchAt("abab", 5), std::nullopt);   // past the end
}

}  // namespace
}  // namespace cfg::pattern
