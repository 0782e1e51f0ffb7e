#pragma once
// The pinyin table, written by the build (scripts/gen-pinyin-table, as PinYinTable.cpp in the
// build tree).
// Read it through PinYinConf; this layout is the generator's and the reader's business only.
#include <array>
#include <span>
#include <string_view>

namespace cfg::pinyin_table {

// Code points `first` to `last`, each the number of its syllable as two characters of the
// alphabet A-Z a-z 0-9 + / (value 64 * first + second); 0 is no reading.
struct Block {
  char32_t first;
  char32_t last;
  std::string_view codes;
};

// Syllable 0 is no reading; syllable n (from 1, in alphabetical order) is kSyllables[n],
// represented by the character kRepresentatives[n].
extern const std::span<const std::string_view> kSyllables;
extern const std::span<const char32_t> kRepresentatives;
extern const std::span<const Block> kBlocks;

}  // namespace cfg::pinyin_table
