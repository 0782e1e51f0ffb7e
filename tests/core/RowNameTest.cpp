#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "cfgtables/core/RowName.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {
namespace {

// A name table as the build writes one.
struct Names {
  static std::string_view text() noexcept { return "青铜白银黄金"; }
};
using Name = RowName<Names>;

struct Row {
  int id = 0;
  Name name = {};
};

constexpr Row kLiteral{.id = 1, .name = "青铜"};
constexpr Row kWritten[] = {{.id = 1, .name = Name::written(6, 6)}, {.id = 2}};

static_assert(sizeof(Name) == sizeof(std::string_view), "a name is no larger than a text");
static_assert(kLiteral.name == "青铜", "a literal name reads at compile time");
static_assert(std::is_constructible_v<Name, Text> && std::is_assignable_v<Name&, Text>);
static_assert(!std::is_constructible_v<Name, std::string> &&
                  !std::is_constructible_v<Name, std::string_view> &&
                  !std::is_constructible_v<Name, const char*>,
              "a name that is not a literal is made by SuppliedRows::text");

// The written form reads its stretch of the name table and views no text; the view form gives
// back the Text it was made from, and takes another one in its place.
TEST(RowName, AWrittenNameReadsTheTableAndATextNameGivesItsTextBack) {
  EXPECT_EQ(kWritten[0].name, "白银");
  EXPECT_EQ(kWritten[0].name.view().data(), Names::text().data() + 6);
  EXPECT_EQ(kWritten[0].name.viewed(), std::nullopt);
  EXPECT_TRUE(kWritten[1].name.empty());
  EXPECT_EQ(kWritten[1].name.view(), "");

  const std::optional<Text> literal = kLiteral.name.viewed();
  ASSERT_TRUE(literal.has_value());
  EXPECT_EQ(literal->data(), kLiteral.name.view().data());
  EXPECT_EQ(*literal, "青铜");

  SuppliedRows<Row> first, second;
  Row row{.id = 3, .name = first.text("黄金")};
  const std::optional<Text> copied = row.name.viewed();
  ASSERT_TRUE(copied.has_value());
  EXPECT_EQ(copied->data(), row.name.view().data());
  row.name = second.text(*copied);  // the copy kept by `second` replaces the one of `first`
  EXPECT_EQ(row.name, "黄金");
  EXPECT_NE(row.name.view().data(), copied->data());
  EXPECT_EQ(row.name.viewed()->data(), row.name.view().data());
}

}  // namespace
}  // namespace cfg
