#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/TextLines.hpp"

namespace cfg {
namespace {

template <class Line>
std::vector<Line> collect(const RowSource<Line>& source) {
  std::vector<Line> lines;
  source([&](Line line) { lines.push_back(std::move(line)); });
  return lines;
}

TEST(TextLines, GiveEveryLineAsItStandsAsCopiesOrAsViews) {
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
    const std::vector<std::string_view> views = collect(textLineViews(c.text));
    EXPECT_EQ(views, c.lines);
    for (const std::string_view line : views) {
      EXPECT_TRUE(line.data() >= c.text.data() && line.data() + line.size() <= c.text.end());
    }
    const std::vector<std::string> copies = collect(textLines(c.text));
    EXPECT_EQ(std::vector<std::string_view>(copies.begin(), copies.end()), c.lines);
  }
}

}  // namespace
}  // namespace cfg
