/*
 * Checks a table of stored JSON texts that are decoded when a key is asked for. A good text gives
 * a fresh value, an unknown key gives nothing and shows a notice, and a text that can't be decoded
 * gives nothing and writes a log line. The fixture installs a capturing client before it builds
 * the table, so each test can tell these outcomes apart by what was captured. The last test uses
 * its own table to cover the unbuilt and failed states.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ApkVersionConf.hpp"
#include "cfgtables/config/JsonDataConf.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "support/FakeDeployment.hpp"

namespace cfg {
namespace {

class JsonDataConfTest : public ::testing::Test {
 protected:
  JsonDataConfTest() : scope_(capture_) { table_.build(); }

  // The order of these members matters: the scope refers to the client, so the client must be
  // constructed before it and destroyed after it.
  testing::CapturingClient capture_;
  ScopedClientServices scope_;
  JsonDataConfTable table_;
};

// Gives -1 for an absent member, a value none of the checks expects. A member that isn't a number
// makes std::get throw, which also fails the test.
double number(const JsonValue& doc, std::string_view key) {
  const JsonValue* member = doc.find(key);
  return member ? std::get<double>(member->value) : -1;
}

TEST_F(JsonDataConfTest, DecodesTheStoredDocuments) {
  EXPECT_EQ(table_.data().at("jrqdXsdh1001"), &JsonDataConfTable::moduleRows().rows()[0])
      << "the module's own row";
  for (const char* key : {"jrqdXsdh1001", "jrqdXsdh2015"}) {
    const auto doc = table_.getDataByKey(key);
    ASSERT_TRUE(doc) << key;
    EXPECT_EQ(std::get<std::string>(doc->find("name")->value), "庆典兑换");
    EXPECT_EQ(number(*doc, "shopType"), std::string(key) == "jrqdXsdh1001" ? 1001 : 2015);
    EXPECT_EQ(number(*doc, "coinId"), 32982);
  }
  const auto steps = table_.getDataByKey("suHunCgxlSdxh");
  ASSERT_TRUE(steps);
  // Indexed by key: "0" holds 2, while "1" to "5" hold their own number. The size check rules out
  // further keys.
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
  // Changes the first result and then removes the member altogether. The second call still reads
  // 15, so results share no state with each other or with the table.
  first->find("bout")->value = 99.0;
  std::get<JsonValue::Object>(first->value).erase("bout");
  const auto second = table_.getDataByKey("zhaoHuanShouJingJi");
  ASSERT_TRUE(second);
  EXPECT_EQ(number(*second, "bout"), 15);
}

TEST_F(JsonDataConfTest, AMissingKeyShowsTheNoticeAndGivesNothing) {
  // Differs from a stored key only in the case of its first letter, so keys are case-sensitive.
  EXPECT_EQ(table_.getDataByKey("ZhaoHuanShouJingJi"), std::nullopt);
  EXPECT_EQ(table_.getDataByKey(1001), std::nullopt);
  EXPECT_EQ(table_.getDataByKey(2.5), std::nullopt);
  EXPECT_EQ(table_.getDataByKey(), std::nullopt);
  EXPECT_EQ(capture_.notices,
            (std::vector<std::string>{"JsonData缺少配置 key = ZhaoHuanShouJingJi",
                                      "JsonData缺少配置 key = 1001", "JsonData缺少配置 key = 2.5",
                                      "JsonData缺少配置 key = "}));
  EXPECT_TRUE(capture_.logs.empty());
}

TEST_F(JsonDataConfTest, TheDocumentThatIsNotJsonGivesNothingAndOneLogLine) {
  // This key does exist, so the failure belongs to the text: it is logged and no notice is shown.
  EXPECT_EQ(table_.getDataByKey("gongFangYwtsItems"), std::nullopt);
  ASSERT_EQ(capture_.logs.size(), 1u);
  EXPECT_NE(capture_.logs[0].find("gongFangYwtsItems"), std::string::npos);
  EXPECT_TRUE(capture_.notices.empty());
}

// The stored text keeps its delivered form: 28 groups of five integers in braces, no keys.
TEST_F(JsonDataConfTest, TheGroupsOfTheInvalidDocumentHaveTheirForm) {
  const std::string_view text = table_.data().at("gongFangYwtsItems")->jsonData;
  ASSERT_TRUE(text.starts_with(" {[") && text.ends_with("]} ")) << text;
  // Dropping two characters at each end removes the space and the brace, and the added brackets
  // turn the groups into a valid array. For example " {[1],[2]} " has 11 characters, and the 7
  // kept from position 2 are "[1],[2]".
  const auto groups = decodeJson("[" + std::string(text.substr(2, text.size() - 4)) + "]");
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
    // The last number is 1 in the first eight groups and 0 in the other twenty.
    EXPECT_EQ(n[4], g < 8 ? 1 : 0) << g;
  }
}

TEST(JsonDataConfUnbuilt, UnbuiltOrFailedItThrowsTableUnavailable) {
  testing::CapturingClient capture;
  ScopedClientServices scope(capture);
  JsonDataConfTable table;
  EXPECT_THROW(table.getDataByKey("zhaoHuanShouJingJi"), TableUnavailable);
  table.build();
  EXPECT_FALSE(guardedBuild("JsonDataConf",
                            [&] { table.build(throwingAt(JsonDataConfTable::moduleRows(), 5)); }));
  EXPECT_THROW(table.getDataByKey("zhaoHuanShouJingJi"), TableUnavailable);
  EXPECT_THROW(table.getDataByKey(1), TableUnavailable);
  EXPECT_THROW(table.getDataByKey(), TableUnavailable);
  // An unavailable table must not be reported as a missing key, so none of the calls above may
  // show a notice.
  EXPECT_TRUE(capture.notices.empty());
}

}  // namespace
}  // namespace cfg
