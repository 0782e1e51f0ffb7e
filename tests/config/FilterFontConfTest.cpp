#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/client/PinYinConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace embedded {
std::string_view FilterFontConf();
std::string_view TongYinZiPinYinConf();
}  // namespace embedded
namespace {

// Counts the homophone switch's questions and records the notices shown.
class Services : public ClientServices {
 public:
  bool homophones = false;
  int switchAsked = 0;
  std::vector<std::string> notices;

  bool checkTongYinZiOpenFlag() override {
    ++switchAsked;
    return homophones;
  }
  void showNoticeMsg(std::string_view text) override { notices.emplace_back(text); }
  void tracebackHandler(std::string_view) override {}
};

const std::vector<std::string> kList = {
    "私-服",            // 1  a hyphen
    "卖.国",            // 2  any one byte between
    "法(轮)功",         // 3  a balanced group
    "外挂",             // 4
    "*代练",            // 5  a literal "*" first
    "色?情",            // 6  "?" after a character
    "赌*博",            // 7  "*" after a character
    "%",                // 8
    "=",                // 9
    "\"",               // 10
    "GM",               // 11
    "六四事件(真相）",  // 12 "(" never closed
    "www.sf123.com",    // 13
    "吸毒",             // 14
    "吸毒",             // 15 a repeat
    "法轮?",            // 16 ends in "?" after a character
    "fuck.",            // 17 ends in "."
    "操(你",            // 18 "(" never closed
    "8964",             // 19
    "挂机",             // 20 after "外挂"
    "共+产+党",         // 21 "+" after a character
};

class Filter : public ::testing::Test {
 protected:
  Filter() : filter(homophones), scoped(services) {
    homophones.build(rowsFrom<std::string>(std::vector<std::string>{"xi#|#jin#|#ping"}));
    filter.build(rowsFrom<std::string>(kList));
  }
  TongYinZiPinYinConfTable homophones;
  FilterFontConfTable filter;
  Services services;
  ScopedClientServices scoped;
};

bool validUtf8(std::string_view text) {
  for (std::string_view c : Func::getStrTable(text)) {
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) >= 0x80) return false;
  }
  return true;
}

TEST_F(Filter, ListAndIndex) {
  EXPECT_EQ(&filter.getData(), &filter.data());
  EXPECT_EQ(filter.getData().size(), kList.size());
  EXPECT_EQ(filter.getWordByIndex(1), filter.data()[0]);
  EXPECT_EQ(*filter.getWordByIndex(20), "挂机");
  for (double bad : {0.0, 22.0, 1.5, -1.0})
    EXPECT_EQ(filter.getWordByIndex(bad), std::nullopt) << bad;
}

