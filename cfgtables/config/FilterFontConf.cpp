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

// The character starts of a text (Func::getStrTable's elements) around a byte, as the plain
// walk finds them: a list of every start, and the text's end, made at the first question.
class ListedStarts {
 public:
  explicit ListedStarts(std::string_view text) : text_(text) {}
  std::size_t atOrBefore(std::size_t at) {
    return *std::prev(std::upper_bound(starts().begin(), starts().end(), at));
  }
  std::size_t atOrAfter(std::size_t at) {
    return *std::lower_bound(starts().begin(), starts().end(), at);
  }

 private:
  const std::vector<std::size_t>& starts() {
    if (starts_.empty()) {
      for (std::string_view c : Func::getStrTable(text_))
        starts_.push_back(static_cast<std::size_t>(c.data() - text_.data()));
      starts_.push_back(text_.size());
    }
    return starts_;
  }
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

constexpr bool continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The same starts read around the byte alone, with nothing made. Every byte but a continuation
// byte starts a character, since no character takes in a byte that is not a continuation byte;
// a continuation byte is inside the character of the nearest byte before it that is not one,
// when that is a lead byte whose bytes all follow it, and starts a character of its own
// otherwise.
class LocalStarts {
 public:
  explicit LocalStarts(std::string_view text) : text_(text) {}
  std::size_t atOrBefore(std::size_t at) const {
    while (!starts(at)) --at;
    return at;
  }
  std::size_t atOrAfter(std::size_t at) const {
    while (!starts(at)) ++at;
    return at;
  }

 private:
  // Whether a character starts at `at`, or `at` is the text's end.
  bool starts(std::size_t at) const {
    if (at >= text_.size() || !continuation(static_cast<unsigned char>(text_[at]))) return true;
    for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
      if (continuation(static_cast<unsigned char>(text_[at - back]))) continue;
      return characterLengthAt(text_, at - back) <= back;
    }
    return true;
  }
  std::string_view text_;
};

// `text` with every match of `pattern`, left to right and without overlap, widened to whole
// characters and replaced by "**", into `out` (its storage reused), with the place in `out` of
// each "**" in `marks`; false, and `out` and `marks` left to no purpose, when no match is found
// or the entry is malformed. Each search after a match starts where the widened stretch ends.
template <class Starts>
bool maskAll(std::string_view text, const pattern::Pattern& pattern, bool anchored,
             std::string& out, std::vector<std::size_t>& marks) try {
  auto match = pattern.find(text);
  if (!match) return false;
  Starts starts(text);
  out.clear();
  marks.clear();
  std::size_t copied = 0;
  while (match) {
    const std::size_t begin = starts.atOrBefore(match->begin);
    std::size_t end = starts.atOrAfter(match->end);
    out.append(text.substr(copied, begin - copied));
    marks.push_back(out.size());
    out += kMask;
    if (begin == end) {
      // An empty match (no shipped entry can make one) puts "**" before the character after
      // it, which is kept, and the search goes on behind that character.
      if (begin == text.size()) {
        copied = begin;
        break;
      }
      end = starts.atOrAfter(begin + 1);
      out.append(text.substr(begin, end - begin));
    }
    copied = end;
    if (anchored) break;
    match = pattern.find(text, static_cast<std::ptrdiff_t>(end) + 1);
  }
  out.append(text.substr(copied));
  return true;
} catch (const PatternError&) {
  return false;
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

std::string FilterFontConfTable::replaceFilterByWord(TextArg str) const {
  requireBuilt();
  // Asked before the scratch is used: no call to the client comes while it is.
  const bool homophones = client().checkTongYinZiOpenFlag();
  WordList::replaceHyphens(str.view(), kMaskHyphen, text_);
  bool masked = false;
  // Later entries see the text as masked by the earlier ones.
  WordList::MaskWalk walk(words(), text_);
  for (std::size_t i = walk.next(); i != WordList::MaskWalk::kEnd; i = walk.next()) {
    const WordList::Search& entry = words().search(i);
    if (maskAll<LocalStarts>(text_, entry.mask, entry.anchored, nextText_, marks_)) {
      text_.swap(nextText_);
      masked = true;
      walk.changed(text_, marks_, kMask.size());
    }
  }
  return finish(text_, masked, homophones);
}

std::string FilterFontConfTable::replaceFilterByWordReference(TextArg str) const {
  requireBuilt();
  std::string text = WordList::replaceHyphens(str.view(), kMaskHyphen), next;
  std::vector<std::size_t> marks;
  bool masked = false;
  for (std::size_t i = 0; i < words().entries().size(); ++i) {
    const WordList::Search& entry = words().search(i);
    if (maskAll<ListedStarts>(text, entry.mask, entry.anchored, next, marks)) {
      text.swap(next);
      masked = true;
    }
  }
  return finish(text, masked, client().checkTongYinZiOpenFlag());
}

std::string FilterFontConfTable::finish(std::string_view text, bool masked, bool homophones) const {
  std::string passed;
  if (homophones) {
    passed = homophones_->replaceFilterByWord(text);
    text = passed;
  }
  // Every "###" becomes a hyphen again, also one that the player typed.
  std::string out;
  out.reserve(text.size());
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(kMaskHyphen, from);
    out.append(text.substr(from, at - from));
    if (at == std::string_view::npos) break;
    out += '-';
    from = at + kMaskHyphen.size();
  }
  if (masked) client().showNoticeMsg(kNotice);
  return out;
}

std::string FilterFontConfTable::replaceFilterByWord(NumberArg str) const {
  return replaceFilterByWord(decimalText(str));
}

}  // namespace cfg
