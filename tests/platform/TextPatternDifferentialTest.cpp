// The matcher against the reference interpreter: a fixed-seed corpus of generated pattern/text
// pairs, whose expected results lua5.1 computes by running TextPatternReference.lua.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cfgtables/platform/TextPattern.hpp"
#include "support/ScopedTempDir.hpp"

namespace cfg::pattern {
namespace {

// Printed with each reported mismatch, so that a failing case can be generated again. Changing it
// changes the whole corpus, and the minimum counts at the end of the test must still hold.
constexpr unsigned kSeed = 20261231;
constexpr int kCases = 24000;

// What a generated pattern holds, so that the corpus can be shown to reach every feature.
// clang-format off
enum Feature {
  // Each enumerator is a bit position in Case::features, so their number must stay within the bits
  // of an unsigned. kLongest0 to kOptional must stay adjacent and in the order "*", "+", "-", "?",
  // because single() adds an index to kLongest0.
  kLiteral, kUtf8, kHighByte, kAnyByte, kClass, kClassComplement, kEscape, kSet, kSetComplement,
  kSetRange, kSetClass, kSetBracketFirst, kLongest0, kLongest1, kShortest0, kOptional,
  kStartAnchor, kEndAnchor, kInnerCaretOrDollar, kCapture, kPositionCapture, kBalance, kFrontier,
  kBackReference, kLeadingQuantifier, kFeatureCount
};
// Indexed by Feature. The assertion below catches a missing name but not two names in the wrong
// order.
constexpr const char* kFeatureNames[] = {
    "literal", "utf8", "high byte", "any byte", "class", "class complement", "escape", "set",
    "set complement", "set range", "set class", "set ']' first", "*", "+", "-", "?", "^ anchor",
    "$ anchor", "inner ^ or $", "capture", "position capture", "%b", "%f", "back-reference",
    "leading quantifier"};
// clang-format on
static_assert(std::size(kFeatureNames) == kFeatureCount);

// Compared byte for byte, in hex, with the messages in the reference's output, so the wording here
// must be exactly the interpreter's.
constexpr const char* kErrors[] = {"malformed pattern (ends with '%')",
                                   "malformed pattern (missing ']')",
                                   "missing '[' after '%f' in pattern",
                                   "unbalanced pattern",
                                   "invalid capture index",
                                   "invalid pattern capture",
                                   "too many captures",
                                   "unfinished capture"};

// Behaviours of whole operations that no pattern piece shows by itself.
// clang-format off
enum Behaviour {
  kInitBeforeText, kInitPastEnd, kPlainRuleInFind, kStrayCloseOnlyInReplace,
  kUnfinishedCaptureReplaced, kEmptyAfterNonEmpty, kBehaviourCount
};
constexpr const char* kBehaviourNames[] = {
    "start before the text", "start past its end", "find's plain-bytes rule",
    "a stray ')' that only replace-all raises", "an unfinished capture that replace-all replaces",
    "an empty match right after a non-empty one"};
// clang-format on
static_assert(std::size(kBehaviourNames) == kBehaviourCount);

struct Case {
  std::string pattern, text;
  // Counts from 1 as in Lua, and a negative value counts back from the end of the text.
  std::ptrdiff_t init = 1;
  bool plain = false;
  std::string replacement;
  // One bit per Feature put into the pattern; 0 for the patterns made of random characters.
  unsigned features = 0;
};

// Builds patterns from pieces of every kind, and texts that such patterns often match. Few
// quantifiers and short texts keep every case far inside the matcher's budgets.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  // The order of the draws is part of the corpus: all of them come from one random stream, so
  // adding, removing or moving one changes the cases after it. The three counters are reset here
  // because they describe a single pattern.
  Case next() {
    Case c;
    features_ = 0;
    quantifiers_ = 0;
    captures_ = 0;
    std::string& p = c.pattern;
    if (chance(20)) {
      // A short run of pattern characters in any order reaches the corners that well-formed
      // pieces miss; its features are not counted.
      for (std::size_t i = 0, n = pick(11); i < n; ++i) p += from("()[]%^$*+?.-abfd1%%[]()");
    } else {
      structured(p);
    }
    c.features = features_;
    // Made after the pattern, since many of its bytes are copied from there.
    c.text = text(p);
    if (chance(25)) {
      // Gives starts from -(n + 3) to n + 3 for a text of n bytes, so for 4 bytes from -7 to 7.
      // That reaches before the text and past its end as well as inside it. Both parts are made
      // signed before the subtraction, which would wrap in unsigned arithmetic.
      c.init = static_cast<std::ptrdiff_t>(pick(2 * c.text.size() + 7)) -
               static_cast<std::ptrdiff_t>(c.text.size() + 3);
    }
    c.plain = chance(8);
    // Those with "%" check that a replacement is taken as plain bytes: "%1" must come out as
    // written and not as a capture.
    static const char* const replacements[] = {"", "-", "**", "%", "%1", "x%0y", "###"};
    c.replacement = replacements[pick(std::size(replacements))];
    return c;
  }

