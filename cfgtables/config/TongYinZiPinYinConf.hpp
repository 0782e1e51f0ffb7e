#pragma once
// TongYinZiPinYinConf: the homophone pass, the second masking step for text that players type.
//
// A few listed names are masked even when written with other characters of the same sound and
// with other characters between them. The names are stored as pinyin syllables joined by
// "#|#" (data/TongYinZiPinYinConf.txt, one name a line). The pass normalises every 3-byte
// character of the text to the representative character of its syllable, searches the
// normalised copy for each name's representative spelling with a gap between its characters,
// and masks each hit at the same byte positions of the text, one asterisk per three bytes.
//
// A gap is any run of bytes other than 00 and E4-E9: ASCII, 2- and 4-byte characters and the
// 3-byte characters outside U+4000-U+9FFF (CJK punctuation, the ideographic space, kana, Hangul,
// full-width forms); a common Chinese character ends it.
//
// `data` is filled by `build` entry by entry (a failed build keeps the names taken before the
// failure, and leaves the operations unavailable): the module's own names are read where they
// lie, embedded in static storage; a source's names are copied. `repData` is built on the first
// call of getRepData and then kept. One thread; nothing is locked.
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/PinYinConf.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/TextPattern.hpp"

namespace cfg {

class CFGTABLES_API TongYinZiPinYinConfTable : public Table {
 public:
  // The gap between two characters of a name: the pattern "[[\1-\227\234-\255]*]*" written
  // with those byte values (12 bytes).
  static constexpr std::string_view kGap{"[[\x01-\xE3\xEA-\xFF]*]*", 12};

  explicit TongYinZiPinYinConfTable(const PinYinMap& pinyin = PinYinConf)
      : Table("TongYinZiPinYinConf"), pinyin_(&pinyin) {}

  // The module's own names, the lines of data/TongYinZiPinYinConf.txt.
  static TextLines moduleRows();
  void build(const TextLines& names = moduleRows());
  void build(const RowSource<std::string>& source);

  // The names as taken so far (also before and after a failed build).
  const TextLines& data() const noexcept { return data_; }

  // The name list itself.
  const TextLines& getData() const;
  // The search patterns, one per name in list order: the representatives of its syllables with
  // kGap between each two. Built on the first call, never rebuilt.
  const std::vector<std::string>& getRepData() const;
  // `str` with every hit of every name replaced by asterisks; `str` itself when nothing is found.
  std::string replaceFilterByWord(TextArg str) const;

 private:
  const PinYinMap* pinyin_;
  void beginNames();

  TextLines data_;
  mutable std::vector<std::string> repData_;
  mutable std::vector<pattern::Pattern> repPatterns_;  // repData_, parsed once
};

extern CFGTABLES_API TongYinZiPinYinConfTable TongYinZiPinYinConf;

}  // namespace cfg
