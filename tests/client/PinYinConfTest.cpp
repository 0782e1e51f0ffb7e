/*
 * Checks the two-way mapping between characters and their toneless syllables. Several characters
 * may share a syllable, so going to the syllable and back gives a representative, not necessarily
 * the starting character. A character without a reading gets a text beginning with "qq" that leads
 * back to itself. The tests cover chosen readings, every three-byte element, every syllable of the
 * table and malformed input.
 */
#include <gtest/gtest.h>

#include <string>

#include "cfgtables/client/PinYinConf.hpp"
#include "cfgtables/client/PinYinTable.hpp"

namespace cfg {
namespace {

// Spreads 16 bits over the three-byte UTF-8 pattern as 4, 6 and 6 bits: 0x4E2D becomes E4 B8 AD.
// Values below 0x800 and surrogates are encoded the same way, although they are not valid UTF-8.
std::string threeBytes(unsigned bits) {
  return {static_cast<char>(0xE0 | (bits >> 12)), static_cast<char>(0x80 | ((bits >> 6) & 0x3F)),
          static_cast<char>(0x80 | (bits & 0x3F))};
}

bool isSyllableText(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// The code point of a well-formed 3-byte character.
unsigned codePoint(const std::string& c) {
  // The masks drop the marker bits and also the sign bits that a negative char brings when it is
  // widened to int.
  return ((c[0] & 0x0F) << 12) | ((c[1] & 0x3F) << 6) | (c[2] & 0x3F);
}

TEST(PinYinConf, ReadingsAreTonelessWithVForUmlaut) {
  struct Case {
    const char* character;
    const char* syllable;
  } cases[] = {
      {"中", "zhong"}, {"國", "guo"}, {"绿", "lv"}, {"女", "nv"}, {"略", "lve"},
      {"嗯", "n"},     {"㐀", "qiu"}, {"的", "de"}, {"爱", "ai"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PinYinConf.getPinYinByWenZi(c.character), c.syllable) << c.character;
  EXPECT_EQ(PinYinConf.getWenZiByPinYin("zhong"), "中");
  EXPECT_EQ(PinYinConf.getWenZiByPinYin("lv"), "律");
  // Same-sounding characters share their representative.
  EXPECT_EQ(PinYinConf.getWenZiByPinYin(PinYinConf.getPinYinByWenZi("席")),
            PinYinConf.getWenZiByPinYin(PinYinConf.getPinYinByWenZi("习")));
}

TEST(PinYinConf, EveryThreeByteElementRoundTripsToThreeBytes) {
  // Runs through all 65536 bit patterns, invalid ones included, since the mapping must give each
  // of them a non-empty lowercase text.
  for (unsigned bits = 0; bits <= 0xFFFF; ++bits) {
    const std::string character = threeBytes(bits);
    const std::string syllable = PinYinConf.getPinYinByWenZi(character);
    ASSERT_TRUE(isSyllableText(syllable)) << bits;
    const std::string rep = PinYinConf.getWenZiByPinYin(syllable);
    ASSERT_EQ(rep.size(), 3u) << bits;
    if (syllable.starts_with("qq")) {
      // No reading: the character stands for itself.
      ASSERT_EQ(rep, character) << bits;
    } else {
      // A representative must be an ideograph from U+4E00 to U+9FFF and must read back as the same
      // syllable, otherwise a second conversion would change the result.
      ASSERT_GE(codePoint(rep), 0x4E00u) << bits;
      ASSERT_LE(codePoint(rep), 0x9FFFu) << bits;
      ASSERT_EQ(PinYinConf.getPinYinByWenZi(rep), syllable) << bits;
    }
  }
}

TEST(PinYinConf, EverySyllableHasItsRepresentative) {
  // Entry 0 is left out. No real syllable may contain "qq", or it could be confused with the text
  // of a character without a reading.
  for (std::size_t n = 1; n < pinyin_table::kSyllables.size(); ++n) {
    const std::string syllable(pinyin_table::kSyllables[n]);
    EXPECT_FALSE(syllable.find("qq") != std::string::npos) << syllable;
    const std::string rep = PinYinConf.getWenZiByPinYin(syllable);
    ASSERT_EQ(rep.size(), 3u) << syllable;
    EXPECT_EQ(PinYinConf.getPinYinByWenZi(rep), syllable);
  }
}

TEST(PinYinConf, CharactersWithoutReadingStayThemselves) {
  for (const char* c : {"　", "，", "の", "ㄅ", "Ｇ", "㈠"}) {
    const std::string syllable = PinYinConf.getPinYinByWenZi(c);
    EXPECT_TRUE(syllable.starts_with("qq")) << c;
    EXPECT_EQ(PinYinConf.getWenZiByPinYin(syllable), c);
  }
  EXPECT_EQ(PinYinConf.getPinYinByWenZi("　"), "qqdaaa");
}

// The input must be exactly one three-byte character: "é" has two bytes, "😀" four and "中国" six,
// while "\xE4\x41\x41" has the right length but no continuation bytes. In the other direction
// letter case counts, and "qq" must be followed by exactly four letters from the permitted range.
TEST(PinYinConf, WhatIsNoCharacterOrNoSyllableGivesNothing) {
  for (const char* c : {"", "a", "ab", "é", "中国", "\xE4\xB8", "\xE4\x41\x41", "😀"}) {
    EXPECT_EQ(PinYinConf.getPinYinByWenZi(c), "") << c;
  }
  for (const char* s : {"", "zz", "Zhong", "zhong1", "qq", "qqdaa", "qqdaaaa", "qqzaaa"}) {
    EXPECT_EQ(PinYinConf.getWenZiByPinYin(s), "") << s;
  }
}

}  // namespace
}  // namespace cfg
