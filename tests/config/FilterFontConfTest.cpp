#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ClientServices.hpp"
#include "client/Func.hpp"
#include "client/PinYinConf.hpp"
#include "config/FilterFontConf.hpp"
#include "config/TongYinZiPinYinConf.hpp"
#include "core/GuardedBuild.hpp"
#include "core/RowSource.hpp"

namespace cfg {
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
  EXPECT_EQ(filter.getWordByIndex(1), &filter.data()[0]);
  EXPECT_EQ(*filter.getWordByIndex(20), "挂机");
  for (double bad : {0.0, 21.0, 1.5, -1.0}) EXPECT_EQ(filter.getWordByIndex(bad), nullptr) << bad;
}

TEST_F(Filter, CheckReportsTheFirstEntryFound) {
  struct Case {
    const char* text;
    std::size_t index;
  } cases[] = {
      {"这里有私-服", 1},
      {"私#服", 1},             // "#" stands for a hyphen in the check
      {"私_服", 0},
      {"卖-国", 2},             // "." meets the one-byte placeholder
      {"卖x国", 2},
      {"卖xx国", 0},
      {"法轮功", 3},
      {"法(轮)功", 0},          // a balanced group matches nothing itself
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
      {"gm", 0},                // case-sensitive
      {"六四事件真相）", 12},   // "(" never closed: found with its group closed at the end
      {"六四事件(真相）", 0},
      {"wwwxsf123ycom", 13},
      {"吸毒", 14},             // the first of two copies
      {"法轭", 16},             // "轭" shares the first two bytes of "轮"
      {"fuck你", 17},
      {"操你", 18},
      {"外挂机", 4},
      {"你好", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    const auto hit = filter.checkFilterByWord(c.text);
    EXPECT_EQ(hit.index, c.index) << c.text;
    if (c.index == 0) {
      EXPECT_EQ(hit.word, nullptr) << c.text;
    } else {
      EXPECT_EQ(hit.word, &filter.data()[c.index - 1]) << c.text;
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
      {"私#服", "私#服", false},             // in the mask the placeholder is "###"
      {"卖-国", "卖-国", false},             // one "." cannot stand for three bytes
      {"卖x国", "**", true},
      {"外挂代练", "***", true},             // the "**" of "外挂" completes "*代练"
      {"外挂机", "**机", true},              // what "外挂" masked, "挂机" cannot find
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
    EXPECT_EQ(services.notices, c.notice ? std::vector<std::string>{std::string(FilterFontConfTable::kNotice)}
                                         : std::vector<std::string>{})
        << c.text;
  }
  EXPECT_EQ(filter.replaceFilterByWord(8964), "**");
  EXPECT_EQ(FilterFontConfTable::kNotice, "你输入的内容有敏感字词，相关字词已自动屏蔽为*");
}

TEST_F(Filter, HomophonePassRunsWhileTheSwitchIsOn) {
  services.homophones = true;
  EXPECT_EQ(filter.replaceFilterByWord("席进瓶"), "***");
  EXPECT_TRUE(services.notices.empty());  // homophone hits alone show no notice
  EXPECT_EQ(filter.replaceFilterByWord("习-近平"), "****");  // the hyphen's placeholder is masked too
  EXPECT_EQ(filter.replaceFilterByWord("习-近-"), "习-近-");
  EXPECT_EQ(filter.replaceFilterByWord("外挂习近平"), "*****");
  EXPECT_EQ(services.notices.size(), 1u);
  EXPECT_EQ(services.switchAsked, 4);

  services.homophones = false;
  EXPECT_EQ(filter.replaceFilterByWord("席进瓶"), "席进瓶");
  EXPECT_EQ(services.switchAsked, 5);  // asked on every call
}

TEST(FilterTable, FailedBuildKeepsEntriesAndNoOperations) {
  Services services;
  ScopedClientServices scoped(services);
  FilterFontConfTable filter;
  EXPECT_FALSE(guardedBuild("FilterFontConf", [&] { filter.build(throwingAt(rowsFrom<std::string>(kList), 3)); }));
  EXPECT_EQ(filter.data(), (std::vector<std::string>{kList[0], kList[1]}));
  EXPECT_THROW(filter.getData(), TableUnavailable);
  EXPECT_THROW(filter.getWordByIndex(1), TableUnavailable);
  EXPECT_THROW(filter.checkFilterByWord("私-服"), TableUnavailable);
  EXPECT_THROW(filter.replaceFilterByWord("私-服"), TableUnavailable);
}

}  // namespace
}  // namespace cfg
