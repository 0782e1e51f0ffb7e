// The lint of the first-part list: its two ranges, the kinds of entry in each with their counts,
// lengths and marks, the texts listed twice, and the entries that stand at stated positions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/client/PinYinConf.hpp"
#include "support/NameListLint.hpp"

namespace cfg {
namespace embedded {
// Both texts are split into entries by shipped() and girls() below. The girl list is not linted
// here; it only serves to look up the word at kLiteraryWord.
std::string_view FirstNameConf();
std::string_view GirlNameConf();
}  // namespace embedded
namespace {

using test::Entries;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr std::size_t kSurnames = 99;  // positions 1 to 99
constexpr std::size_t kEntries = 226;  // the nicknames at 100 to 226
constexpr char32_t kIdeographicComma = 0x3001;

// Positions (from 1) that the list states.
const std::set<std::size_t> kTwoCharacterSurnames = {20, 21, 22, 23, 24, 25, 26, 27, 28, 42,
                                                     43, 44, 46, 47, 48, 49, 50, 56, 82};
constexpr std::size_t kLiteraryWord = 25;  // a word that the girl list also holds
// These positions stand in kTwoCharacterSurnames too, so the length check covers them before the
// ordinal check reads their two characters.
constexpr std::size_t kOrdinals[] = {27, 28};
// The earlier position comes first in each pair, the order in which firstListProblems builds its
// own pairs. Written as {88, 3}, a pair would match nothing.
const std::set<std::pair<std::size_t, std::size_t>> kRepeats = {
    {3, 88}, {8, 97}, {53, 96}, {67, 85}};
// The first position of a group supplies the reading that the others are compared with, so a wrong
// entry at 15 is reported at 16 and 17.
const std::vector<std::vector<std::size_t>> kSameReading = {
    {15, 16, 17}, {29, 30}, {54, 55}, {59, 60}, {78, 79}};
constexpr std::size_t kTraditional = 106;  // holds the list's one ideograph outside GB2312

// The Latin words, by position: four lower-case letters; four upper-case; three upper-case;
// three letters of which only the first is upper-case.
bool latinForm(std::size_t at, std::string_view w) {
  // Tests the bytes of w from offset from onward. The cast to unsigned char matters because the
  // character classifiers are undefined for negative values other than EOF.
  auto all = [&](auto pred, std::size_t from) {
    return std::all_of(w.begin() + static_cast<std::ptrdiff_t>(from), w.end(),
                       [&](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
  };
  auto lower = [](unsigned char c) { return std::islower(c); };
  auto upper = [](unsigned char c) { return std::isupper(c); };
  // The form is tied to the position: "cool" passes at 104 but fails at 105, where the default
  // case rejects it. The length test comes first, so w[0] is read only from a word of three bytes.
  switch (at) {
    case 104:
      return w.size() == 4 && all(lower, 0);
    case 122:
      return w.size() == 4 && all(upper, 0);
    case 124:
      return w.size() == 3 && all(upper, 0);
    case 141:
      return w.size() == 3 && upper(w[0]) && all(lower, 1);
    default:
      return false;
  }
}

// The decorative marks: each is one character at one end of its word.
const std::map<std::string_view, std::string_view> kMarkNames = {
    {"丶", "dot"}, {"灬", "fire-dots"}, {"丨", "stroke"}, {"、", "comma"}};
// Marked words by mark and end.
const std::map<std::string, std::size_t> kMarkCounts = {{"dot after", 17},
                                                        {"fire-dots after", 13},
                                                        {"fire-dots before", 3},
                                                        {"stroke after", 2},
                                                        {"comma after", 2}};

// Tallies of the nickname range, filled in one pass and compared with the stated numbers
// afterwards. The arrays are indexed directly by length, so slot 0 stays at zero, and the pass
// must reject longer words before it counts them.
struct NicknameCounts {
  // Keys are the mark's name and its side, such as "dot after", and must be spelled as in
  // kMarkCounts.
  std::map<std::string, std::size_t> marks;
  std::size_t markedOfLength[3] = {};  // by ideographs beside the mark
  std::size_t markedDoubled = 0;
  std::size_t particle = 0;
  std::size_t plainOfLength[4] = {};
  std::size_t smallFirst[4] = {};  // plain words beginning with 小, by length
  std::size_t doubled = 0;         // plain words holding one ideograph twice in a row
  std::size_t reduplicated = 0;    // plain words that are one ideograph written twice
  std::size_t endingInZhi = 0;     // two-character plain words ending in 之
  // Positions from 1. A word made of letters is entered here even when latinForm rejects it, so a
  // misplaced one also shows up in the total.
  std::set<std::size_t> latin;
};

// Compares whole characters, not bytes, and only neighbours: a word of the form AAB or ABB counts,
// ABA does not. Empty and one-character words give false.
bool holdsDoubled(const std::vector<std::string_view>& c) {
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (c[i] == c[i - 1]) return true;
  }
  return false;
}

// Returns one text per problem, so an empty result means the list has the stated form. Surnames
// are checked position by position. Nicknames are mostly checked by totals, so two of them may
// trade places unnoticed unless a Latin word or the entry at kTraditional is involved. Changing
// the list therefore means changing the constants and totals here with it.
std::vector<std::string> firstListProblems(const Entries& list, const Entries& girls) {
  std::vector<std::string> problems;
  auto add = [&](std::size_t i, std::string_view p) {
    problems.push_back(test::problemAt(i, p, i < list.size() ? list[i] : ""));
  };
  // The checks below read fixed positions without testing the length again, so a list of another
  // size must stop here with this one problem.
  if (list.size() != kEntries) {
    problems.push_back(std::to_string(list.size()) + " entries, not " + std::to_string(kEntries));
    return problems;
  }

  // Characters, and where the one ideograph outside GB2312 stands.
  std::vector<std::size_t> outsideGb2312;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto cps = test::codePoints(list[i]);
    if (!cps || cps->empty()) {
      add(i, "not UTF-8 or empty");
      continue;
    }
    const bool ascii = std::all_of(cps->begin(), cps->end(), [](char32_t c) { return c < 0x80; });
    for (char32_t cp : *cps) {
      // The range test comes before isalpha, which may not be given a code point beyond unsigned
      // char. Digits are not letters, so "喵1" is reported by the second check below.
      const bool letter = cp < 0x80 && std::isalpha(static_cast<int>(cp));
      if (letter && !ascii) add(i, "ASCII letters mixed with other characters");
      if (!letter && !test::basicIdeograph(cp) && cp != kIdeographicComma) {
        add(i, "neither an ideograph, the ideographic comma nor a letter");
      }
    }
    // The position is noted once per character, not per entry. Two such ideographs in entry 106
    // would give {106, 106} and fail the comparison below as surely as one at 107.
    for (std::string_view c : test::characters(list[i])) {
      if (c.size() == 3 && !test::inCodeSet(c, "GB2312")) outsideGb2312.push_back(i + 1);
    }
  }
  if (outsideGb2312 != std::vector<std::size_t>{kTraditional}) {
    problems.push_back("the characters outside GB2312 are not exactly one, at " +
                       std::to_string(kTraditional));
  }

  // The surname range.
  for (std::size_t at = 1; at <= kSurnames; ++at) {
    const auto c = test::characters(list[at - 1]);
    const std::size_t want = kTwoCharacterSurnames.contains(at) ? 2 : 1;
    // The byte length is tested as well because the character count alone would accept a single
    // ASCII letter as a one-character surname.
    if (c.size() != want || list[at - 1].size() != 3 * want) {
      add(at - 1, want == 2 ? "a surname of two characters stands here"
                            : "a surname of one character stands here");
    }
  }
  for (std::size_t at : kOrdinals) {
    const auto c = test::characters(list[at - 1]);
    if (c.size() != 2 || c[0] != "第" ||
        std::string_view("一二三四五六七八九十").find(c[1]) == std::string_view::npos) {
      add(at - 1, "not an ordinal word");
    }
  }
  if (std::find(girls.begin(), girls.end(), list[kLiteraryWord - 1]) == girls.end()) {
    add(kLiteraryWord - 1, "not a girl given name");
  }
  // Only agreement inside a group is checked, not what the reading is, and two groups with the
  // same reading would pass.
  for (const auto& group : kSameReading) {
    const std::string reading = PinYinConf.getPinYinByWenZi(list[group[0] - 1]);
    for (std::size_t at : group) {
      if (PinYinConf.getPinYinByWenZi(list[at - 1]) != reading) {
        add(at - 1, "does not read as its neighbours");
      }
    }
  }

  // Texts listed twice: exactly the stated pairs.
  std::map<std::string_view, std::size_t> firstAt;
  std::set<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // emplace leaves an existing key alone, so firstAt keeps the first position of a text. A third
    // copy at 90 of the text at 3 and 88 would give {3, 90}, not {88, 90}.
    const auto [it, fresh] = firstAt.emplace(list[i], i + 1);
    if (!fresh) pairs.emplace(it->second, i + 1);
  }
  // The sets are compared in both directions: this loop reports repeats that are not stated, the
  // next one stated repeats that are gone.
  for (const auto& [a, b] : pairs) {
    if (!kRepeats.contains({a, b})) add(b - 1, "repeats line " + std::to_string(a));
  }
  for (const auto& [a, b] : kRepeats) {
    if (!pairs.contains({a, b})) add(b - 1, "does not repeat line " + std::to_string(a));
  }

