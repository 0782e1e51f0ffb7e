// The form of the name word list (data/NameFiltersConf.txt): every rule that an entry must obey
// for the name check to give an answer for every name, and the list's stated entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/NameListLint.hpp"

namespace cfg {
namespace embedded {
std::string_view NameFiltersConf();
}
namespace {

// ---------------------------------------------------------------------------------------------
// What an entry can match, read as the name check reads it: every "-" is the one-byte
// placeholder "#", the entry "%" is a literal percent sign, "(" and ")" match nothing, "." is any
// byte, and "*", "+" or "?" after a single-byte item repeats it or makes it optional (one that
// follows no item is a literal).

struct Item {
  int byte = -1;  // -1: any byte
  char quantifier = 0;
};

std::vector<Item> itemsOf(std::string_view entry) {
  std::vector<Item> items;
  if (entry == "%") return {{'%', 0}};
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const char c = entry[i];
    if (c == '(' || c == ')') continue;
    Item item{c == '.' ? -1 : static_cast<unsigned char>(c == '-' ? '#' : c), 0};
    const char q = i + 1 < entry.size() ? entry[i + 1] : 0;
    if (q == '*' || q == '?') {
      item.quantifier = q;
      ++i;
    }
    items.push_back(item);
    if (q == '+') {  // once, then any number of times
      items.push_back({item.byte, '*'});
      ++i;
    }
  }
  return items;
}

// A small automaton over bytes: `next(state, byte)` is the state after the byte, or -1.
struct Automaton {
  int states;
  int (*next)(int state, unsigned char byte);
};

// The texts of numbers as the check sees them (decimalText, its "-" as the placeholder):
// "#"? then digits with an optional fraction and exponent, or "inf" or "nan".
int numberNext(int s, unsigned char b) {
  const bool digit = b >= '0' && b <= '9';
  switch (s) {
    case 0:  // start
      if (b == '#') return 1;
      [[fallthrough]];
    case 1:  // after the sign
      return digit ? 2 : b == 'i' ? 8 : b == 'n' ? 10 : -1;
    case 2:  // whole digits
      return digit ? 2 : b == '.' ? 3 : b == 'e' ? 5 : -1;
    case 3:  // after "."
      return digit ? 4 : -1;
    case 4:  // fraction digits
      return digit ? 4 : b == 'e' ? 5 : -1;
    case 5:  // after "e"
      return b == '+' || b == '#' ? 6 : -1;
    case 6:  // after the exponent's sign
      return digit ? 7 : -1;
    case 7:  // exponent digits
      return digit ? 7 : -1;
    case 8:  // "i"
      return b == 'n' ? 9 : -1;
    case 9:  // "in"
      return b == 'f' ? 12 : -1;
    case 10:  // "n"
      return b == 'a' ? 11 : -1;
    case 11:  // "na"
      return b == 'n' ? 12 : -1;
    default:  // "inf", "nan"
      return -1;
  }
}
constexpr Automaton kNumbers{13, numberNext};
constexpr Automaton kEmpty{1, [](int, unsigned char) { return -1; }};
// "#", and "-" as the check sees it.
constexpr Automaton kHash{2, [](int s, unsigned char b) { return s == 0 && b == '#' ? 1 : -1; }};

// Whether the entry matches some part of some text of `texts`: a search from every state of
// the automaton (each is on the way to a whole text) through the entry's items.
bool matchesPartOf(std::string_view entry, const Automaton& texts) {
  const std::vector<Item> items = itemsOf(entry);
  const std::size_t n = items.size();
  std::vector<char> seen(static_cast<std::size_t>(texts.states) * (n + 1), 0);
  std::vector<std::pair<int, std::size_t>> todo;
  auto visit = [&](int state, std::size_t item) {
    char& s = seen[static_cast<std::size_t>(state) * (n + 1) + item];
    if (!s) {
      s = 1;
      todo.emplace_back(state, item);
    }
  };
  for (int s = 0; s < texts.states; ++s) visit(s, 0);
  while (!todo.empty()) {
    const auto [state, at] = todo.back();
    todo.pop_back();
    if (at == n) return true;
    const Item& item = items[at];
    if (item.quantifier == '*' || item.quantifier == '?') visit(state, at + 1);
    for (int b = 0; b < 256; ++b) {
      if (item.byte >= 0 && b != item.byte) continue;
      const int to = texts.next(state, static_cast<unsigned char>(b));
      if (to < 0) continue;
      visit(to, item.quantifier == '*' ? at : at + 1);
    }
  }
  return false;
}

// The problem of one entry, or "" when it obeys every rule.
std::string entryProblem(std::string_view entry) {
  if (entry.empty()) return "empty entry";
  const auto cps = test::codePoints(entry);
  if (!cps) return "not UTF-8";
  for (char32_t cp : *cps) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return "control character";
  }
  if (entry.find('#') != std::string_view::npos) return "\"#\"";
  if (entry.find_first_of("[^$") != std::string_view::npos) return "\"[\", \"^\" or \"$\"";
  if (entry != "%" && entry.find('%') != std::string_view::npos) return "\"%\" inside an entry";
  std::size_t open = 0;
  for (char c : entry) {
    if (c == '(') ++open;
    if (c == ')' && open > 0) --open;
  }
  if (open > 0) return "\"(\" not closed by \")\"";
  if (matchesPartOf(entry, kEmpty)) return "matches the empty text";
  if (matchesPartOf(entry, kHash)) return "matches \"#\" and \"-\"";
  if (matchesPartOf(entry, kNumbers)) return "matches the text of a number";
  return "";
}

