// The filter's check and mask against the plain per-entry walk, on generated chat lines over the
// shipped word list: the results must be identical byte for byte, notices included. The name
// filter's check walks its own list the same way, and is held to its plain walk too.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "bench/FilterCorpus.hpp"
#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/NameFiltersConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {
namespace {

struct Recorder : ClientServices {
  bool homophones = true;
  int notices = 0;
  void showNoticeMsg(std::string_view) override { ++notices; }
  bool checkTongYinZiOpenFlag() override { return homophones; }
};

// Chat-like lines: words of the list (as written, with hyphens, cut short, or with a byte
// changed), ordinary Chinese and Latin text, the placeholder and mask characters, other scripts
// and broken UTF-8.
class LineGenerator {
 public:
  LineGenerator(std::uint32_t seed, const TextLines& list) : rng_(seed), list_(list) {}

  std::string line() {
    std::string out;
    const int pieces = 1 + static_cast<int>(rng_() % 10);
    for (int i = 0; i < pieces; ++i) out += piece();
    return out;
  }

 private:
  std::string piece() {
    static const std::vector<std::string> kFiller = {
        "今天", "一起", "打副本", "吧",  "，", "。", "！",  "？",     "好的", "晚上",
        "帮会", "门派", "hello",  "GM",  "qq", "QQ", "vip", "123",    "8",    "www",
        ".",    "com",  " ",      "　",  "~",  "-",  "--",  "#",      "##",   "###",
        "####", "*",    "**",     "***", "?",  "+",  "(",   ")",      "%",    "=",
        "\"",   "·",    "ˊ",      "Δ",   "あ", "ㄅ", "😀",   "ｗｗｗ", "\xE4", "\xE4\xB8",
        "\x80", "\xFF", "#|#",    "#|",  "席", "进", "瓶"};
    switch (rng_() % 7) {
      case 0:
      case 1: {  // a list word as written
        return std::string(list_[rng_() % list_.size()]);
      }
      case 3: {
        // A word from the head of the list right before the rest of an entry that begins with
        // "*": the word's "**" mask completes that later entry.
        static const std::vector<std::string> kAfterStar = {"六四事件", "法轮功", "六四", "法轮"};
        return std::string(list_[rng_() % std::min<std::size_t>(list_.size(), 300)]) +
               kAfterStar[rng_() % kAfterStar.size()];
      }
      case 2: {  // a list word with its characters spread or changed
        std::string w(list_[rng_() % list_.size()]);
        if (w.empty()) return w;
        const std::size_t at = rng_() % w.size();
        switch (rng_() % 4) {
          case 0:
            w.insert(at, kFiller[rng_() % kFiller.size()]);
            break;
          case 1:
            w.erase(at, 1);
            break;
          case 2:
            w[at] = static_cast<char>(w[at] ^ 1);
            break;
          default:
            w.insert(at, "-");
            break;
        }
        return w;
      }
      default:
        return kFiller[rng_() % kFiller.size()];
    }
  }