 private:
  void structured(std::string& p) {
    if (chance(15)) {
      p += '^';
      features_ |= 1u << kStartAnchor;
    }
    if (chance(4)) {
      // With nothing before it to repeat, the mark should be read as a literal character. It is
      // not counted in quantifiers_.
      p += "*+?-"[pick(4)];
      features_ |= 1u << kLeadingQuantifier;
    }
    const int pieces = 1 + pick(5);
    for (int i = 0; i < pieces; ++i) piece(p, 0);
    if (chance(12)) {
      p += '$';
      features_ |= 1u << kEndAnchor;
    }
    // Comes last, so that a stray parenthesis can land anywhere in the finished pattern, including
    // beside its anchors.
    if (chance(10)) fault(p);
  }

  bool chance(int percent) { return pick(100) < static_cast<std::size_t>(percent); }
  // Returns 0 to n - 1, so n must be at least 1: for 0 the upper bound would wrap to the largest
  // value. The distribution's algorithm is left to the standard library, so another library may
  // draw a different corpus from the same seed.
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  template <std::size_t N>
  char from(const char (&chars)[N]) {
    // N includes the terminating zero of the literal, which must not be drawn. A repeated letter
    // is drawn more often: "abcab" gives a and b twice as often as c.
    return chars[pick(N - 1)];
  }

  // A byte that stands for itself in a pattern.
  void literal(std::string& p) {
    const std::size_t kind = pick(10);
    if (kind < 6) {
      p += from("abcab");
      features_ |= 1u << kLiteral;
    } else if (kind < 7) {
      p += from("xyz019 #|=,");
      features_ |= 1u << kLiteral;
    } else if (kind < 8) {
      p += "\xE4\xB8\xAD";  // a 3-byte character: a quantifier after it acts on its last byte
      features_ |= 1u << kUtf8;
    } else if (kind < 9) {
      // Any byte from 0x80 to 0xFF by itself, usually not valid UTF-8, because the matcher works
      // on bytes.
      p += static_cast<char>(0x80 + pick(128));
      features_ |= 1u << kHighByte;
    } else {
      p += '%';
      p += from("().%+-*?[]^$");
      features_ |= 1u << kEscape;
    }
  }

  void classItem(std::string& p) {
    p += '%';
    // The letters g and q name no class in Lua 5.1, where such an escape matches the letter
    // itself. An upper-case class letter matches what its lower-case form does not.
    const char cls = from("acdlpsuwxzACDLPSUWXZgq");
    p += cls;
    features_ |= 1u << (cls >= 'A' && cls <= 'Z' ? kClassComplement : kClass);
  }

