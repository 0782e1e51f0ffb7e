#include "cfgtables/config/FilterFontConf.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/DecimalText.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/TextPattern.hpp"
#include "cfgtables/shared/EmbeddedLists.hpp"

namespace cfg {
FilterFontConfTable FilterFontConf;

namespace {

constexpr std::string_view kMaskHyphen = WordList::kMaskHyphen;
constexpr std::string_view kMask = "**";

// Where each character of `text` starts (Func::getStrTable's elements), and the text's end.
std::vector<std::size_t> characterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::string_view c : Func::getStrTable(text))
    starts.push_back(static_cast<std::size_t>(c.data() - text.data()));
  starts.push_back(text.size());
  return starts;
}

// `text` with every match of `pattern`, left to right and without overlap, widened to whole
// characters and replaced by "**"; nothing when no match is found or the entry is malformed.
// Each search after a match starts where the widened stretch ends.
std::optional<std::string> maskAll(std::string_view text, const pattern::Pattern& pattern,
                                   bool anchored) try {
  auto match = pattern.find(text);
  if (!match) return std::nullopt;
  const std::vector<std::size_t> starts = characterStarts(text);
  auto startAtOrBefore = [&](std::size_t at) {
    return *std::prev(std::upper_bound(starts.begin(), starts.end(), at));
  };
  auto startAtOrAfter = [&](std::size_t at) {
    return *std::lower_bound(starts.begin(), starts.end(), at);
  };

  std::string out;
  std::size_t copied = 0;
  while (match) {
    const std::size_t begin = startAtOrBefore(match->begin);
    std::size_t end = startAtOrAfter(match->end);
    out.append(text.substr(copied, begin - copied));
    out += kMask;
    if (begin == end) {
      // An empty match (no shipped entry can make one) puts "**" before the character after
      // it, which is kept, and the search goes on behind that character.
      if (begin == text.size()) {
        copied = begin;
        break;
      }
      end = startAtOrAfter(begin + 1);
      out.append(text.substr(begin, end - begin));
    }
    copied = end;
    if (anchored) break;
    match = pattern.find(text, static_cast<std::ptrdiff_t>(end) + 1);
  }
  out.append(text.substr(copied));
  return out;
} catch (const PatternError&) {
  return std::nullopt;
}

}  // namespace

FilterFontConfTable::FilterFontConfTable(const TongYinZiPinYinConfTable& homophones)
    : WordListTable("FilterFontConf"), homophones_(&homophones) {}

FilterFontConfTable::~FilterFontConfTable() = default;

TextLines FilterFontConfTable::moduleRows() { return embedded::FilterFontConfLines(); }

void FilterFontConfTable::build() {
  buildShipped(embedded::FilterFontConfLines(), embedded::FilterFontConfPrefilter());
}

std::optional<std::string_view> FilterFontConfTable::getWordByIndex(NumberArg index) const {
  requireBuilt();
  return words().at(index);
}

std::string FilterFontConfTable::replaceFilterByWord(TextArg str) const { return mask(str, true); }

std::string FilterFontConfTable::replaceFilterByWordReference(TextArg str) const {
  return mask(str, false);
}

std::string FilterFontConfTable::mask(std::string_view str, bool prefiltered) const {
  requireBuilt();
  std::string text = WordList::replaceHyphens(str, kMaskHyphen);
  bool masked = false;
  // Later entries see the text as masked by the earlier ones.
  WordListWalk walk(prefiltered ? &words().prefilter() : nullptr, words().entries().size(), text);
  for (std::size_t i = walk.next(); i != WordListWalk::kEnd; i = walk.next(i + 1)) {
    const WordList::Search& entry = words().search(i);
    if (auto next = maskAll(text, entry.mask, entry.anchored)) {
      text = std::move(*next);
      masked = true;
      walk.retarget(text);
    }
  }
  if (client().checkTongYinZiOpenFlag()) text = homophones_->replaceFilterByWord(text);
  if (masked) client().showNoticeMsg(kNotice);
  // Every "###" becomes a hyphen again, also one that the player typed.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kMaskHyphen.size(), kMaskHyphen) == 0) {
      out += '-';
      i += kMaskHyphen.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string FilterFontConfTable::replaceFilterByWord(NumberArg str) const {
  return replaceFilterByWord(decimalText(str));
}

}  // namespace cfg