  std::mt19937 rng_;
  const TextLines& list_;
};

// Checks and masks `lines` lines of `seed` over `table` both ways (the homophone switch on for
// every other line); gives how many the reference found something in.
int compareOverLines(const FilterFontConfTable& table, std::uint32_t seed, int lines) {
  LineGenerator gen(seed, table.getData());
  Recorder rec;
  ScopedClientServices scope(rec);
  int hits = 0;
  for (int i = 0; i < lines; ++i) {
    const std::string line = gen.line();
    const auto fast = table.checkFilterByWord(line);
    const auto ref = table.checkFilterByWordReference(line);
    EXPECT_EQ(fast.word, ref.word) << "seed " << seed << " line " << i << ": " << line;
    EXPECT_EQ(fast.index, ref.index) << "seed " << seed << " line " << i << ": " << line;
    hits += ref.index != 0;
    rec.homophones = i % 2 == 0;
    rec.notices = 0;
    const std::string masked = table.replaceFilterByWord(line);
    const int fastNotices = rec.notices;
    rec.notices = 0;
    EXPECT_EQ(masked, table.replaceFilterByWordReference(line))
        << "seed " << seed << " line " << i << ": " << line;
    EXPECT_EQ(fastNotices, rec.notices) << "seed " << seed << " line " << i << ": " << line;
    if (::testing::Test::HasFailure()) break;
  }
  return hits;
}

TEST(FilterFontConfDifferential, FastCheckAndMaskEqualTheReferenceWalk) {
  TongYinZiPinYinConf.build();
  FilterFontConfTable table;
  table.build();
  const int hits = compareOverLines(table, 9, 1200);
  // Both found and clean lines are part of the corpus.
  EXPECT_GT(hits, 300);
  EXPECT_LT(hits, 1100);
}

// A deployment's list of 100,000 entries: the shipped list, then made-up plain entries of two to
// four characters drawn from its characters.
TEST(FilterFontConfDifferential, ALargeListEqualsTheReferenceWalk) {
  TongYinZiPinYinConf.build();
  FilterFontConf.build();
  FilterFontConfTable table;
  table.build(linesFrom(corpus::deploymentList(FilterFontConf.getData(), 100'000, 17)));
  ASSERT_EQ(table.getData().size(), 100'000u);
  const int hits = compareOverLines(table, 19, 200);
  EXPECT_GT(hits, 50);
  EXPECT_LT(hits, 190);
}

TEST(FilterFontConfDifferential, NameCheckEqualsTheReferenceWalk) {
  NameFiltersConfTable table;
  table.build();
  const std::uint32_t seed = 13;
  LineGenerator gen(seed, table.getData());
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string name = gen.line();
    const auto fast = table.checkFilterByWord(name);
    const auto ref = table.checkFilterByWordReference(name);
    ASSERT_EQ(fast.word, ref.word) << "seed " << seed << " name " << i << ": " << name;
    ASSERT_EQ(fast.index, ref.index) << "seed " << seed << " name " << i << ": " << name;
    hits += ref.index != 0;
  }
  EXPECT_GT(hits, 500);
  EXPECT_LT(hits, 2900);
}

// A small list whose entries reach each other: masks that complete later "*" entries, hyphen
// placeholders, anchors, quantifiers after multi-byte characters, a "%" entry, repeats, and an
// entry that a mask before it lets reach across the masked stretch from further away than any
// literal is long.
TEST(FilterFontConfDifferential, FixtureListOverASmallAlphabet) {
  const std::vector<std::string> list = {"ab",  "*cd", "**x", "c*d",  "私-服", "a.b", "%",
                                         "=",   "ab",  "^go", "end$", "法轮?", "x+y", "(ab)c",
                                         "q(r", "d.",  "*ab", "b-",   "外挂",  "挂*", "x[^a]*d"};
  FilterFontConfTable table;
  table.build(rowsFrom(std::span<const std::string>(list)));
  const std::string alphabet[] = {"a",  "b",  "c",  "d",  "x",  "y",  "q",   "r",
                                  "*",  "-",  "#",  "%",  "=",  "go", "end", "私",
                                  "服", "法", "轮", "轭", "外", "挂", "\xE4"};
  const std::uint32_t seed = 11;
  std::mt19937 rng(seed);
  Recorder rec;
  rec.homophones = false;
  ScopedClientServices scope(rec);
  int masked = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    const int n = 1 + static_cast<int>(rng() % 8);
    for (int k = 0; k < n; ++k) line += alphabet[rng() % std::size(alphabet)];
    const auto fast = table.checkFilterByWord(line);
    const auto ref = table.checkFilterByWordReference(line);
    ASSERT_EQ(fast.index, ref.index) << "seed " << seed << " line " << i << ": " << line;
    rec.notices = 0;
    const std::string got = table.replaceFilterByWord(line);
    const int fastNotices = rec.notices;
    rec.notices = 0;
    const std::string want = table.replaceFilterByWordReference(line);
    ASSERT_EQ(got, want) << "seed " << seed << " line " << i << ": " << line;
    ASSERT_EQ(fastNotices, rec.notices) << "seed " << seed << " line " << i << ": " << line;
    masked += want != line;
  }
  EXPECT_GT(masked, 5000);
}

}  // namespace
}  // namespace cfg