  void set(std::string& p) {
    p += '[';
    features_ |= 1u << kSet;
    if (chance(30)) {
      p += '^';
      features_ |= 1u << kSetComplement;
    }
    // A "]" directly after "[" or "[^" is a member and does not close the set, which is why one is
    // still added at the end.
    if (chance(15)) {
      p += ']';
      features_ |= 1u << kSetBracketFirst;
    }
    const int members = 1 + pick(3);
    for (int i = 0; i < members; ++i) {
      switch (pick(5)) {
        case 0:
          // No pair is in descending order, but "b-b" can occur as a range of one byte.
          p += from("ab");
          p += '-';
          p += from("bcz");
          features_ |= 1u << kSetRange;
          break;
        case 1:
          p += '%';
          p += from("adsSwp]%-");
          features_ |= 1u << kSetClass;
          break;
        case 2:
          p += from("-^$.()*");
          break;
        case 3:
          p += static_cast<char>(0x80 + pick(128));
          break;
        default:
          p += from("abc");
          break;
      }
    }
    p += ']';
  }

  // One single-byte item, possibly quantified.
  void single(std::string& p) {
    switch (pick(8)) {
      case 0:
        p += '.';
        features_ |= 1u << kAnyByte;
        break;
      case 1:
      case 2:
        classItem(p);
        break;
      case 3:
        set(p);
        break;
      default:
        literal(p);
        break;
    }
    // At most three quantifiers in a pattern bound the backtracking; together with texts of at
    // most 20 pieces this avoids the step limit, an error the reference does not have.
    if (quantifiers_ < 3 && chance(40)) {
      ++quantifiers_;
      const std::size_t q = pick(4);
      // The index serves twice: q = 2 appends "-" and sets kShortest0, the third bit from
      // kLongest0. Reordering this string or the enum alone would credit the wrong feature.
      p += "*+-?"[q];
      features_ |= 1u << (kLongest0 + q);
    }
  }

  // Captures nest two deep at most. At depth 2 the draws 12 and 13 fail the capture test and fall
  // to the next branch, giving a position capture instead.
  void piece(std::string& p, int depth) {
    const std::size_t kind = pick(20);
    if (kind < 12) {
      single(p);
    } else if (kind < 14 && depth < 2) {
      p += '(';
      // Counted when it opens, as Lua numbers captures, so a reference generated inside may name a
      // capture that is still open and raise an error.
      ++captures_;
      const int inner = 1 + pick(3);
      for (int i = 0; i < inner; ++i) piece(p, depth + 1);
      p += ')';
      features_ |= 1u << kCapture;
    } else if (kind < 15) {
      p += "()";
      ++captures_;
      features_ |= 1u << kPositionCapture;
    } else if (kind < 16) {
      p += "%b";
      // The delimiters are drawn independently, so unequal pairs such as "(" with "]" occur too.
      p += from("(([a");
      p += from("))]b");
      features_ |= 1u << kBalance;
    } else if (kind < 17) {
      p += "%f";
      set(p);
      features_ |= 1u << kFrontier;
    } else if (kind < 18) {
      if (chance(60)) {  // a capture and a reference to it
        p += '(';
        single(p);
        p += ')';
        ++captures_;
        features_ |= 1u << kCapture;
      }
      p += '%';
      // Mostly names the newest capture or the one before it: with three captures, "%3" or "%2".
      // Otherwise the digit is 0 to 3, which brings in "%0" and references to captures that do not
      // exist.
      p += static_cast<char>(captures_ > 0 && chance(80)
                                 ? '0' + captures_ - pick(captures_ < 2 ? 1 : 2)
                                 : '0' + pick(4));
      features_ |= 1u << kBackReference;
    } else if (kind < 19) {
      p += from("^$");
      features_ |= 1u << kInnerCaretOrDollar;
    } else {
      literal(p);
    }
  }