  // The nickname range, by kind.
  NicknameCounts n;
  // Index kSurnames is position 100, the first nickname. The order of the tests decides the kind:
  // Latin, then marked, then particle, then plain, and each kind leaves the loop body before the
  // next is tried.
  for (std::size_t i = kSurnames; i < list.size(); ++i) {
    const std::string_view e = list[i];
    const auto c = test::characters(e);
    // An empty entry also passes this test and is reported as a wrong Latin word, which keeps it
    // away from c[0] below. Where char is signed, ch > 0 keeps the bytes of an ideograph from
    // isalpha.
    if (std::all_of(e.begin(), e.end(), [](char ch) { return ch > 0 && std::isalpha(ch); })) {
      n.latin.insert(i + 1);
      if (!latinForm(i + 1, e)) add(i, "not the Latin word of this position");
      continue;
    }
    const auto markAt = [&](std::size_t k) { return kMarkNames.find(c[k]); };
    const bool before = markAt(0) != kMarkNames.end();
    // A lone mark counts as before only. Counted at both ends it would make the range for word run
    // backwards; as it is, word is empty and the length check reports it.
    const bool after = c.size() > 1 && markAt(c.size() - 1) != kMarkNames.end();
    std::vector<std::string_view> word(c.begin() + (before ? 1 : 0), c.end() - (after ? 1 : 0));
    if (std::any_of(word.begin(), word.end(),
                    [](std::string_view ch) { return kMarkNames.contains(ch); })) {
      add(i, "a mark inside the word");
    }
    if (before && after) add(i, "a mark at both ends");
    // A word marked at both ends is left out of the mark totals and goes on to the plain tests, so
    // "丶少年灬" is also reported as a plain word of four characters.
    if (before != after) {
      const auto mark = before ? markAt(0) : markAt(c.size() - 1);
      ++n.marks[std::string(mark->second) + (before ? " before" : " after")];
      if (word.size() == 1 || word.size() == 2)
        ++n.markedOfLength[word.size()];
      else
        add(i, "a marked word of other than one or two ideographs");
      if (holdsDoubled(word)) ++n.markedDoubled;
      continue;
    }
    // These words are left out of the plain totals, even when they begin with 小 or hold a doubled
    // ideograph.
    if (c.size() == 3 && c[2] == "的") {
      ++n.particle;
      continue;
    }
    // Leaving here keeps the length within the four slots of plainOfLength and smallFirst.
    if (c.size() > 3) {
      add(i, "a plain word of more than three characters");
      continue;
    }
    ++n.plainOfLength[c.size()];
    if (c[0] == "小") ++n.smallFirst[c.size()];
    if (holdsDoubled(c)) ++n.doubled;
    // Such a word has already been counted in doubled, so the 3 reduplicated words are among the 8
    // doubled ones.
    if (c.size() == 2 && c[0] == c[1]) ++n.reduplicated;
    if (c.size() == 2 && c[1] == "之") ++n.endingInZhi;
  }
  auto expect = [&](std::string_view what, std::size_t got, std::size_t want) {
    if (got != want) {
      problems.push_back(std::string(what) + ": " + std::to_string(got) + ", not " +
                         std::to_string(want));
    }
  };
  // The stated totals cover the whole range: 4 Latin, 37 marked, 9 particle and 2 + 43 + 32 = 77
  // plain words make 127, which is 226 - 99. A word that changes kind therefore disturbs two
  // totals.
  expect("Latin words", n.latin.size(), 4);
  for (std::size_t at : {104, 122, 124, 141}) {
    if (!n.latin.contains(at)) add(at - 1, "not a Latin word");
  }
  for (const auto& [kind, want] : kMarkCounts) {
    expect("marked words, " + kind, n.marks.contains(kind) ? n.marks.at(kind) : 0, want);
  }
  // Sums the kinds that were found, not those in kMarkCounts. The stated kinds already add up to
  // 37, so an unstated one such as "dot before" shows up here.
  std::size_t marked = 0;
  for (const auto& [kind, got] : n.marks) marked += got;
  expect("marked words", marked, 37);
  expect("marked words of one ideograph", n.markedOfLength[1], 1);
  expect("marked words of two ideographs", n.markedOfLength[2], 36);
  expect("marked words holding a doubled ideograph", n.markedDoubled, 1);
  expect("particle words", n.particle, 9);
  expect("plain words of one character", n.plainOfLength[1], 2);
  expect("plain words of two characters", n.plainOfLength[2], 43);
  expect("plain words of three characters", n.plainOfLength[3], 32);
  expect("plain words of two characters beginning with 小", n.smallFirst[2], 3);
  expect("plain words of three characters beginning with 小", n.smallFirst[3], 10);
  expect("plain words holding a doubled ideograph", n.doubled, 8);
  expect("plain words that are one ideograph twice", n.reduplicated, 3);
  expect("two-character plain words ending in 之", n.endingInZhi, 1);
  // The size test comes first, so back() is not called on an empty result. With the total of one
  // marked word of one ideograph above, this fixes that word at position 106.
  if (test::characters(list[kTraditional - 1]).size() != 2 ||
      !kMarkNames.contains(test::characters(list[kTraditional - 1]).back())) {
    add(kTraditional - 1, "not the marked word of one ideograph");
  }
  return problems;
}

const Entries& shipped() {
  // Split on the first call and then shared by the tests, which change copies only.
  static const Entries list = test::listEntries(embedded::FirstNameConf());
  return list;
}
const Entries& girls() {
  static const Entries list = test::listEntries(embedded::GirlNameConf());
  return list;
}

TEST(FirstNameList, ShippedListHasTheStatedForm) {
  const std::string_view text = embedded::FirstNameConf();
  // Stops the test on an empty text, for which back() would be undefined.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(firstListProblems(shipped(), girls()), std::vector<std::string>{});
  std::size_t bytes = 0;
  for (std::string_view e : shipped()) bytes += e.size();
  // The sum leaves out line ends. It notices a changed length that the checks by kind let through,
  // but not an exchange of equal length.
  EXPECT_EQ(bytes, 1331u);
}

TEST(FirstNameList, LintFindsEachFault) {
  // Stops early on another length, for which the lint would give only its count problem and miss
  // the faults planted below.
  ASSERT_EQ(shipped().size(), kEntries);
  const auto lint = [](const Entries& list) { return firstListProblems(list, girls()); };
  // Replacements name positions from 1, while shipped() is indexed from 0. The first case puts the
  // text of position 4 at 88, so the pair {3, 88} disappears.
  test::expectEachFound(
      shipped(),
      {
          {"a repeat moved", {{88, shipped()[3]}}, "line 88: does not repeat line 3"},
          {"a further repeat", {{90, shipped()[0]}}, "line 90: repeats line 1"},
          {"a nickname equal to a surname", {{150, shipped()[1]}}, "line 150: repeats line 2"},
          {"the traditional form simplified",
           {{106, "梦丶"}},
           "outside GB2312 are not exactly one"},
          {"a second traditional form", {{107, "風丶"}}, "outside GB2312 are not exactly one"},
          {"a Latin word's case", {{104, "Cool"}}, "line 104: not the Latin word"},
          {"a Latin word moved", {{105, "cool"}}, "Latin words: 5, not 4"},
          {"letters mixed in", {{150, "A喵"}}, "line 150: ASCII letters mixed"},
          {"a digit", {{150, "喵1"}}, "line 150: neither an ideograph"},
          {"a mark on the other side",
           {{101, "灬少年"}},
           "marked words, fire-dots after: 12, not 13"},
          {"a mark at both ends", {{101, "丶少年灬"}}, "line 101: a mark at both ends"},
          {"a mark inside", {{101, "少丶年"}}, "line 101: a mark inside the word"},
          {"the literary word", {{25, "南宫"}}, "line 25: not a girl given name"},
          {"an ordinal", {{27, "第甲"}}, "line 27: not an ordinal word"},
          {"a reading", {{16, "李"}}, "line 16: does not read as its neighbours"},
          {"a one-character surname where two stand", {{56, "赵"}}, "line 56: a surname of two"},
          {"a two-character surname where one stands", {{57, "欧阳"}}, "line 57: a surname of one"},
          {"a plain word of four",
           {{150, "小小星星"}},
           "line 150: a plain word of more than three"},
      },
      lint);

  // The counts of the plain words: a two-character word beginning with 小 written as one
  // ideograph twice instead.
  Entries list = shipped();
  // Starts after the surnames and looks for six bytes, which is 小 and one more three-byte
  // character.
  const auto small = std::find_if(list.begin() + kSurnames, list.end(), [](std::string_view e) {
    return e.size() == 6 && e.starts_with("小");
  });
  ASSERT_NE(small, list.end());
  // substr(3) drops the bytes of 小. Writing the rest twice keeps the length, so the total of
  // two-character words holds while the 小 count falls from 3 to 2 and both doubled counts rise by
  // one.
  const std::string twice = std::string(small->substr(3)) + std::string(small->substr(3));
  *small = twice;
  EXPECT_THAT(firstListProblems(list, girls()),
              ::testing::IsSupersetOf({HasSubstr("two characters beginning with 小: 2, not 3"),
                                       HasSubstr("doubled ideograph: 9, not 8"),
                                       HasSubstr("one ideograph twice: 4, not 3")}));
  // One entry fewer takes the early return, so the count is the problem to look for.
  Entries shorter = shipped();
  shorter.pop_back();
  EXPECT_THAT(firstListProblems(shorter, girls()), Contains(HasSubstr("225 entries, not 226")));
}

}  // namespace
}  // namespace cfg
