#include "cfgtables/config/FilterFontConf.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/TextLines.hpp"
#include "cfgtables/platform/DecimalText.hpp"
#include "cfgtables/platform/TextPattern.hpp"

namespace cfg {
namespace embedded {
std::string_view FilterFontConf();  // data/FilterFontConf.txt
}

FilterFontConfTable FilterFontConf;

namespace {

constexpr std::string_view kCheckHyphen = "#";
constexpr std::string_view kMaskHyphen = "###";
constexpr std::string_view kMask = "**";

std::string replaceHyphens(std::string_view text, std::string_view placeholder) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '-') {
      out += placeholder;
    } else {
      out += c;
    }
  }
  return out;
}

// The number of groups that `pattern` leaves open at its end, or nothing when it is malformed
// in another way (a stray ")", a "%" at its end, a set that never closes), which only the
// matcher then reports.
std::optional<std::size_t> openGroups(std::string_view pattern) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    switch (pattern[i]) {
      case '%':
        if (++i == pattern.size()) return std::nullopt;
        break;
      case '[':
        if (++i < pattern.size() && pattern[i] == '^') ++i;
        // The set's first character is itself even when it is "]".
        for (bool first = true; i < pattern.size() && (first || pattern[i] != ']');
             ++i, first = false) {
          if (pattern[i] == '%') ++i;
        }
        if (i >= pattern.size()) return std::nullopt;
        break;
      case '(':
        ++depth;
        break;
      case ')':
        if (depth == 0) return std::nullopt;
        --depth;
        break;
      default:
        break;
    }
  }
  return depth;
}

// An entry as a search pattern with `placeholder` for its hyphens: "%" becomes "%%", and the
// groups it leaves open are closed at its end.
std::string searchPattern(std::string_view entry, std::string_view placeholder) {
  std::string pattern = replaceHyphens(entry, placeholder);
  if (pattern == "%") return "%%";
  if (const auto open = openGroups(pattern)) pattern.append(*open, ')');
  return pattern;
}

// Every search ends in found or not found: a malformed entry is not found.
bool foundIn(std::string_view text, const pattern::Pattern& pattern) {
  try {
    return pattern.find(text).has_value();
  } catch (const PatternError&) {
    return false;
  }
}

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

RowSource<std::string> FilterFontConfTable::moduleRows() {
  return textLines(embedded::FilterFontConf());
}

void FilterFontConfTable::build(const RowSource<std::string>& source) {
  beginBuild();
  data_.clear();
  searches_.clear();
  checkIndex_.reset();
  maskIndex_.reset();
  source([this](std::string entry) { data_.push_back(std::move(entry)); });
  searches_.reserve(data_.size());
  for (const std::string& entry : data_) {
    const std::string mask = searchPattern(entry, kMaskHyphen);
    searches_.push_back({pattern::Pattern(searchPattern(entry, kCheckHyphen)),
                         pattern::Pattern(mask), mask.starts_with('^')});
  }
  markBuilt();
}

const std::vector<std::string>& FilterFontConfTable::getData() const {
  requireBuilt();
  return data_;
}

const std::string* FilterFontConfTable::getWordByIndex(NumberArg index) const {
  requireBuilt();
  const auto key = wholeKey(index);
  if (!key || *key < 1 || static_cast<std::uint64_t>(*key) > data_.size()) return nullptr;
  return &data_[static_cast<std::size_t>(*key - 1)];
}

// The entries to walk for one text, in list order: every entry, or only those that the
// prefilter cannot rule out. After the text changes (a mask replaced something), `retarget`
// recomputes which of the entries still to come can match it.
class FilterFontConfTable::Walk {
 public:
  Walk(const WordListIndex* index, std::size_t size, std::string_view text)
      : index_(index), size_(size) {
    retarget(text);
  }
  std::size_t first() const { return next(0); }
  std::size_t next(std::size_t from) const {
    if (!index_) return from < size_ ? from : kEnd;
    const std::size_t at = candidates_.next(from);
    return at == WordListIndex::Candidates::npos ? kEnd : at;
  }
  void retarget(std::string_view text) {
    if (index_) index_->candidates(text, candidates_);
  }
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

 private:
  const WordListIndex* index_;
  std::size_t size_;
  WordListIndex::Candidates candidates_;
};

namespace {

// The prefilter over `entries` as searched with `placeholder` for their hyphens, built into
// `slot` on first use.
const WordListIndex& prefilter(std::optional<WordListIndex>& slot,
                               const std::vector<std::string>& entries,
                               std::string_view placeholder) {
  if (!slot) {
    std::vector<WordListIndex::Entry> patterns;
    patterns.reserve(entries.size());
    for (const std::string& entry : entries) {
      patterns.push_back({searchPattern(entry, placeholder), WordListIndex::Mode::kPattern});
    }
    slot.emplace(patterns);
  }
  return *slot;
}

}  // namespace

const WordListIndex& FilterFontConfTable::checkIndex() const {
  return prefilter(checkIndex_, data_, kCheckHyphen);
}

const WordListIndex& FilterFontConfTable::maskIndex() const {
  return prefilter(maskIndex_, data_, kMaskHyphen);
}

FilterFontConfTable::Hit FilterFontConfTable::checkFilterByWord(TextArg str) const {
  return check(str, true);
}

FilterFontConfTable::Hit FilterFontConfTable::checkFilterByWordReference(TextArg str) const {
  return check(str, false);
}

FilterFontConfTable::Hit FilterFontConfTable::check(std::string_view str, bool prefiltered) const {
  requireBuilt();
  const std::string text = replaceHyphens(str, kCheckHyphen);
  const Walk walk(prefiltered ? &checkIndex() : nullptr, searches_.size(), text);
  for (std::size_t i = walk.first(); i != Walk::kEnd; i = walk.next(i + 1)) {
    if (foundIn(text, searches_[i].check)) return {&data_[i], i + 1};
  }
  return {};
}

FilterFontConfTable::Hit FilterFontConfTable::checkFilterByWord(NumberArg str) const {
  return checkFilterByWord(decimalText(str));
}

std::string FilterFontConfTable::replaceFilterByWord(TextArg str) const { return mask(str, true); }

std::string FilterFontConfTable::replaceFilterByWordReference(TextArg str) const {
  return mask(str, false);
}

std::string FilterFontConfTable::mask(std::string_view str, bool prefiltered) const {
  requireBuilt();
  std::string text = replaceHyphens(str, kMaskHyphen);
  bool masked = false;
  // Later entries see the text as masked by the earlier ones.
  Walk walk(prefiltered ? &maskIndex() : nullptr, searches_.size(), text);
  for (std::size_t i = walk.first(); i != Walk::kEnd; i = walk.next(i + 1)) {
    const Search& search = searches_[i];
    if (auto next = maskAll(text, search.mask, search.anchored)) {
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