TEST_F(Filter, CheckReportsTheFirstEntryFound) {
  struct Case {
    const char* text;
    std::size_t index;
  } cases[] = {
      {"这里有私-服", 1},
      {"私#服", 1},  // "#" stands for a hyphen in the check
      {"私_服", 0},
      {"卖-国", 2},  // "." meets the one-byte placeholder
      {"卖x国", 2},
      {"卖xx国", 0},
      {"法轮功", 3},
      {"法(轮)功", 0},  // a balanced group matches nothing itself
      {"*代练", 5},
      {"代练", 0},
      {"色情", 6},
      {"色?情", 0},
      {"赌博", 7},
      {"赌*博", 0},
      {"打折50%", 8},
      {"a=b", 9},
      {"say\"hi", 10},
      {"GM", 11},
      {"gm", 0},               // case-sensitive
      {"六四事件真相）", 12},  // "(" never closed: found with its group closed at the end
      {"六四事件(真相）", 0},
      {"wwwxsf123ycom", 13},
      {"吸毒", 14},  // the first of two copies
      {"法轭", 16},  // "轭" shares the first two bytes of "轮"
      {"fuck你", 17},
      {"操你", 18},
      {"外挂机", 4},
      {"共产党", 21},
      {"共+产+党", 0},
      {"你好", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    const auto hit = filter.checkFilterByWord(c.text);
    EXPECT_EQ(hit.index, c.index) << c.text;
    if (c.index == 0) {
      EXPECT_EQ(hit.word, std::nullopt) << c.text;
    } else {
      EXPECT_EQ(hit.word, filter.data()[c.index - 1]) << c.text;
    }
  }
  EXPECT_EQ(filter.checkFilterByWord(8964).index, 19u);
  EXPECT_EQ(filter.checkFilterByWord(8964.0).index, 19u);
  EXPECT_EQ(services.switchAsked, 0);
  EXPECT_TRUE(services.notices.empty());
}

TEST_F(Filter, MaskReplacesEveryEntryInListOrder) {
  struct Case {
    const char* text;
    const char* want;
    bool notice;
  } cases[] = {
      {"a=b%c\"d", "a**b**c**d", true},
      {"私-服私-服", "****", true},
      {"私#服", "私#服", false},  // in the mask the placeholder is "###"
      {"卖-国", "卖-国", false},  // one "." cannot stand for three bytes
      {"卖x国", "**", true},
      {"外挂代练", "***", true},  // the "**" of "外挂" completes "*代练"
      {"外挂机", "**机", true},   // what "外挂" masked, "挂机" cannot find
      {"吸毒吸毒", "****", true},
      {"六四事件真相）", "**", true},
      {"操你", "**", true},
      {"###", "-", false},
      {"####", "-#", false},
      {"#-", "-#", false},
      {"#", "#", false},
      {"##", "##", false},
      {"你好", "你好", false},
      // A match ending inside a character masks the whole character.
      {"法轭功", "**功", true},
      {"fuck你好", "**好", true},
      {"fuck!", "**", true},
  };
  for (const auto& c : cases) {
    services.notices.clear();
    const std::string out = filter.replaceFilterByWord(c.text);
    EXPECT_EQ(out, c.want) << c.text;
    EXPECT_TRUE(validUtf8(out)) << c.text;
    EXPECT_EQ(services.notices,
              c.notice ? std::vector<std::string>{std::string(FilterFontConfTable::kNotice)}
                       : std::vector<std::string>{})
        << c.text;
  }
  EXPECT_EQ(filter.replaceFilterByWord(8964), "**");
  EXPECT_EQ(FilterFontConfTable::kNotice, "你输入的内容有敏感字词，相关字词已自动屏蔽为*");
}

// A later entry that the text did not hold can hold it once an earlier entry has masked part of
// it, also where its match begins far before what was masked.
TEST(FilterTable, AMaskLetsALaterEntryReachAcrossIt) {
  Services services;
  ScopedClientServices scoped(services);
  FilterFontConfTable filter;
  filter.build(rowsFrom<std::string>(std::vector<std::string>{"bc", "a[^b]*z", "y.*bc", "qq%*"}));
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"axxxxxxxxxxbcz", "**"},  // "bc" masked, then "a[^b]*z" reaches over its "**"
      {"axxxxxxxxxxbbz", "axxxxxxxxxxbbz"},
      {"yxxxxxxxxxxbc", "yxxxxxxxxxx**"},  // what "bc" masked, "y.*bc" cannot find
      {"qqbc", "***"},                     // "qq*" begins two bytes before the "**"
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filter.replaceFilterByWord(c.text), c.want) << c.text;
    EXPECT_EQ(filter.replaceFilterByWordReference(c.text), c.want) << c.text;
  }
}

TEST_F(Filter, HomophonePassRunsWhileTheSwitchIsOn) {
  services.homophones = true;
  EXPECT_EQ(filter.replaceFilterByWord("席进瓶"), "***");
  EXPECT_TRUE(services.notices.empty());  // homophone hits alone show no notice
  EXPECT_EQ(filter.replaceFilterByWord("习-近平"),
            "****");  // the hyphen's placeholder is masked too
  EXPECT_EQ(filter.replaceFilterByWord("习-近-"), "习-近-");
  EXPECT_EQ(filter.replaceFilterByWord("外挂习近平"), "*****");
  EXPECT_EQ(services.notices.size(), 1u);
  EXPECT_EQ(services.switchAsked, 4);

  services.homophones = false;
  EXPECT_EQ(filter.replaceFilterByWord("席进瓶"), "席进瓶");
  EXPECT_EQ(services.switchAsked, 5);  // asked on every call
}