  // A malformed tail, a stray ")" or unclosed "(" somewhere, or more than 32 captures.
  void fault(std::string& p) {
    static const char* const tails[] = {"%", "[a", "[^%", "%fa", "%f(", "%b", "%b(", "%f["};
    // Eleven equally likely faults: the eight tails, a stray ")", a stray "(", and a run of
    // captures.
    const std::size_t kind = pick(std::size(tails) + 3);
    if (kind < std::size(tails)) {
      p += tails[kind];
    } else if (kind == std::size(tails)) {
      p.insert(pick(p.size() + 1), ")");
    } else if (kind == std::size(tails) + 1) {
      p.insert(pick(p.size() + 1), "(");
    } else {
      // Adds 31 to 34 captures, on both sides of the limit. They go in front, so a "^" that began
      // the pattern no longer stands at its start.
      for (std::size_t i = 0, n = 31 + pick(4); i < n; ++i) p.insert(0, "()");
    }
  }

  // Bytes drawn from the pattern itself, from its usual letters, and from all 256 values.
  std::string text(const std::string& p) {
    const std::size_t length = pick(21);
    std::string t;
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t kind = pick(20);
      if (kind < 8) {
        // Copying bytes of the pattern makes matches likely; an empty pattern has none to offer,
        // and pick must not be given 0.
        t += p.empty() ? 'a' : p[pick(p.size())];
      } else if (kind < 14) {
        t += from("abcabc");
      } else if (kind < 15) {
        t += "\xE4\xB8\xAD";
      } else if (kind < 16) {
        t += from("()[]%^$*+?.- \t\n");
      } else if (kind < 17) {
        // A zero byte shows whether text is handled by its length and not as a C string.
        t += '\0';
      } else {
        t += static_cast<char>(pick(256));
      }
    }
    return t;
  }

  std::mt19937 rng_;
  unsigned features_ = 0;
  int quantifiers_ = 0;
  std::size_t captures_ = 0;
};

// Makes bytes fit for a line of fields separated by spaces: "a%" becomes "x6125". The leading "x"
// keeps an empty string from vanishing between two spaces. The cast in the loop matters because a
// negative char would give a negative index.
std::string hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out = "x";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The three results of one case in the reference driver's notation.
std::string results(const Case& c) {
  // Appends one result, or the error that ended its search.
  const auto add = [](std::string& out, auto&& search) {
    if (!out.empty()) out += ' ';
    try {
      // If the search throws, nothing of its result has been appended, so the handler's "!"
      // directly follows the separator.
      out += search();
    } catch (const PatternError& e) {
      out += '!';
      out += hex(e.what());
    }
  };
  const auto replaced = [](const Replaced& r) {
    std::string out = hex(r.text);
    out += ',';
    out += std::to_string(r.count);
    return out;
  };
  std::string out;
  add(out, [&] {
    const auto span = find(c.text, c.pattern, c.init, c.plain);
    if (!span) return std::string("nil");
    // A Span counts from 0 and excludes its end, while Lua counts from 1 and includes it. Only the
    // start therefore needs adding to: Span{1, 3} is written "2,3".
    std::string bounds = std::to_string(span->begin + 1);
    bounds += ',';
    bounds += std::to_string(span->end);
    return bounds;
  });
  add(out, [&] { return replaced(replaceAll(c.text, c.pattern, c.replacement)); });
  add(out, [&] {
    // Marks each match in place, so that wrong bounds show even where the plain replacement would
    // hide them. For "b*" on "abc" the marked text is "<>a<b><>c<>", with the empty matches
    // visible.
    return replaced(replaceAll(c.text, c.pattern, [](std::string_view text, Span m) {
      std::string marked(1, '<');
      marked.append(text.substr(m.begin, m.end - m.begin));
      marked += '>';
      return marked;
    }));
  });
  return out;
}

