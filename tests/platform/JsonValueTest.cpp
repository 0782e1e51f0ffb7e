#include <gtest/gtest.h>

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
  for (const char* broken : {"", "{", "{[1]}", "[1,]", "{\"a\":1} x"})
    EXPECT_EQ(decodeJson(broken), std::nullopt) << broken;
}

}  // namespace
}  // namespace cfg
