#include "cfgtables/client/PinYinConf.hpp"

#include <algorithm>
#include <optional>

#include "cfgtables/client/PinYinTable.hpp"

namespace cfg {
namespace {

constexpr std::string_view kPseudoPrefix = "qq";
constexpr std::size_t kPseudoLength = kPseudoPrefix.size() + 4;

bool isContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The 16 payload bits of a 3-byte element (lead 0xE0-0xEF and two continuation bytes), or
// nothing for anything else. Overlong forms and surrogates are 3-byte elements too: they are
// what Func::getStrTable hands out, so they must come back as they went in.
std::optional<char32_t> payload(std::string_view character) {
  if (character.size() != 3) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(character[0]);
  const auto b1 = static_cast<unsigned char>(character[1]);
  const auto b2 = static_cast<unsigned char>(character[2]);
  if ((b0 & 0xF0) != 0xE0 || !isContinuation(b1) || !isContinuation(b2)) return std::nullopt;
  return static_cast<char32_t>(((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
}

std::string threeBytes(char32_t bits) {
  return {static_cast<char>(0xE0 | (bits >> 12)), static_cast<char>(0x80 | ((bits >> 6) & 0x3F)),
          static_cast<char>(0x80 | (bits & 0x3F))};
}

int digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// The number of the syllable of code point `cp` in the generated table, 0 for none.
std::size_t syllableOf(char32_t cp) {
  for (const auto& block : pinyin_table::kBlocks) {
    if (cp < block.first || cp > block.last) continue;
    const std::size_t at = 2 * (cp - block.first);
    return static_cast<std::size_t>(64 * digit(block.codes[at]) + digit(block.codes[at + 1]));
  }
  return 0;
}

}  // namespace

const PinYinConfMap PinYinConf;

std::string PinYinConfMap::getPinYinByWenZi(std::string_view character) const {
  const auto bits = payload(character);
  if (!bits) return {};
  if (const std::size_t n = syllableOf(*bits); n != 0) {
    return std::string(pinyin_table::kSyllables[n]);
  }
  std::string pseudo(kPseudoPrefix);
  for (int shift = 12; shift >= 0; shift -= 4)
    pseudo += static_cast<char>('a' + ((*bits >> shift) & 0xF));
  return pseudo;
}

std::string PinYinConfMap::getWenZiByPinYin(std::string_view syllable) const {
  if (syllable.size() == kPseudoLength && syllable.starts_with(kPseudoPrefix)) {
    char32_t bits = 0;
    for (char c : syllable.substr(kPseudoPrefix.size())) {
      if (c < 'a' || c > 'p') return {};
      bits = (bits << 4) | static_cast<char32_t>(c - 'a');
    }
    return threeBytes(bits);
  }
  const auto& names = pinyin_table::kSyllables;
  const auto it = std::lower_bound(names.begin() + 1, names.end(), syllable);
  if (it == names.end() || *it != syllable) return {};
  return threeBytes(pinyin_table::kRepresentatives[static_cast<std::size_t>(it - names.begin())]);
}

}  // namespace cfg
