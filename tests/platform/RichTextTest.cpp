/*
 * Feeds marked-up strings to tokenizeRichText and parseRichText and compares what comes back with
 * hand-written expectations. The first test flattens tokens into Tok so that whole lists compare
 * and print in one step. The second pins the fault, its byte offset and how much was kept before
 * it, and requires both functions to report the same error. The last follows the style in effect
 * from run to run, where tags show only through the style of the runs after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgtables/platform/RichText.hpp"

namespace cfg {
namespace {

using K = RichTokenKind;

// A token as the cases write it: kind, value (or source where the value is empty), number.
struct Tok {
  K kind;
  // A view, so the characters it refers to must outlive the Tok; the expected ones are string
  // literals.
  std::string_view text;
  // Cases leave this out for tokens without a number, and since equality compares it too, such
  // tokens must report 0.
  std::uint32_t number = 0;
  friend bool operator==(const Tok&, const Tok&) = default;
};

// A token such as "<br>" has no value and is shown by its source, while "<26|05>" shows its value
// "05" and carries 26 as the number. The fallback lets a case tell which markup produced a
// valueless token.
std::vector<Tok> tokensOf(const RichTokens& got) {
  std::vector<Tok> out;
  for (const RichToken& t : got.tokens) {
    out.push_back({t.kind, t.value.empty() ? t.source : t.value, t.number});
  }
  return out;
}

// Used in failure messages only. The kind is printed as the integer of its enumerator, so read it
// against the order of RichTokenKind.
std::string show(const std::vector<Tok>& tokens) {
  std::string s;
  for (const Tok& t : tokens) {
    s += "[" + std::to_string(static_cast<int>(t.kind)) + " " + std::string(t.text) + " " +
         std::to_string(t.number) + "]";
  }
  return s;
}

// A number in the expectations is the parsed form of the digits in the markup: "#110" gives 110,
// and the eight hex digits of a colour fill all 32 bits. An escaped "\n" and a "<br>" give
// different kinds here, although both become a lineBreak run in the last test.
TEST(RichText, TokensOfEveryKind) {
  struct Case {
    std::string_view text;
    std::vector<Tok> want;
  } cases[] = {
      {"", {}},
      {"竞技场规则：每天5次~", {{K::text, "竞技场规则：每天5次~"}}},
      {"<26|00>试用下<26|05>鲁智深<26|00>吧~",
       {{K::styleTag, "00", 26},
        {K::text, "试用下"},
        {K::styleTag, "05", 26},
        {K::text, "鲁智深"},
        {K::styleTag, "00", 26},
        {K::text, "吧~"}}},
      {"<20|00>1.规则<br><20|00>2.奖励",
       {{K::styleTag, "00", 20},
        {K::text, "1.规则"},
        {K::lineBreak, "<br>"},
        {K::styleTag, "00", 20},
        {K::text, "2.奖励"}}},
      {"<color=0XFFF6C8FF><size=20>1、第一条\n2、第二条",
       {{K::colour, "<color=0XFFF6C8FF>", 0xFFF6C8FF},
        {K::size, "<size=20>", 20},
        {K::text, "1、第一条"},
        {K::newline, "\n"},
        {K::text, "2、第二条"}}},
      {"#green#p1</color>捐赠了#coral#p2</color><img=\"newui/base/coinmin.png\">",
       {{K::colourWord, "green"},
        {K::argSlot, "#p1", 1},
        {K::colourEnd, "</color>"},
        {K::text, "捐赠了"},
        {K::colourWord, "coral"},
        {K::argSlot, "#p2", 2},
        {K::colourEnd, "</color>"},
        {K::image, "newui/base/coinmin.png"}}},
      {"看我满级#yellow缚身术#white，全部给我变乌龟吧！#110",
       {{K::text, "看我满级"},
        {K::colourWord, "yellow"},
        {K::text, "缚身术"},
        {K::colourWord, "white"},
        {K::text, "，全部给我变乌龟吧！"},
        {K::emoticon, "#110", 110}}},
      // Codes end at the first non-digit: a full-width bracket, a Chinese character, a letter.
      {"#126（", {{K::emoticon, "#126", 126}, {K::text, "（"}}},
      {"#160莫慌", {{K::emoticon, "#160", 160}, {K::text, "莫慌"}}},
      {"#1#175x", {{K::emoticon, "#1", 1}, {K::emoticon, "#175", 175}, {K::text, "x"}}},
      {"#p3", {{K::argSlot, "#p3", 3}}},
      // A slot takes one digit; a digit after it is text.
      {"#p12", {{K::argSlot, "#p1", 1}, {K::text, "2"}}},
      {"#green#p31</color>",
       {{K::colourWord, "green"},
        {K::argSlot, "#p3", 3},
        {K::text, "1"},
        {K::colourEnd, "</color>"}}},
      {"#blue描述", {{K::colourWord, "blue"}, {K::text, "描述"}}},
      {"#greenBOSS", {{K::colourWord, "green"}, {K::text, "BOSS"}}},
      {"我这里什么都有__过来看看吧__童叟无欺",
       {{K::text, "我这里什么都有"},
        {K::lineJoin, "__"},
        {K::text, "过来看看吧"},
        {K::lineJoin, "__"},
        {K::text, "童叟无欺"}}},
      {"a_b___c", {{K::text, "a_b"}, {K::lineJoin, "__"}, {K::text, "_c"}}},
      // Not markup: a times sign, a bare percent, brackets, a lone underscore.
      {"银两*10W，+5%【限时】_", {{K::text, "银两*10W，+5%【限时】_"}}},
  };
  for (const Case& c : cases) {
    const RichTokens got = tokenizeRichText(c.text);
    // The fault name is read only when an error is present, because the message is also built from
    // results that failed without one being known here.
    EXPECT_TRUE(got.ok()) << c.text << ": "
                          << (got.error ? richTextFaultName(got.error->fault) : "");
    EXPECT_EQ(tokensOf(got), c.want) << c.text << "\n got " << show(tokensOf(got));
  }
}

// Offsets count UTF-8 bytes, not characters: a Chinese character takes three. In
// "#green#p1</color></color>" the pieces are 6, 3 and 8 bytes long, so the second "</color>" is at
// 17, with three tokens before it.
TEST(RichText, MalformedFormsAreToldApart) {
  using F = RichTextFault;
  struct Case {
    std::string_view text;
    RichTextError want;
    // Tokens that precede the fault are kept. With unstyledStart the fault lies at offset 0 even
    // though the style tag that reveals it comes later, so no token remains.
    std::size_t tokensBefore;
  } cases[] = {
      {"abc<br", {F::unclosedTag, 3}, 1},
      {"<20|00", {F::unclosedTag, 0}, 0},
      {"<b>粗体</b>", {F::unknownTag, 0}, 0},
      {"#green甲</size>", {F::unknownTag, 9}, 2},
      {"<>", {F::unknownTag, 0}, 0},
      {"<20|0>甲", {F::badStyleTag, 0}, 0},
      {"<20|000>甲", {F::badStyleTag, 0}, 0},
      {"<|00>甲", {F::badStyleTag, 0}, 0},
      {"<20|0a>甲", {F::badStyleTag, 0}, 0},
      {"<20>甲", {F::badStyleTag, 0}, 0},
      {"<color=0xFFF6C8FF>甲", {F::badColour, 0}, 0},
      {"<color=0XFFF6C8F>甲", {F::badColour, 0}, 0},
      {"<color=0Xfff6c8ff>甲", {F::badColour, 0}, 0},
      {"<color=0XFFF6C8FF0>甲", {F::badColour, 0}, 0},
      {"<size=>甲", {F::badSize, 0}, 0},
      {"<size=2a>甲", {F::badSize, 0}, 0},
      {"<img=newui/base/goldmin.png>", {F::badImage, 0}, 0},
      {"<img=\"\">", {F::badImage, 0}, 0},
      {"<img=\"a\"b\">", {F::badImage, 0}, 0},
      {"甲</color>", {F::strayColourEnd, 3}, 1},
      {"#green#p1</color></color>", {F::strayColourEnd, 17}, 3},
      {"#p0", {F::badArgSlot, 0}, 0},
      {"#p4", {F::badArgSlot, 0}, 0},
      {"#green#p05</color>", {F::badArgSlot, 6}, 1},
      {"#0", {F::emoticonOutOfRange, 0}, 0},
      {"好#176", {F::emoticonOutOfRange, 3}, 1},
      {"#99999999999999999999", {F::emoticonOutOfRange, 0}, 0},
      {"#", {F::unknownHashCode, 0}, 0},
      {"#red字", {F::unknownHashCode, 0}, 0},
      {"#num#倍", {F::unknownHashCode, 0}, 0},
      {"#pink", {F::unknownHashCode, 0}, 0},
      {"<20|00>甲<br>", {F::lineBreakWithoutStyle, 10}, 2},
      {"<20|00>甲<br>乙", {F::lineBreakWithoutStyle, 10}, 2},
      {"第一行<br>第二行", {F::lineBreakWithoutStyle, 9}, 1},
      {"甲<20|00>乙", {F::unstyledStart, 0}, 0},
  };
  for (const Case& c : cases) {
    const RichTokens tokens = tokenizeRichText(c.text);
    // An ASSERT, because the next line dereferences the error.
    ASSERT_FALSE(tokens.ok()) << c.text;
    EXPECT_EQ(*tokens.error, c.want) << c.text << ": " << richTextFaultName(tokens.error->fault)
                                     << " at " << tokens.error->offset;
    EXPECT_EQ(tokens.tokens.size(), c.tokensBefore) << c.text;
    // The runs report the same fault.
    const RichRuns runs = parseRichText(c.text);
    // Fatal for the same reason as above: the error is dereferenced next.
    ASSERT_FALSE(runs.ok()) << c.text;
    EXPECT_EQ(*runs.error, c.want) << c.text;
  }
}

// Each block checks the number of runs with ASSERT before indexing them. A style, size or colour
// tag makes no run of its own, so the six tokens of the first text become three runs.
TEST(RichText, RunsCarryTheStyleInEffect) {
  {
    const RichRuns r = parseRichText("<26|00>试用下<26|05>鲁智深<26|00>吧~");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 3u);
    const std::string_view codes[] = {"00", "05", "00"};
    const std::string_view texts[] = {"试用下", "鲁智深", "吧~"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(r.runs[i].kind, RichRunKind::text);
      EXPECT_EQ(r.runs[i].text, texts[i]);
      EXPECT_EQ(r.runs[i].style.code, codes[i]);
      EXPECT_EQ(r.runs[i].style.size, 26u);
    }
  }
  {
    // The slot alone is green; the words after "</color>" have the ordinary colour.
    const RichRuns r = parseRichText("欢迎#green#p1</color>加入帮派");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].style.colour, std::nullopt);
    EXPECT_EQ(r.runs[1].kind, RichRunKind::argSlot);
    EXPECT_EQ(r.runs[1].number, 1u);
    // A colour given by name keeps its word and has 0 as its numeric part; one given as RGBA, such
    // as `cream` below, has an empty word and the number.
    EXPECT_EQ(r.runs[1].style.colour, (RichColour{"green", 0}));
    EXPECT_EQ(r.runs[2].text, "加入帮派");
    EXPECT_EQ(r.runs[2].style.colour, std::nullopt);
  }
  {
    // The digit after a slot is text, in the slot's colour.
    const RichRuns r = parseRichText("#green#p12</color>");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].kind, RichRunKind::argSlot);
    EXPECT_EQ(r.runs[0].number, 1u);
    EXPECT_EQ(r.runs[1].kind, RichRunKind::text);
    EXPECT_EQ(r.runs[1].text, "2");
    EXPECT_EQ(r.runs[1].style.colour, (RichColour{"green", 0}));
  }
  {
    // A colour word runs to the next one, which takes its place.
    const RichRuns r = parseRichText("看我满级#yellow缚身术#white，全部给我变乌龟吧！#110");
    // Fatal, so that a failed parse is reported here and the colours below are not read from runs
    // that do not exist.
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[0].style.colour, std::nullopt);
    EXPECT_EQ(r.runs[1].text, "缚身术");
    EXPECT_EQ(r.runs[1].style.colour->word, "yellow");
    EXPECT_EQ(r.runs[2].style.colour->word, "white");
    EXPECT_EQ(r.runs[3].kind, RichRunKind::emoticon);
    EXPECT_EQ(r.runs[3].number, 110u);
    EXPECT_EQ(r.runs[3].style.colour->word, "white");
  }
  {
    // An RGBA colour and a size never closed hold to the end, across newlines; a colour word
    // inside the colour nests, and its "</color>" returns to the colour around it.
    const RichRuns r =
        parseRichText("<color=0XFFF6C8FF><size=20>1、甲\n2、#green乙</color>丙<img=\"a/b.png\">");
    ASSERT_TRUE(r.ok());
    // The six runs are "1、甲", the newline, "2、", "乙", "丙" and the image. The third and fourth are
    // split by the colour word alone, as a run has a single style.
    ASSERT_EQ(r.runs.size(), 6u);
    const RichColour cream{"", 0xFFF6C8FF};
    EXPECT_EQ(r.runs[0].style, (RichStyle{20, "", cream}));
    // The newline character is a lineBreak run, the same kind that "<br>" gives below, so code
    // reading runs need not tell the two apart.
    EXPECT_EQ(r.runs[1].kind, RichRunKind::lineBreak);
    EXPECT_EQ(r.runs[2].style, (RichStyle{20, "", cream}));
    EXPECT_EQ(r.runs[3].style.colour, (RichColour{"green", 0}));
    EXPECT_EQ(r.runs[4].text, "丙");
    // The inner "</color>" removes green only; dropping back to no colour instead of to `cream`
    // would fail here.
    EXPECT_EQ(r.runs[4].style.colour, cream);
    EXPECT_EQ(r.runs[5].kind, RichRunKind::image);
    EXPECT_EQ(r.runs[5].text, "a/b.png");
  }
  {
    // A style tag ends at "<br>"; the next line's tag sets its own.
    const RichRuns r = parseRichText("<26|05>甲<br><20|00>乙");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].style.code, "05");
    EXPECT_EQ(r.runs[1].kind, RichRunKind::lineBreak);
    // The break itself already has the default style: the tag before it has ended and the one
    // after it has not begun.
    EXPECT_EQ(r.runs[1].style, RichStyle{});
    EXPECT_EQ(r.runs[2].style, (RichStyle{20, "00", std::nullopt}));
  }
  {
    const RichRuns r = parseRichText("甲__乙");
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.runs.size(), 3u);
    // The join mark stays a run between its neighbours; it is neither dropped nor merged into the
    // text around it.
    EXPECT_EQ(r.runs[1].kind, RichRunKind::lineJoin);
  }
  {
    // Runs stop before the fault.
    const RichRuns r = parseRichText("甲#green乙#red丙");
    ASSERT_FALSE(r.ok());
    // The text before "#red" is complete when the unknown code is met, so both "甲" and the green
    // "乙" are kept, and "丙" after the fault is not.
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[1].text, "乙");
  }
}

}  // namespace
}  // namespace cfg
