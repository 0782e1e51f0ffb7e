#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cfgtables/client/Func.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

// A few characters with their syllables; every other 3-byte character stands for itself.
class FixturePinYin : public PinYinMap {
 public:
  std::string getPinYinByWenZi(std::string_view c) const override {
    const auto it = syllables_.find(std::string(c));
    return it != syllables_.end() ? it->second : std::string(c);
  }
  std::string getWenZiByPinYin(std::string_view s) const override {
    const auto it = reps_.find(std::string(s));
    return it != reps_.end() ? it->second : std::string(s);
  }

 private:
  std::map<std::string, std::string> syllables_{
      {"习", "xi"},  {"席", "xi"},   {"媳", "xi"},   {"近", "jin"}, {"进", "jin"},
      {"金", "jin"}, {"平", "ping"}, {"瓶", "ping"}, {"胡", "hu"},  {"涛", "tao"},
  };
  std::map<std::string, std::string> reps_{
      {"xi", "习"}, {"jin", "近"}, {"ping", "平"}, {"hu", "胡"}, {"tao", "涛"}};
};

const std::vector<std::string> kNames = {"xi#|#jin#|#ping", "hu#|#tao"};

class HomophonePass : public ::testing::Test {
 protected:
  HomophonePass() : table(pinyin) { table.build(rowsFrom<std::string>(kNames)); }
  FixturePinYin pinyin;
  TongYinZiPinYinConfTable table;
};

TEST_F(HomophonePass, PatternsAreBuiltOnFirstUseAndKept) {
  const std::string gap(TongYinZiPinYinConfTable::kGap);
  EXPECT_EQ(gap, "[[\x01-\xE3\xEA-\xFF]*]*");
  EXPECT_EQ(gap.size(), 12u);
  const auto& reps = table.getRepData();
  ASSERT_EQ(reps.size(), 2u);
  EXPECT_EQ(reps[0], "习" + gap + "近" + gap + "平");
  EXPECT_EQ(reps[1], "胡" + gap + "涛");
  EXPECT_EQ(&table.getRepData(), &reps);
  EXPECT_EQ(&table.getData(), &table.data());
}

TEST_F(HomophonePass, MasksHitsWithOneStarPerThreeBytes) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"习近平", "***"},
      {"席进瓶", "***"},              // same-sounding characters
      {"你好媳金平啊", "你好***啊"},  // everything around a hit stays byte for byte
      {"习a近b平", "****"},           // 11 bytes
      {"习###近平", "****"},          // a hyphen placeholder in the gap
      {"习　近，平", "*****"},        // ideographic space and full-width comma in the gaps
      {"习**近平", "****"},           // stars of earlier masking in a gap
      {"习近平**", "*****"},          // ... or elsewhere
      {"习的近平", "习的近平"},       // a common Chinese character ends a gap
      {"习jin平", "习jin平"},         // pinyin letters are not normalised
      {"**近平", "**近平"},           // a name partly masked already
      {"习近平习近平", "******"},     // touching hits stay two
      {"胡习近平涛", "*****"},        // a later hit across an earlier one counts once
      {"#||#习近平", "*****"},        // typed runs are starred when something was found
      {"#||#a", "#||#a"},             // ... and kept when nothing was
      {"#|习近平", "#|***"},          // a "#|" typed before a name keeps the name whole
      {"习近平#|", "***#|"},
      {"#|习近平#|#", "#|****"},
  };
  for (const auto& c : cases) EXPECT_EQ(table.replaceFilterByWord(c.text), c.want) << c.text;
}

TEST_F(HomophonePass, OutputStaysValidUtf8) {
  for (const char* text : {"#|习近平", "#|#习近平", "#|||习近平#", "a#|胡涛|#b"}) {
    const std::string out = table.replaceFilterByWord(text);
    for (std::string_view c : Func::getStrTable(out)) {
      EXPECT_TRUE(c.size() > 1 || static_cast<unsigned char>(c[0]) < 0x80) << text << " -> " << out;
    }
  }
}

TEST(HomophoneTable, FailedBuildKeepsNamesAndNoOperations) {
  TongYinZiPinYinConfTable table;
  EXPECT_FALSE(guardedBuild("TongYinZiPinYinConf",
                            [&] { table.build(throwingAt(rowsFrom<std::string>(kNames), 2)); }));
  EXPECT_EQ(table.data(), std::vector<std::string>{kNames[0]});
  EXPECT_THROW(table.getData(), TableUnavailable);
  EXPECT_THROW(table.replaceFilterByWord("习近平"), TableUnavailable);
}

// The shipped names: four of three syllables, one of five, each syllable one the map knows,
// and each name found in its representative characters, with gaps, and not without them.
TEST(HomophoneTable, ShippedNames) {
  TongYinZiPinYinConfTable table;
  table.build();
  const auto& names = table.getData();
  ASSERT_EQ(names.size(), 5u);
  std::vector<std::size_t> lengths;
  for (const auto& name : names) {
    const auto syllables = Func::string_split(name, "#|#");
    lengths.push_back(syllables.size());
    std::string plain, spaced;
    for (const auto& s : syllables) {
      const std::string rep = PinYinConf.getWenZiByPinYin(s);
      ASSERT_EQ(rep.size(), 3u) << name << ": " << s;
      EXPECT_EQ(PinYinConf.getPinYinByWenZi(rep), s);
      plain += rep;
      spaced += (spaced.empty() ? "" : " ") + rep;
    }
    EXPECT_EQ(table.replaceFilterByWord(plain), std::string(syllables.size(), '*')) << name;
    EXPECT_EQ(table.replaceFilterByWord("说" + spaced),
              "说" + std::string((spaced.size() + 2) / 3, '*'))
        << name;
  }
  std::sort(lengths.begin(), lengths.end());
  EXPECT_EQ(lengths, (std::vector<std::size_t>{3, 3, 3, 3, 5}));
  EXPECT_EQ(table.replaceFilterByWord("席进瓶"), "***");
}

}  // namespace
}  // namespace cfg
