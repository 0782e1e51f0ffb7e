/*
 * Decodes JSON text into nested JsonValue variants and checks both the shape of the result and the
 * refusals. A success is walked from the root by std::get and find, with ASSERT before each step
 * that would otherwise index or dereference something absent. A refusal is an empty optional, with
 * no partial document.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "cfgtables/platform/JsonValue.hpp"

namespace cfg {
namespace {

TEST(JsonValue, DecodesEveryKindAndRejectsBrokenText) {
  const auto doc = decodeJson(R"( {"a":[true,null,-1.5,"x"],"b":{}} )");
  ASSERT_TRUE(doc);
  const auto& a = std::get<JsonValue::Array>(doc->find("a")->value);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(std::get<bool>(a[0].value), true);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(a[1].value));
  EXPECT_EQ(std::get<double>(a[2].value), -1.5);
  EXPECT_EQ(std::get<std::string>(a[3].value), "x");
  EXPECT_TRUE(std::get<JsonValue::Object>(doc->find("b")->value).empty());
  EXPECT_EQ(doc->find("c"), nullptr);
  EXPECT_EQ(a[0].find("a"), nullptr);
  // In order: no value at all, an unclosed object, a member without a key, a trailing comma, and
  // text left over after a complete value.
  for (const char* broken : {"", "{", "{[1]}", "[1,]", "{\"a\":1} x"})
    EXPECT_EQ(decodeJson(broken), std::nullopt) << broken;
}

// Nesting is decoded to the limit, and refused past it however deep (a text of 100,000 nested
// arrays once overflowed the stack).
TEST(JsonValue, NestingIsDecodedToTheLimitAndRefusedPastIt) {
  const auto nested = [](std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  const auto inside = decodeJson(nested(kMaxJsonDepth, '[', ']'));
  ASSERT_TRUE(inside);
  const JsonValue* at = &*inside;
  // Starts at 1 because `at` is already the outermost array; kMaxJsonDepth - 1 descents end at the
  // innermost one, which must be empty.
  for (int depth = 1; depth < kMaxJsonDepth; ++depth) {
    const auto& array = std::get<JsonValue::Array>(at->value);
    ASSERT_EQ(array.size(), 1u) << depth;
    at = &array[0];
  }
  EXPECT_TRUE(std::get<JsonValue::Array>(at->value).empty());
  for (const std::size_t depth : {std::size_t(kMaxJsonDepth) + 1, std::size_t{100000}}) {
    EXPECT_EQ(decodeJson(nested(depth, '[', ']')), std::nullopt) << depth;
  }
  std::string objects;
  // The `<=` opens kMaxJsonDepth + 1 objects, matching the closing braces below, so objects count
  // towards the limit as arrays do.
  for (int i = 0; i <= kMaxJsonDepth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kMaxJsonDepth + 1, '}');
  EXPECT_EQ(decodeJson(objects), std::nullopt);
}

}  // namespace
}  // namespace cfg
