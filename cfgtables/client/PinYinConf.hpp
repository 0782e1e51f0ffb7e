#pragma once
// PinYinConf: the pinyin map that the homophone pass normalises text with.
//
// Syllables are toneless and lower case, as a phone's input method types them: "ü" is spelled
// "v" ("lv", "nve") and "ê" is spelled "e". Each character with a Mandarin reading answers its
// first (most customary) reading. Each syllable has one representative character, always the
// same, in U+4E00-U+9FFF, so representatives never fall into the homophone pass's gaps.
//
// Every 3-byte character gets an answer, also one without a reading (CJK punctuation, the
// ideographic space, kana, full-width forms, and 3-byte sequences that are not valid code points
// at all): it answers the reserved pseudo-syllable "qq" followed by its 16 payload bits as four
// letters a-p (U+3000 gives "qqdaaa"). No real syllable holds "qq", and the representative of a
// pseudo-syllable is the very bytes it came from, so such characters stay themselves in the
// normalised copy and byte positions never shift.
//
// The table is generated from the Unihan readings by scripts/gen-pinyin-table.
#include <string>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// What the homophone pass needs of a pinyin map; tests pass small fixture maps.
class CFGTABLES_API PinYinMap {
 public:
  virtual ~PinYinMap() = default;
  // The syllable of one 3-byte character (lower-case letters), a pseudo-syllable for one
  // without a reading, or "" for anything that is not one 3-byte UTF-8 element.
  virtual std::string getPinYinByWenZi(std::string_view character) const = 0;
  // The representative character of `syllable` (3 bytes), or "" for a text that is no
  // syllable of the map.
  virtual std::string getWenZiByPinYin(std::string_view syllable) const = 0;
};

// The map generated from the Unihan readings.
class CFGTABLES_API PinYinConfMap final : public PinYinMap {
 public:
  std::string getPinYinByWenZi(std::string_view character) const override;
  std::string getWenZiByPinYin(std::string_view syllable) const override;
};

extern CFGTABLES_API const PinYinConfMap PinYinConf;

}  // namespace cfg