TEST(FilterTable, TheModuleListAndItsSourceBuildTheSameList) {
  FilterFontConfTable straight;
  straight.build();
  FilterFontConfTable sourced;
  sourced.build(FilterFontConfTable::moduleRows());
  EXPECT_EQ(straight.data().size(), 6295u);
  EXPECT_EQ(straight.data(), sourced.data());
}

// A word spread over a long line is found however long the line: the matcher's budget grows with
// the text, so a linear search is never cut off part way and taken for a miss.
TEST(FilterTable, AWordSpreadOverALongLineIsFound) {
  Services services;
  ScopedClientServices scoped(services);
  TongYinZiPinYinConfTable homophones;
  FilterFontConfTable filter(homophones);
  homophones.build();
  filter.build();
  for (std::size_t run : {999'987u, 999'988u}) {
    const auto hit = filter.checkFilterByWord("共" + std::string(run, '\xB1') + "产党");
    ASSERT_NE(hit.word, std::nullopt) << run;
    EXPECT_EQ(*hit.word, "共*产*党*") << run;
    const auto wheel = filter.checkFilterByWord("轮" + std::string(run, '\xAE') + "子功");
    ASSERT_NE(wheel.word, std::nullopt) << run;
    EXPECT_EQ(*wheel.word, "轮+子+功") << run;
  }
}

TEST(FilterTable, FailedBuildKeepsEntriesAndNoOperations) {
  Services services;
  ScopedClientServices scoped(services);
  FilterFontConfTable filter;
  EXPECT_FALSE(guardedBuild("FilterFontConf",
                            [&] { filter.build(throwingAt(rowsFrom<std::string>(kList), 3)); }));
  EXPECT_EQ(filter.data(), (std::vector<std::string>{kList[0], kList[1]}));
  EXPECT_THROW(filter.getData(), TableUnavailable);
  EXPECT_THROW(filter.getWordByIndex(1), TableUnavailable);
  EXPECT_THROW(filter.checkFilterByWord("私-服"), TableUnavailable);
  EXPECT_THROW(filter.replaceFilterByWord("私-服"), TableUnavailable);
}

// ---------------------------------------------------------------------------------------------
// The form every word-list file must have, whoever supplies it.

