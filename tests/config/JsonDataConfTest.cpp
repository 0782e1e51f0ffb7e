#include <gtest/gtest.h>

#include <string>

#include "client/FakeDeployment.hpp"
#include "config/ApkVersionConf.hpp"
#include "config/JsonDataConf.hpp"
#include "config/TipsMsgConf.hpp"

namespace cfg {
namespace {

class JsonDataConfTest : public ::testing::Test {
 protected:
  JsonDataConfTest() : scope_(capture_) { table_.build(); }

  testing::CapturingClient capture_;
  ScopedClientServices scope_;
  JsonDataConfTable table_;
};

double number(const JsonValue& doc, std::string_view key) {
  const JsonValue* member = doc.find(key);
  return member ? std::get<double>(member->value) : -1;
}

TEST_F(JsonDataConfTest, DecodesTheStoredDocuments) {
  for (const char* key : {"jrqdXsdh1001", "jrqdXsdh2015"}) {
    const auto doc = table_.getDataByKey(key);
    ASSERT_TRUE(doc) << key;
    EXPECT_EQ(std::get<std::string>(doc->find("name")->value), "庆典兑换");
    EXPECT_EQ(number(*doc, "shopType"), std::string(key) == "jrqdXsdh1001" ? 1001 : 2015);
    EXPECT_EQ(number(*doc, "coinId"), 32982);
  }
  const auto steps = table_.getDataByKey("suHunCgxlSdxh");
  ASSERT_TRUE(steps);
  const double values[] = {2, 1, 2, 3, 4, 5};
  EXPECT_EQ(std::get<JsonValue::Object>(steps->value).size(), 6u);
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(number(*steps, std::to_string(k)), values[k]);
  EXPECT_EQ(number(*table_.getDataByKey("zhaoHuanShouJingJi"), "bout"), 15);
  EXPECT_TRUE(capture_.notices.empty());
  EXPECT_TRUE(capture_.logs.empty());
}

TEST_F(JsonDataConfTest, EveryCallDecodesANewValue) {
  auto first = table_.getDataByKey("zhaoHuanShouJingJi");
  ASSERT_TRUE(first);
  first->find("bout")->value = 99.0;
  std::get<JsonValue::Object>(first->value).erase("bout");
  const auto second = table_.getDataByKey("zhaoHuanShouJingJi");
  ASSERT_TRUE(second);
  EXPECT_EQ(number(*second, "bout"), 15);
}

TEST_F(JsonDataConfTest, AMissingKeyShowsTheNoticeAndGivesNothing) {
  EXPECT_EQ(table_.getDataByKey("ZhaoHuanShouJingJi"), std::nullopt);
  EXPECT_EQ(table_.getDataByKey(1001), std::nullopt);
  EXPECT_EQ(table_.getDataByKey(2.5), std::nullopt);
  EXPECT_EQ(capture_.notices, (std::vector<std::string>{"JsonData缺少配置 key = ZhaoHuanShouJingJi",
                                                        "JsonData缺少配置 key = 1001",
                                                        "JsonData缺少配置 key = 2.5"}));
  EXPECT_TRUE(capture_.logs.empty());
}

TEST_F(JsonDataConfTest, TheDocumentThatIsNotJsonGivesNothingAndOneLogLine) {
  EXPECT_EQ(table_.getDataByKey("gongFangYwtsItems"), std::nullopt);
  ASSERT_EQ(capture_.logs.size(), 1u);
  EXPECT_NE(capture_.logs[0].find("gongFangYwtsItems"), std::string::npos);
  EXPECT_TRUE(capture_.notices.empty());
}

// The stored text keeps its delivered form: 28 groups of five integers in braces, no keys.
TEST_F(JsonDataConfTest, TheGroupsOfTheInvalidDocumentHaveTheirForm) {
  const std::string& text = table_.data().at("gongFangYwtsItems").jsonData;
  ASSERT_TRUE(text.starts_with(" {[") && text.ends_with("]} ")) << text;
  const auto groups = decodeJson("[" + text.substr(2, text.size() - 4) + "]");
  ASSERT_TRUE(groups);
  const auto& list = std::get<JsonValue::Array>(groups->value);
  ASSERT_EQ(list.size(), 28u);
  for (std::size_t g = 0; g < list.size(); ++g) {
    const auto& group = std::get<JsonValue::Array>(list[g].value);
    ASSERT_EQ(group.size(), 5u) << g;
    std::vector<double> n;
    for (const auto& v : group) n.push_back(std::get<double>(v.value));
    EXPECT_GT(n[0], 0) << g;
    EXPECT_EQ(n[1], 1) << g;
    EXPECT_TRUE(n[2] == 1 || n[2] == 2 || n[2] == 3 || n[2] == 8) << g;
    EXPECT_TRUE(n[3] >= 1 && n[3] <= 3) << g;
    EXPECT_EQ(n[4], g < 8 ? 1 : 0) << g;
  }
}

TEST(JsonDataConfUnbuilt, ThrowsTableUnavailable) {
  JsonDataConfTable table;
  EXPECT_THROW(table.getDataByKey("zhaoHuanShouJingJi"), TableUnavailable);
}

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

TEST(TipsMsgConf, GivesTheTextUnderItsNumber) {
  TipsMsgConfTable table;
  table.build();
  EXPECT_EQ(table.getMsgById(1), "信息");
  EXPECT_EQ(table.getMsgById(2.0), "测试");
  EXPECT_EQ(table.getMsgById(3), std::nullopt);
  EXPECT_EQ(table.getMsgById(1.5), std::nullopt);
}

TEST(ApkVersionConf, TheLatestIsTheLastRow) {
  ApkVersionConfTable table;
  table.build();
  const auto* latest = table.getLatestVersionInfo();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest, &table.data().back());
  EXPECT_EQ(latest->index, 1);
  EXPECT_EQ(latest->version, "0.90.34.5");
  EXPECT_EQ(latest->desc, "");

  const ApkVersionConfTable::Row two[] = {{1, "0.90.34.5", ""}, {2, "0.90.35.0", ""}};
  table.build(rowsFrom<ApkVersionConfTable::Row>(two));
  EXPECT_EQ(table.getLatestVersionInfo()->version, "0.90.35.0");
  table.build(rowsFrom<ApkVersionConfTable::Row>({}));
  EXPECT_EQ(table.getLatestVersionInfo(), nullptr);
}

}  // namespace
}  // namespace cfg
