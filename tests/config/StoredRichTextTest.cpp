// Every marked-up text that the tables store follows the markup grammar, with only the
// constructs that its table uses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/config/BabyEnergyConf.hpp"
#include "cfgtables/config/CampDescConf.hpp"
#include "cfgtables/config/ChallengeDescConf.hpp"
#include "cfgtables/config/FactionMsgConf.hpp"
#include "cfgtables/config/HDXYBossConf.hpp"
#include "cfgtables/config/HDemonDescConf.hpp"
#include "cfgtables/config/HeroBookKarmaConf.hpp"
#include "cfgtables/config/HuoLiPKDescConf.hpp"
#include "cfgtables/config/NpcSelfTalkConf.hpp"
#include "cfgtables/config/PetguideConf.hpp"
#include "cfgtables/config/SignRewardsConf.hpp"
#include "cfgtables/config/TestfightinfoConf.hpp"
#include "cfgtables/config/ZhenfaConf.hpp"
#include "cfgtables/platform/RichText.hpp"

namespace cfg {
namespace {

using K = RichTokenKind;

// One table's texts with the markup they may use. The texts are views, and each table object in
// storedTexts is gone by the end of its block, so the characters they point to must outlive that
// object.
struct StoredTexts {
  std::string table;
  std::vector<std::string_view> texts;
  std::set<K> kinds;                          // the token kinds its texts may hold
  std::set<std::string_view> styleTags = {};  // and the style tags
};

// Shared by the two rules tables, HDemonDescConf and HuoLiPKDescConf.
const std::set<std::string_view> kRulesTags = {"<20|00>"};

// Each block builds one table locally, appends a record with the allowed kinds, and fills in the
// texts. A new table with marked-up text needs a block here, or the grammar test won't see it.
std::vector<StoredTexts> storedTexts() {
  std::vector<StoredTexts> all;
  {
    CampDescConfTable t;
    t.build();
    // The record goes in first with no texts, and the loop then fills it through all.back().
    // Nothing else may be appended to the list in between.
    all.push_back({"CampDescConf", {}, {K::colour, K::size, K::text, K::newline}});
    for (const auto& [key, row] : t.data()) all.back().texts.push_back(row->desc);
  }
  {
    ChallengeDescConfTable t;
    t.build();
    all.push_back({"ChallengeDescConf", {}, {K::text, K::newline}});
    for (const auto& [key, row] : t.data()) all.back().texts.push_back(row->desc);
  }
  {
    HDemonDescConfTable t;
    t.build();
    // The elements of this table's data are the texts themselves, so the range fills the record
    // directly without a loop.
    all.push_back({"HDemonDescConf",
                   {t.data().begin(), t.data().end()},
                   {K::styleTag, K::text, K::lineBreak},
                   kRulesTags});
  }
  {
    HuoLiPKDescConfTable t;
    t.build();
    all.push_back({"HuoLiPKDescConf",
                   {t.data().begin(), t.data().end()},
                   {K::styleTag, K::text, K::lineBreak},
                   kRulesTags});
  }
  {
    FactionMsgConfTable t;
    t.build();
    // The only record that allows argument slots, so the neighbour check for slots in the grammar
    // test acts on these messages alone.
    all.push_back(
        {"FactionMsgConf", {}, {K::colourWord, K::argSlot, K::colourEnd, K::text, K::image}});
    for (const auto& [id, row] : t.data()) all.back().texts.push_back(row->msg);
  }
  {
    NpcSelfTalkConfTable t;
    t.build();
    all.push_back({"NpcSelfTalkConf", {}, {K::text, K::lineJoin}});
    for (const auto& [id, text] : t.data()) all.back().texts.push_back(text);
  }
  {
    // Dialogue lines: a name set apart in "<26|05>", the line's own style "<26|00>" around it.
    PetguideConfTable t;
    t.build();
    all.push_back({"PetguideConf", {}, {K::styleTag, K::text}, {"<26|00>", "<26|05>"}});
    for (const auto& [id, row] : t.data()) all.back().texts.push_back(row->desc);
  }
  {
    // Multi-line bonus descriptions; "Formula1" and "Formula2" are the table's own placeholders.
    HeroBookKarmaConfTable t;
    t.build();
    all.push_back({"HeroBookKarmaConf", {}, {K::text, K::newline}});
    for (const auto& [id, row] : t.data()) all.back().texts.push_back(row->karmaDesc);
  }
  {
    BabyEnergyConfTable t;
    t.build();
    all.push_back({"BabyEnergyConf", {}, {K::text, K::newline}});
    for (const auto& [id, row] : t.data()) all.back().texts.push_back(row->desc);
  }
  {
    HDXYBossConfTable t;
    t.build();
    all.push_back({"HDXYBossConf", {}, {K::colourWord, K::text}});
    for (const auto& [id, row] : t.data()) all.back().texts.push_back(row->monDesc);
  }
  {
    // The scripted fight's dialogue lines (style tags) and the lines said during the fight
    // (colour words, emoticons).
    TestfightinfoConfTable t;
    t.build();
    all.push_back({"testFightInfoConf talkinfo",
                   {},
                   {K::styleTag, K::text, K::colourWord, K::emoticon},
                   {"<26|00>", "<26|05>"}});
    // Kept in a local until the loop ends, because all.back() must go on meaning the talkinfo
    // record while both are filled.
    StoredTexts speech{"testFightInfoConf talk", {}, {K::colourWord, K::text, K::emoticon}};
    for (const auto& [index, row] : t.data()) {
      // Rows without dialogue are skipped, since the grammar test demands at least one token from
      // every text.
      if (!row->talkinfo.empty()) all.back().texts.push_back(row->talkinfo);
      // Both members have the same nested shape, positions that hold records, so one loop reads
      // them. The talk of a record is optional.
      for (const auto* records : {&row->fightinfo, &row->statuinfo}) {
        for (const auto& position : *records) {
          for (const auto& record : position) {
            if (record.talk) speech.texts.push_back(*record.talk);
          }
        }
      }
    }
    all.push_back(std::move(speech));
  }
  {
    // The formation counter texts, as getKZInfo gives them for every pair of formations.
    ZhenfaConfTable t;
    t.build();
    // The 64 pairs can give the same text more than once. The set keeps one of each, so every
    // different text is checked once.
    std::set<std::string_view> texts;
    for (int a = 1; a <= 8; ++a) {
      for (int b = 1; b <= 8; ++b) texts.insert(t.getKZInfo(a, b));
    }
    all.push_back({"ZhenfaConf", {texts.begin(), texts.end()}, {K::colourWord, K::text}});
  }
  // The sign-in rules, whose two newlines make an empty line.
  all.push_back({"SignRewardsConf", {SignRewardsConfTable::des}, {K::text, K::newline}});
  return all;
}

TEST(StoredRichText, EveryStoredTextFollowsTheGrammar) {
  std::size_t texts = 0;
  for (const StoredTexts& table : storedTexts()) {
    // Without this, a table that yields no texts would pass unnoticed, because the loop below
    // would not run.
    ASSERT_FALSE(table.texts.empty()) << table.table;
    for (std::string_view text : table.texts) {
      ++texts;
      const RichTokens tokens = tokenizeRichText(text);
      // The error is read only when the check fails, as the message is evaluated only then. The
      // offset and the full text help to find the faulty spot in the table.
      ASSERT_TRUE(tokens.ok()) << table.table << ": " << richTextFaultName(tokens.error->fault)
                               << " at byte " << tokens.error->offset << " of " << text;
      ASSERT_FALSE(tokens.tokens.empty()) << table.table;
      for (std::size_t i = 0; i < tokens.tokens.size(); ++i) {
        const RichToken& token = tokens.tokens[i];
        EXPECT_TRUE(table.kinds.contains(token.kind))
            << table.table << ": " << token.source << " in " << text;
        // The kind alone is not enough for style tags: the exact tag must also be one that the
        // table lists.
        if (token.kind == K::styleTag) {
          EXPECT_TRUE(table.styleTags.contains(token.source)) << table.table << ": " << text;
        }
        // A slot stands between a colour word and "</color>".
        if (token.kind == K::argSlot) {
          // Guards both neighbour reads below. At i = 0 the unsigned i - 1 would wrap round, and
          // at the last token i + 1 would lie past the end.
          ASSERT_TRUE(i > 0 && i + 1 < tokens.tokens.size()) << text;
          EXPECT_EQ(tokens.tokens[i - 1].kind, K::colourWord) << text;
          EXPECT_EQ(tokens.tokens[i + 1].kind, K::colourEnd) << text;
        }
      }
      // Texts parse into runs without a fault too (no "</color>" without its colour).
      EXPECT_TRUE(parseRichText(text).ok()) << table.table << ": " << text;
    }
  }
  // A lower bound of 27, so tables may gain texts without a change here.
  EXPECT_GE(texts, 1u + 1u + 2u + 1u + 7u + 11u + 1u + 1u + 1u + 1u);
}

// Every run must carry the same size and colour, line breaks included, so no part of the rules
// falls back to another style.
TEST(StoredRichText, TheCampRulesKeepTheirColourAndSizeToTheEnd) {
  CampDescConfTable camp;
  camp.build();
  const RichRuns runs = parseRichText(*camp.getDescByKey("CampDesc"));
  ASSERT_TRUE(runs.ok());
  // Starts at 1 because breaks separate lines: four breaks make the five lines expected below.
  std::size_t lines = 1;
  for (const RichRun& run : runs.runs) {
    EXPECT_EQ(run.style.size, 20u);
    EXPECT_EQ(run.style.colour, (RichColour{"", 0xFFF6C8FF}));
    // Adds 1 for a line break and 0 for any other run.
    lines += run.kind == RichRunKind::lineBreak;
  }
  EXPECT_EQ(lines, 5u);
}

}  // namespace
}  // namespace cfg