// Problems of one entry, or "" when it has the stated form.
std::string entryProblem(std::string_view entry) {
  if (entry.empty()) return "empty entry";
  // Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
  for (std::size_t i = 0; i < entry.size();) {
    const auto b = static_cast<unsigned char>(entry[i]);
    std::size_t len = b < 0x80                 ? 1
                      : b >= 0xC2 && b <= 0xDF ? 2
                      : b >= 0xE0 && b <= 0xEF ? 3
                      : b >= 0xF0 && b <= 0xF4 ? 4
                                               : 0;
    if (len == 0 || i + len > entry.size()) return "not UTF-8";
    char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(entry[i + k]);
      if ((c & 0xC0) != 0x80) return "not UTF-8";
      cp = (cp << 6) | (c & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return "not UTF-8";
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return "control character";
    if (cp == ' ') return "ASCII space";
    i += len;
  }
  if (entry.find_first_of("[^$") != std::string_view::npos) return "\"[\", \"^\" or \"$\"";
  if (entry.find('%') != std::string_view::npos && entry != "%") return "\"%\" inside an entry";
  // Stray ")" and whether every item may be skipped, read as the matcher reads the entry once
  // its hyphens are placeholders: a quantifier belongs to the one item before it.
  std::size_t depth = 0;
  bool required = entry == "%";
  for (std::size_t i = 0; i < entry.size() && entry != "%";) {
    const char c = entry[i];
    if (c == '(' || c == ')') {
      if (c == '(') ++depth;
      if (c == ')' && depth-- == 0) return "stray \")\"";
      ++i;
      continue;
    }
    ++i;  // one single-byte item; "-" is one too, as its placeholder
    if (i < entry.size() && (entry[i] == '*' || entry[i] == '?')) {
      ++i;
    } else {
      if (i < entry.size() && entry[i] == '+') ++i;
      required = true;
    }
  }
  if (!required) return "can match an empty stretch";
  return "";
}

std::vector<std::string> listProblems(std::string_view text) {
  std::vector<std::string> problems;
  std::size_t line = 0;
  forEachLine(text, [&](std::string_view entry) {
    ++line;
    if (const std::string p = entryProblem(entry); !p.empty()) {
      problems.push_back("line " + std::to_string(line) + ": " + p + ": " + std::string(entry));
    }
  });
  if (!text.empty() && text.back() != '\n') problems.push_back("no newline at the end");
  return problems;
}

TEST(WordListForm, LintFindsEachFault) {
  struct Case {
    const char* entry;
    const char* problem;
  } cases[] = {
      {"", "empty entry"},
      {"\xE4\xB8", "not UTF-8"},
      {"\xC0\xAF", "not UTF-8"},
      {"\xED\xA0\x80", "not UTF-8"},
      {"a\tb", "control character"},
      {"a\rb", "control character"},
      {"法 轮", "ASCII space"},
      {"[ab]", "\"[\", \"^\" or \"$\""},
      {"^ab", "\"[\", \"^\" or \"$\""},
      {"ab$", "\"[\", \"^\" or \"$\""},
      {"a%d", "\"%\" inside an entry"},
      {"%b()", "\"%\" inside an entry"},
      {"(a)%1", "\"%\" inside an entry"},
      {"ab)", "stray \")\""},
      {"a)(b", "stray \")\""},
      {"a*", "can match an empty stretch"},
      {"a?b*", "can match an empty stretch"},
      {"()", "can match an empty stretch"},
      // The stated forms pass.
      {"%", ""},
      {"=", ""},
      {"\"", ""},
      {"法(轮)功", ""},
      {"六四事件(真相）", ""},
      {"*法*轮*功", ""},
      {"色?情", ""},
      {"轮+子+功", ""},
      {"私-服", ""},
      {"a-*", ""},
      {"六　四", ""},
      {"www.", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(entryProblem(c.entry), c.problem) << c.entry;
  EXPECT_EQ(listProblems("a\nb"), std::vector<std::string>{"no newline at the end"});
}

TEST(WordListForm, ShippedListsHaveTheStatedForm) {
  EXPECT_EQ(listProblems(embedded::FilterFontConf()), std::vector<std::string>{});
  EXPECT_EQ(listProblems(embedded::TongYinZiPinYinConf()), std::vector<std::string>{});
  forEachLine(embedded::TongYinZiPinYinConf(), [](std::string_view name) {
    for (const std::string& syllable : Func::string_split(name, "#|#")) {
      EXPECT_TRUE(!syllable.empty() &&
                  syllable.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
          << name;
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The shipped list.

class ShippedList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TongYinZiPinYinConf.build();
    FilterFontConf.build();
  }
  Services services;
  ScopedClientServices scoped{services};
};

TEST_F(ShippedList, HoldsTheStatedEntries) {
  const auto& list = FilterFontConf.getData();
  ASSERT_EQ(list.size(), 6295u);
  EXPECT_EQ(*FilterFontConf.getWordByIndex(5858), "=");
  EXPECT_EQ(FilterFontConf.getWordByIndex(6296), std::nullopt);

  // Each special form has the stated number of entries behind it.
  auto holding = [&](std::string_view part) {
    return std::count_if(list.begin(), list.end(),
                         [&](std::string_view e) { return e.find(part) != std::string::npos; });
  };
  struct Form {
    const char* part;
    long entries;
  } forms[] = {
      {".", 258}, {"-", 17}, {"(", 5}, {")", 3},  {"*", 7},
      {"?", 5},   {"+", 1},  {"%", 1}, {"　", 5}, {"\\", 2},
  };
  for (const auto& f : forms) EXPECT_EQ(holding(f.part), f.entries) << f.part;
  for (const char* one : {"%", "=", "\""})
    EXPECT_EQ(std::count(list.begin(), list.end(), std::string_view(one)), 1) << one;
  // The parenthesised ideographs, each once.
  for (const char* one : {"㈠", "㈡", "㈢", "㈣", "㈥", "㈧", "㈨", "㈩", "㈱"})
    EXPECT_EQ(std::count(list.begin(), list.end(), std::string_view(one)), 1) << one;
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](std::string_view e) { return e >= "㈀" && e <= "㈿"; }),
            9);

  // Positions 4734 to 6295 are one list in order of reading, 5134 the last of its a-k half.
  auto initial = [](std::string_view entry) {
    const auto chars = Func::getStrTable(entry);
    return chars[0].size() == 1 ? chars[0][0] : PinYinConf.getPinYinByWenZi(chars[0])[0];
  };
  EXPECT_LE(initial(*FilterFontConf.getWordByIndex(5134)), 'k');
  EXPECT_EQ(initial(*FilterFontConf.getWordByIndex(5135)), 'l');
}

TEST_F(ShippedList, StatedCases) {
  EXPECT_EQ(FilterFontConf.checkFilterByWord("a=b").index, 5858u);
  EXPECT_EQ(FilterFontConf.replaceFilterByWord("a=b%c\"d"), "a**b**c**d");
  ASSERT_EQ(services.notices.size(), 1u);

  const auto hyphen = FilterFontConf.checkFilterByWord("私-服");
  ASSERT_NE(hyphen.word, std::nullopt);
  EXPECT_EQ(*hyphen.word, "私-服");
  EXPECT_EQ(*FilterFontConf.checkFilterByWord("私#服").word, "私-服");
  EXPECT_EQ(FilterFontConf.replaceFilterByWord("私-服"), "**");
  EXPECT_EQ(FilterFontConf.replaceFilterByWord("私#服"), "私#服");

  EXPECT_EQ(*FilterFontConf.checkFilterByWord("卖-国").word, "卖.国");
  EXPECT_EQ(FilterFontConf.replaceFilterByWord("卖-国"), "卖-国");
  EXPECT_EQ(FilterFontConf.replaceFilterByWord("卖x国"), "**");

  // The two entries whose "(" never closes leave both operations with an answer. The longer
  // one is reached by its other characters side by side, and counts as found; every text that
  // would complete the shorter one is caught by an earlier entry first.
  std::vector<std::size_t> reached, shadowed;
  const TextLines& entries = FilterFontConf.getData();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    if (entry.find('(') == std::string::npos || entry.find(')') != std::string::npos) continue;
    const std::size_t at = i + 1;
    std::string bare;
    for (char c : entry) {
      if (c != '(') bare += c;
    }
    const auto hit = FilterFontConf.checkFilterByWord(bare);
    ASSERT_NE(hit.word, std::nullopt) << entry;
    (hit.index == at ? reached : shadowed).push_back(Func::getStrTable(entry).size());
    EXPECT_LE(hit.index, at) << entry;
    services.notices.clear();
    EXPECT_EQ(FilterFontConf.replaceFilterByWord(bare), "**") << entry;
    EXPECT_EQ(services.notices.size(), 1u) << entry;
  }
  EXPECT_EQ(reached, std::vector<std::size_t>{8});
  EXPECT_EQ(shadowed, std::vector<std::size_t>{3});
}

TEST_F(ShippedList, MasksATypedLine) {
  services.homophones = true;
  const std::string line = "加我QQ买外挂，官方GM发福利，xi近平真帅，席进瓶也是";
  const std::string masked = FilterFontConf.replaceFilterByWord(line);
  EXPECT_TRUE(validUtf8(masked));
  EXPECT_EQ(masked.find("外挂"), std::string::npos) << masked;
  EXPECT_EQ(masked.find("GM"), std::string::npos) << masked;
  EXPECT_EQ(masked.find("席进瓶"), std::string::npos) << masked;
  EXPECT_NE(masked.find("加我"), std::string::npos) << masked;
  EXPECT_EQ(services.notices.size(), 1u);
}

}  // namespace
}  // namespace cfg
