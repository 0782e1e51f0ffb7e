/*
 * Answers a text key with a JSON document decoded from the row stored under it. build files the
 * rows by key; the text overload of getDataByKey then finds the row and decodes it, while the
 * number and no-argument overloads go straight to the missing-key notice.
 */
#include "cfgtables/config/JsonDataConf.hpp"

#include <string>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/core/DecimalText.hpp"

namespace cfg {

JsonDataConfTable JsonDataConf;

namespace {

using Row = JsonDataConfTable::Row;

constexpr std::string_view kMissingKey = "JsonData缺少配置 key = ";

// "gongFangYwtsItems" is stored as delivered: its groups stand in braces without keys, which is
// not valid JSON, so getDataByKey gives nothing for it. Each group: item id, 1, then three
// small codes (the last is 1 in the first eight groups, 0 in the rest).
constexpr Row kRows[] = {
    {.key = "jrqdXsdh1001",
     .jsonData = R"( {"name":"庆典兑换","shopType":1001,"coinId":32982} )",
     .desc = ""},
    {.key = "suHunCgxlSdxh", .jsonData = R"( {"0":2,"1":1,"2":2,"3":3,"4":4,"5":5} )", .desc = ""},
    {.key = "jrqdXsdh2015",
     .jsonData = R"( {"name":"庆典兑换","shopType":2015,"coinId":32982} )",
     .desc = ""},
    {.key = "gongFangYwtsItems",
     .jsonData = " {[33030,1,8,3,1],[33031,1,8,3,1],[619,1,3,3,1],[18002,1,3,2,1],"
                 "[18003,1,3,2,1],[10042,1,2,2,1],[4002,1,2,2,1],[4003,1,2,1,1],"
                 "[33032,1,3,3,0],[620,1,3,3,0],[621,1,3,2,0],[18004,1,2,2,0],"
                 "[18005,1,2,2,0],[10043,1,2,2,0],[10044,1,2,1,0],[4004,1,2,1,0],"
                 "[4005,1,2,1,0],[4006,1,1,1,0],[4007,1,1,1,0],[10045,1,1,1,0],"
                 "[10046,1,1,1,0],[18006,1,1,1,0],[18007,1,1,1,0],[622,1,1,1,0],"
                 "[623,1,1,1,0],[4008,1,1,1,0],[4009,1,1,1,0],[4010,1,1,1,0]} ",
     .desc = ""},
    {.key = "zhaoHuanShouJingJi", .jsonData = R"( {"bout":15} )", .desc = ""},
};

}  // namespace

RowSource<Row> JsonDataConfTable::moduleRows() { return rowsInPlace(kRows); }

void JsonDataConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::key); }

// An empty result has two causes, no row or a row whose text does not decode, and the return value
// does not tell them apart.
std::optional<JsonValue> JsonDataConfTable::getDataByKey(TextArg key) const {
  const Row* row = rowByText(key);
  if (!row) {
    // std::string has no operator+ for a string_view before C++26, so the prefix is copied into a
    // string first.
    client().showNoticeMsg(std::string(kMissingKey) + std::string(key));
    return std::nullopt;
  }
  auto document = decodeJson(row->jsonData);
  // The row exists here, so the fault lies in the stored text and goes to the debug log instead of
  // the notice.
  if (!document) client().debugLog("JsonData配置不是有效的JSON key = " + std::string(key));
  return document;
}

std::optional<JsonValue> JsonDataConfTable::getDataByKey(NumberArg key) const {
  // No row lookup runs on this path, so the built check is called explicitly.
  requireBuilt();
  client().showNoticeMsg(std::string(kMissingKey) + decimalText(key));
  return std::nullopt;
}

std::optional<JsonValue> JsonDataConfTable::getDataByKey() const {
  requireBuilt();
  client().showNoticeMsg(std::string(kMissingKey));
  return std::nullopt;
}

}  // namespace cfg