std::string shown(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // The backslash is escaped as well, so that one in the data cannot be mistaken for the start
    // of a "\x" code.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += ch;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

// The behaviours that case `c` shows, given the reference's results `want` for it.
std::vector<Behaviour> behaviours(const Case& c, const std::string& want) {
  std::vector<Behaviour> out;
  const auto size = static_cast<std::ptrdiff_t>(c.text.size());
  // For a text of 3 bytes, -3 is its first byte and -4 lies before it; 0 lies before it as well,
  // since positions count from 1.
  if (c.init == 0 || c.init < -size) out.push_back(kInitBeforeText);
  // The position just after the last byte is still a valid start, where an empty match can be
  // found, so "past the end" begins one further on.
  if (c.init > size + 1) out.push_back(kInitPastEnd);
  // These are the characters that make find treat a pattern as a pattern. A ")" is not among them,
  // so "a)" is searched for as plain bytes.
  if (!c.plain && !c.pattern.empty() &&
      c.pattern.find_first_of("^$*+?.([%-") == std::string::npos) {
    out.push_back(kPlainRuleInFind);
  }
  const std::size_t gap = want.find(' ');
  const std::string found = want.substr(0, gap);
  // Cuts out the second of the three results. In "2,3 x61,1 x3c613e,1" the spaces are at 3 and 9,
  // which gives the five characters "x61,1".
  const std::string replaced = want.substr(gap + 1, want.find(' ', gap + 1) - gap - 1);
  if (found[0] != '!' && replaced == "!" + hex("invalid pattern capture")) {
    out.push_back(kStrayCloseOnlyInReplace);
  }
  // The suffix ",0" means that nothing was replaced, which would not show the behaviour; a count
  // such as 10 ends in ",10" and passes.
  if (found == "!" + hex("unfinished capture") && replaced[0] != '!' && !replaced.ends_with(",0")) {
    out.push_back(kUnfinishedCaptureReplaced);
  }
  // The spans come from the matcher, which must agree with the reference on this case.
  bool emptyAfterNonEmpty = false;
  // An error may end the replacement after some matches. The flag is declared outside the block,
  // so what those matches showed still counts.
  try {
    std::optional<Span> last;
    replaceAll(c.text, c.pattern, [&](std::string_view, Span m) {
      // For "b*" on "abc" the spans are {0,0}, {1,2}, {2,2} and {3,3}; the third qualifies, being
      // empty and starting where the non-empty second one ends.
      if (m.begin == m.end && last && last->end == m.begin && last->begin < last->end) {
        emptyAfterNonEmpty = true;
      }
      last = m;
      return std::string();
    });
  } catch (const PatternError&) {
  }
  if (emptyAfterNonEmpty) out.push_back(kEmptyAfterNonEmpty);
  return out;
}

// At namespace scope because the statement given to EXPECT_FATAL_FAILURE cannot use local
// variables of the test.
std::filesystem::path lastTempDir;
void failsWithATempDir() {
  const test::ScopedTempDir dir("cfgtables-pattern-probe");
  lastTempDir = dir.path();
  ASSERT_TRUE(std::filesystem::exists(dir.path()));
  // Returns from the function at once, leaving the folder's removal to the destructor of `dir`.
  ASSERT_TRUE(false) << "a failure part way through";
}

// The differential test's temporary folder goes when a failed ASSERT ends the test early.
TEST(TextPatternDifferential, ItsTemporaryFolderGoesOnEveryPath) {
  EXPECT_FATAL_FAILURE(failsWithATempDir(), "a failure part way through");
  // Without this the next check would prove nothing if the probe had failed before recording its
  // path, as an empty path does not exist either.
  ASSERT_FALSE(lastTempDir.empty());
  EXPECT_FALSE(std::filesystem::exists(lastTempDir));
}

// Generates all cases, writes them to a file, runs the interpreter once over it, then compares
// line i of its output with the matcher's results for case i. It needs a lua5.1 command on the
// search path. Afterwards it checks that the corpus was varied enough for the agreement to mean
// something.
TEST(TextPatternDifferential, AgreesWithTheReferenceInterpreter) {
  const std::filesystem::path driver =
      std::filesystem::path(__FILE__).parent_path() / "TextPatternReference.lua";
  ASSERT_TRUE(std::filesystem::exists(driver)) << driver;

  Generator gen(kSeed);
  std::vector<Case> cases;
  for (int i = 0; i < kCases; ++i) cases.push_back(gen.next());

  const test::ScopedTempDir tempDir("cfgtables-pattern");
  const auto& dir = tempDir.path();
  const auto caseFile = dir / "cases.txt";
  const auto resultFile = dir / "expected.txt";
  {
    // The enclosing block closes the stream, and so flushes it, before the interpreter reads the
    // file.
    std::ofstream out(caseFile, std::ios::binary);
    for (const Case& c : cases) {
      // Pattern, text and replacement may hold spaces, newlines and zero bytes; in hex they cannot
      // break the layout of one case to a line.
      out << hex(c.pattern) << ' ' << hex(c.text) << ' ' << c.init << ' ' << (c.plain ? 1 : 0)
          << ' ' << hex(c.replacement) << '\n';
    }
  }
  const std::string command = "lua5.1 '" + driver.string() + "' '" + caseFile.string() + "' > '" +
                              resultFile.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the reference interpreter failed: " << command;

  std::vector<std::string> expected;
  {
    std::ifstream in(resultFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) expected.push_back(line);
  }
  // Results are paired with cases by position alone, so a missing or extra line must stop the test
  // here.
  ASSERT_EQ(expected.size(), cases.size());

  int failures = 0;
  int found[kFeatureCount] = {};
  int missed[kFeatureCount] = {};
  std::vector<int> errors(std::size(kErrors));
  int behaved[kBehaviourCount] = {};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string& want = expected[i];
    const std::string got = results(c);
    // The counter rises for each mismatch, but only the first 20 are described, so that a broad
    // regression does not flood the log; the total is checked after the loop.
    if (got != want && ++failures <= 20) {
      ADD_FAILURE() << "seed " << kSeed << ", case " << i << ": pattern \"" << shown(c.pattern)
                    << "\" text \"" << shown(c.text) << "\" init " << c.init
                    << (c.plain ? " plain" : "") << " replacement \"" << shown(c.replacement)
                    << "\"\n  reference: " << want << "\n  matcher:   " << got;
    }
    for (const Behaviour b : behaviours(c, want)) ++behaved[b];
    // The line begins with find's result: a digit for a span, "n" for nil and "!" for an error.
    // Errors therefore count as missed.
    const bool hit = want[0] != 'n' && want[0] != '!';
    for (int f = 0; f < kFeatureCount; ++f) {
      if (c.features & (1u << f)) ++(hit ? found : missed)[f];
    }
    for (std::size_t e = 0; e < std::size(kErrors); ++e) {
      // Looks in all three results, as some errors arise only in a replacement; a case counts at
      // most once for each message.
      if (want.find("!" + hex(kErrors[e])) != std::string::npos) ++errors[e];
    }
  }
  EXPECT_EQ(failures, 0) << "seed " << kSeed;

  // The corpus reaches every feature in found and in missed matches, every error and every
  // behaviour of the operations.
  for (int f = 0; f < kFeatureCount; ++f) {
    // A low floor for 24000 cases: it fails if a change to the generator all but removes a
    // feature, or leaves it matching in one way only.
    EXPECT_GE(found[f], 20) << "feature " << kFeatureNames[f] << " found too rarely";
    EXPECT_GE(missed[f], 20) << "feature " << kFeatureNames[f] << " missed too rarely";
  }
  for (std::size_t e = 0; e < std::size(kErrors); ++e) {
    EXPECT_GE(errors[e], 10) << "error \"" << kErrors[e] << "\" reached too rarely";
  }
  for (int b = 0; b < kBehaviourCount; ++b) {
    EXPECT_GE(behaved[b], 10) << kBehaviourNames[b] << " shown too rarely";
  }
}

}  // namespace
}  // namespace cfg::pattern
