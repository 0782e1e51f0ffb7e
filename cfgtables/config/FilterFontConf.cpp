#include "cfgtables/config/FilterFontConf.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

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

// What an entry holds that its search patterns or its literal depend on: a hyphen, an "(",
// another byte with a meaning in patterns.
constexpr unsigned kHyphen = 1, kOpen = 2, kOtherSpecial = 4;
constexpr auto kByteKind = [] {
  std::array<std::uint8_t, 256> kind{};
  for (const unsigned char c : std::string_view(")%[.*+?^$")) kind[c] = kOtherSpecial;
  kind['-'] = kHyphen;
  kind['('] = kOpen;
  return kind;
}();

unsigned byteKinds(std::string_view word) {
  unsigned kinds = 0;
  for (const char c : word) kinds |= kByteKind[static_cast<unsigned char>(c)];
  return kinds;
}

// An entry as the check and the mask search for it.
struct Search {
  pattern::Pattern check;  // placeholder "#"
  pattern::Pattern mask;   // placeholder "###"
  bool anchored = false;   // the mask's pattern begins with "^": one match at the start only
};

Search parse(std::string_view entry) {
  const std::string mask = searchPattern(entry, kMaskHyphen);
  const pattern::Pattern maskPattern(mask);
  // Without a hyphen the two placeholders make one pattern.
  return {entry.find('-') == std::string_view::npos
              ? maskPattern
              : pattern::Pattern(searchPattern(entry, kCheckHyphen)),
          maskPattern, mask.starts_with('^')};
}

}  // namespace

// The parsed entries: a small open-addressing map from position to Search, which grows with
// the entries walked rather than with the list.
class FilterFontConfTable::Searches {
 public:
  const Search& of(const std::vector<std::string>& list, std::size_t entry) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    std::size_t at = slotOf(entry);
    while (slots_[at].search && slots_[at].entry != entry) at = (at + 1) & (slots_.size() - 1);
    Slot& slot = slots_[at];
    if (!slot.search) {
      slot = {entry, std::make_unique<const Search>(parse(list[entry]))};
      ++count_;
    }
    return *slot.search;
  }

 private:
  struct Slot {
    std::size_t entry = 0;
    std::unique_ptr<const Search> search;
  };
  std::size_t slotOf(std::size_t entry) const {
    return static_cast<std::size_t>((entry * 0x9E3779B97F4A7C15u) >> 32) & (slots_.size() - 1);
  }
  void grow() {
    std::vector<Slot> old =
        std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(64, 2 * slots_.size())));
    for (Slot& slot : old) {
      if (!slot.search) continue;
      std::size_t at = slotOf(slot.entry);
      while (slots_[at].search) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = std::move(slot);
    }
  }
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

FilterFontConfTable::FilterFontConfTable(const TongYinZiPinYinConfTable& homophones)
    : Table("FilterFontConf"), homophones_(&homophones) {}

FilterFontConfTable::~FilterFontConfTable() = default;

RowSource<std::string> FilterFontConfTable::moduleRows() {
  return textLines(embedded::FilterFontConf());
}

void FilterFontConfTable::beginEntries() {
  beginBuild();
  // Fresh storage: nothing of an earlier build is reused.
  data_ = std::vector<std::string>();
  searches_.reset();
  prefilter_.reset();
}

void FilterFontConfTable::endEntries() {
  searches_ = std::make_unique<Searches>();
  markBuilt();
}

void FilterFontConfTable::build() {
  const std::string_view text = embedded::FilterFontConf();
  beginEntries();
  data_.reserve(lineCount(text));
  forEachLine(text, [this](std::string_view entry) { data_.emplace_back(entry); });
  endEntries();
}

void FilterFontConfTable::build(const RowSource<std::string>& source) {
  beginEntries();
  source([this](std::string entry) { data_.push_back(std::move(entry)); });
  endEntries();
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

const WordListIndex& FilterFontConfTable::prefilter() const {
  if (!prefilter_) {
    WordListIndex::Builder builder(data_.size());
    for (std::size_t i = 0; i < data_.size(); ++i) {
      const std::string& word = data_[i];
      const unsigned kinds = byteKinds(word);
      if (kinds == 0) {
        builder.add(i, word, WordListIndex::Mode::kPlain);  // its own literal in both forms
      } else if (kinds & kHyphen) {
        builder.add(i, searchPattern(word, kCheckHyphen));
        builder.add(i, searchPattern(word, kMaskHyphen));
      } else if (kinds & kOpen || word == "%") {
        builder.add(i, searchPattern(word, kMaskHyphen));  // one form: no placeholder in it
      } else {
        builder.add(i, word);
      }
    }
    prefilter_.emplace(std::move(builder).build());
  }
  return *prefilter_;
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
  const WordListWalk walk(prefiltered ? &prefilter() : nullptr, data_.size(), text);
  for (std::size_t i = walk.next(); i != WordListWalk::kEnd; i = walk.next(i + 1)) {
    if (foundIn(text, searches_->of(data_, i).check)) return {&data_[i], i + 1};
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
  WordListWalk walk(prefiltered ? &prefilter() : nullptr, data_.size(), text);
  for (std::size_t i = walk.next(); i != WordListWalk::kEnd; i = walk.next(i + 1)) {
    const Search& entry = searches_->of(data_, i);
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
