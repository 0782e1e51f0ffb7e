/*
 * Checks that text is cut into lines the same way by the list, the counter and the callback walk,
 * and that a list can either view its text or own copies of its entries. A helper turns a list
 * into a vector of views so that whole results can be compared. The last test applies the same
 * splitting to the embedded lists and compares their stored prefilters with ones built on the spot
 * from the same lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/shared/EmbeddedLists.hpp"
#include "cfgtables/shared/WordList.hpp"

namespace cfg {
namespace {

// The result holds views, so the characters behind the lines have to outlive it.
std::vector<std::string_view> collect(const TextLines& lines) {
  return {lines.begin(), lines.end()};
}

TEST(TextLines, GiveEveryLineAsItStands) {
  // A line feed ends a line and does not open another: "a\n" is one line, "\n" is one empty line
  // and "" is none. Spaces and "\r" stay part of the line.
  struct Case {
    std::string_view text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {" 浩然 \r\n轩\n", {" 浩然 \r", "轩"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLines lines = linesOf(c.text);
    EXPECT_EQ(collect(lines), c.lines);
    EXPECT_EQ(lines.size(), lineCount(c.text));
    std::vector<std::string_view> walked;
    forEachLine(c.text, [&](std::string_view line) { walked.push_back(line); });
    EXPECT_EQ(walked, c.lines);
  }
}

// A list made of entries keeps each whole, a "\n" in it too, and outlives what it was made of.
TEST(TextLines, AListOfEntriesOwnsItsCopies) {
  TextLines lines;
  {
    const std::vector<std::string> entries = {"甲", "", "a\nb", "乙"};
    lines = linesFrom(entries);
  }
  // The source vector is gone by now, so these reads work just because the list holds its own
  // characters.
  EXPECT_EQ(collect(lines), (std::vector<std::string_view>{"甲", "", "a\nb", "乙"}));
  EXPECT_EQ(collect(lines.first(2)), (std::vector<std::string_view>{"甲", ""}));
  EXPECT_TRUE(lines.first(0).empty());
  EXPECT_EQ(lines.front(), "甲");
  EXPECT_EQ(lines.back(), "乙");
}

TEST(TextLines, ABuildTakesTheLinesBeforeTheFailure) {
  TextLines into;
  linesOf("a\nb\nc\n").takeInto(into);
  EXPECT_EQ(collect(into), (std::vector<std::string_view>{"a", "b", "c"}));
  // The target still holds three lines from the call before. Ending with "a" and "b" shows that
  // taking replaces the old content, and that the failing third line is not added.
  EXPECT_THROW(throwingAt(linesOf("a\nb\nc\n"), 3).takeInto(into), std::runtime_error);
  EXPECT_EQ(collect(into), (std::vector<std::string_view>{"a", "b"}));
  EXPECT_EQ(into.failsAt(), 0u) << "what was taken does not fail again";
}

// The lists that the build embeds: their lines are those of their texts, and the prefilter it
// writes for a word list is the one the list would build on first use.
TEST(EmbeddedLists, LinesAndPrefiltersAreThoseOfTheirTexts) {
  struct List {
    const char* name;
    std::string_view (*text)();
    TextLines (*lines)();
    // Stays null for lists without a prefilter, which end their checks after the line comparison.
    const WordListIndex::Image& (*prefilter)() = nullptr;
  } const lists[] = {
      {"FilterFontConf", embedded::FilterFontConf, embedded::FilterFontConfLines,
       embedded::FilterFontConfPrefilter},
      {"NameFiltersConf", embedded::NameFiltersConf, embedded::NameFiltersConfLines,
       embedded::NameFiltersConfPrefilter},
      {"TongYinZiPinYinConf", embedded::TongYinZiPinYinConf, embedded::TongYinZiPinYinConfLines},
      {"BoyNameConf", embedded::BoyNameConf, embedded::BoyNameConfLines},
      {"GirlNameConf", embedded::GirlNameConf, embedded::GirlNameConfLines},
      {"FirstNameConf", embedded::FirstNameConf, embedded::FirstNameConfLines},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.name);
    const TextLines lines = list.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(collect(lines), collect(linesOf(list.text())));
    // Compares pointers, so a list that copied its text would fail even with equal lines.
    EXPECT_EQ(lines.front().data(), list.text().data()) << "read where it lies";
    if (!list.prefilter) continue;
    const WordListIndex built = WordList::buildPrefilter(lines);
    const WordListIndex::Image& a = list.prefilter();
    // Refers to the image of the index above, which must stay alive through the comparisons.
    const WordListIndex::Image& b = built.image();
    EXPECT_EQ(a.entryCount, b.entryCount);
    EXPECT_TRUE(std::ranges::equal(a.always, b.always));
    EXPECT_TRUE(std::ranges::equal(a.filter, b.filter));
    EXPECT_TRUE(std::ranges::equal(a.bucketStart, b.bucketStart));
    EXPECT_TRUE(std::ranges::equal(a.stretches, b.stretches));
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.literals, b.literals);
    EXPECT_EQ(a.bucketShift, b.bucketShift);
    EXPECT_EQ(a.filterShift, b.filterShift);
    EXPECT_EQ(a.longest, b.longest);
    EXPECT_EQ(a.lengthsFrom, b.lengthsFrom);
  }
}

}  // namespace
}  // namespace cfg
