#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/config/TitleConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(titleConf.getInfo(a));
CFG_NUMBER_KEY(titleConf.getInfoByName(a, "帮主"));
CFG_TEXT_KEY(titleConf.getInfoByName(1, a));
CFG_OPTIONAL_NUMBER_KEY(titleConf.getInfoByName(1, "帮主", a));

class Titles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { titleConf.build(); }
};

TEST_F(Titles, ByIndex) {
  const auto* hide = titleConf.getInfo(1);
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->mtype, 0);
  EXPECT_EQ(hide->name, "隐藏称谓");
  EXPECT_EQ(hide->get, "");
  EXPECT_EQ(titleConf.getInfo(1.0), hide);
  EXPECT_EQ(titleConf.getInfo(0), nullptr);
  EXPECT_EQ(titleConf.getInfo(317), nullptr);
  EXPECT_EQ(titleConf.getInfo(1.5), nullptr);
  ASSERT_EQ(titleConf.data().size(), 13u);
  const int types[] = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
  for (const auto& [index, row] : titleConf.data()) {
    EXPECT_EQ(row->index, index);
    EXPECT_EQ(row->mtype, types[index - 1]) << index;
    EXPECT_EQ(row->effectid, 0) << index;
    EXPECT_EQ(row->addtext, 0) << index;
    EXPECT_EQ(row->tid, 0) << index;
    EXPECT_FALSE(row->desc.empty()) << index;
    EXPECT_EQ(row->get.empty(), index == 1) << index;
    if (index >= 9 && index <= 12) {
      EXPECT_EQ(row->get, "使用礼包获得") << index;
    }
  }
  EXPECT_NE(titleConf.getInfo(8)->get.find("205500"), std::string_view::npos);
}

TEST_F(Titles, ByShownName) {
  const std::optional<NumberArg> none;
  struct Case {
    double mtype;
    std::optional<std::string> name;
    std::optional<NumberArg> tid;
    int want;  // index; 0: no row
  } cases[] = {
      {1, "青龙帮副帮主", none, 3},
      {1, "副帮主", 0, 3},
      {1, "青龙帮帮主", none, 2},
      {1, "帮主", none, 2},
      {1, "青龙帮成员", 0, 4},
      {1, "青龙帮帮主", 5, 0},  // no guild post of sub-kind 5
      {1, "副帮主的朋友", none, 0},
      {1, "帮主 ", none, 0},
      {1, "主", none, 0},  // a row name longer than the text never passes
      {1.5, "帮主", none, 0},
      {3, "呼风唤雨", none, 12},
      {3, "呼风唤雨", 7, 12},  // type 3 compares no sub-kind
      {3, "大侠呼风唤雨", none, 0},
      {2, "为人师表", none, 6},
      {2, "桃李天下", 0.0, 8},
      {2, "呼风唤雨", none, 0},
      {0, "隐藏称谓", none, 1},
      {0, "", none, 0},
      {1, "", none, 0},
      {3, "", none, 0},
      {1, std::nullopt, none, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::optional<TextArg> name =
        c.name ? std::optional<TextArg>(*c.name) : std::optional<TextArg>();
    const auto* row = titleConf.getInfoByName(c.mtype, name, c.tid);
    EXPECT_EQ(row ? row->index : 0, c.want) << "case " << i;
    if (row) {
      EXPECT_EQ(row, titleConf.getInfo(c.want)) << "case " << i;
    }
  }
  EXPECT_EQ(titleConf.getInfoByName(1, "帮主"), titleConf.getInfo(2));
}

TEST(TitlesFixture, SubKindsEmptyNamesAndPlainComparison) {
  const std::vector<TitleRow> rows = {
      {.index = 1, .mtype = 4, .tid = 2, .name = "长老"},
      {.index = 2, .mtype = 4, .tid = 0, .name = "长老"},
      {.index = 3, .mtype = 5, .name = ""},
      {.index = 4, .mtype = 6, .name = "a.c"},
      {.index = 5, .mtype = 3, .tid = 9, .name = "%a"},
  };
  TitleConfTable table;
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getInfoByName(4, "某帮长老", 2)->index, 1);
  EXPECT_EQ(table.getInfoByName(4, "某帮长老")->index, 2);
  EXPECT_EQ(table.getInfoByName(4, "某帮长老", 1), nullptr);
  // A row with an empty name passes for every text of its type and sub-kind.
  EXPECT_EQ(table.getInfoByName(5, "任意文字")->index, 3);
  EXPECT_EQ(table.getInfoByName(5, "")->index, 3);
  EXPECT_EQ(table.getInfoByName(5), nullptr);  // but no text at all passes none
  // Names are compared as text, never as patterns.
  EXPECT_EQ(table.getInfoByName(6, "xabc"), nullptr);
  EXPECT_EQ(table.getInfoByName(6, "xa.c")->index, 4);
  EXPECT_EQ(table.getInfoByName(3, "%a")->index, 5);
  EXPECT_EQ(table.getInfoByName(3, "ba"), nullptr);
}

}  // namespace
}  // namespace cfg