std::vector<std::string> listProblems(std::string_view text) {
  const test::Entries entries = test::listEntries(text);
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (const std::string p = entryProblem(entries[i]); !p.empty())
      problems.push_back(test::problemAt(i, p, entries[i]));
  }
  for (std::string& p : test::repeats(entries)) problems.push_back(std::move(p));
  if (!text.empty() && text.back() != '\n') problems.push_back("no newline at the end");
  return problems;
}

TEST(NameWordListForm, LintFindsEachFault) {
  struct Case {
    std::string_view entry;
    std::string_view problem;
  } cases[] = {
      {"", "empty entry"},
      {"\xE4\xB8", "not UTF-8"},
      {"\xC0\xAF", "not UTF-8"},
      {"\xED\xA0\x80", "not UTF-8"},
      {"\xF4\x90\x80\x80", "not UTF-8"},
      {"a\tb", "control character"},
      {"a\nb", "control character"},
      {"a\x7F", "control character"},
      {"\xC2\x85", "control character"},
      {"私#服", "\"#\""},
      {"[ab]", "\"[\", \"^\" or \"$\""},
      {"^ab", "\"[\", \"^\" or \"$\""},
      {"ab$", "\"[\", \"^\" or \"$\""},
      {"a%d", "\"%\" inside an entry"},
      {"%%", "\"%\" inside an entry"},
      {"六四事件(真相", "\"(\" not closed by \")\""},
      {"银甲(守卫）", "\"(\" not closed by \")\""},
      {"a*", "matches the empty text"},
      {"a?b*", "matches the empty text"},
      {"()", "matches the empty text"},
      {"-", "matches \"#\" and \"-\""},
      {".", "matches \"#\" and \"-\""},
      {"(-)", "matches \"#\" and \"-\""},
      {"8964", "matches the text of a number"},
      {"6.4", "matches the text of a number"},
      {"1+", "matches the text of a number"},
      {"e+", "matches the text of a number"},
      {"-1", "matches the text of a number"},  // "-1" is checked as "#1"
      {"e-", "matches the text of a number"},  // part of "1e-05"
      {"nf", "matches the text of a number"},
      {"na*n", "matches the text of a number"},
      {"x?5", "matches the text of a number"},
      // The forms the list holds pass.
      {"%", ""},
      {"\"", ""},
      {"@", ""},
      {"法(轮)功", ""},
      {"*法*轮*功*", ""},
      {"法?轮?功", ""},
      {"六+四", ""},
      {"林彪*", ""},
      {"六.四", ""},
      {"私-服", ""},
      {"六　四", ""},
      {"t a o b a o", ""},
      {"共产党 ", ""},
      {"6.4事件", ""},
      {"fan", ""},  // letters of "inf" and "nan", but in no number's order
      {"1-", ""},   // no number holds a "-" right after a digit
      {"1e1e", ""},
      {"..x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(entryProblem(c.entry), c.problem) << c.entry;
  EXPECT_EQ(listProblems("x\ny"), std::vector<std::string>{"no newline at the end"});
  EXPECT_EQ(listProblems("ab\ncd\nab\n"), std::vector<std::string>{"line 3: repeated: ab"});
}

TEST(NameWordListForm, ShippedListObeysEveryRule) {
  EXPECT_EQ(listProblems(embedded::NameFiltersConf()), std::vector<std::string>{});
}

TEST(NameWordListForm, ShippedListHoldsTheStatedEntries) {
  const test::Entries list = test::listEntries(embedded::NameFiltersConf());
  ASSERT_EQ(list.size(), 2925u);
  // Position 1 is a person's name of three ideographs; the fixed single entries stand where the
  // check's users look for them.
  const auto first = test::codePoints(list[0]).value();
  ASSERT_EQ(first.size(), 3u);
  for (char32_t c : first) EXPECT_TRUE(c >= 0x4E00 && c <= 0x9F9F);
  EXPECT_EQ(list[2644 - 1], "%");
  EXPECT_EQ(list[2645 - 1], "\"");
  EXPECT_EQ(list[2925 - 1], "@");
  EXPECT_EQ(test::Entries(list.begin() + 2912, list.begin() + 2916),
            (test::Entries{"GM", "gm", "Gm", "gM"}));

  std::set<std::string> latinWords;
  for (std::string_view entry : list) {
    // 1 to 42 bytes; outside ASCII only 3-byte characters, from the em dash to the full-width
    // forms, and ideographs of the basic block only.
    EXPECT_LE(entry.size(), 42u) << entry;
    const std::vector<char32_t> cps = test::codePoints(entry).value();
    for (char32_t c : cps) {
      if (c < 0x80) continue;
      EXPECT_TRUE(c >= 0x2014 && c <= 0xFF35) << entry;
      if ((c >= 0x3400 && c < 0x4E00) || (c > 0x9F9F && c < 0xA000)) ADD_FAILURE() << entry;
    }
    // A Latin word stands in one letter case only; "GM" alone in all four.
    if (std::all_of(entry.begin(), entry.end(), [](char c) { return c > 0 && c < 0x7F; })) {
      std::string folded(entry);
      for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (folded != "gm") {
        EXPECT_TRUE(latinWords.insert(folded).second) << entry;
      }
    }
  }
  // The special forms the check treats as patterns, and the written forms beside them.
  auto holding = [&](std::string_view part) {
    return std::count_if(list.begin(), list.end(), [&](std::string_view e) {
      return e.find(part) != std::string_view::npos;
    });
  };
  struct Form {
    std::string_view part;
    long entries;
  } forms[] = {
      {".", 6}, {"(", 7}, {"*", 4},  {"?", 4},  {"+", 1},    {"-", 6},
      {"%", 1}, {"@", 1}, {"\"", 1}, {"　", 5}, {"\\\\", 2}, {" ", 10},
  };
  for (const auto& f : forms) EXPECT_EQ(holding(f.part), f.entries) << f.part;
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](std::string_view e) { return e.size() > 1 && e.back() == ' '; }),
            1);
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](std::string_view e) { return e.starts_with('*'); }),
            2);
}

}  // namespace
}  // namespace cfg
