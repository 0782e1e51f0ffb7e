#include "cfgtables/shared/WordList.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/TextLines.hpp"

namespace cfg {

namespace {

constexpr std::string_view kCheckHyphen = WordList::kCheckHyphen;
constexpr std::string_view kMaskHyphen = WordList::kMaskHyphen;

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
  std::string pattern = WordList::replaceHyphens(entry, placeholder);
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

using Search = WordList::Search;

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
class WordList::Searches {
 public:
  const Search& of(const TextLines& list, std::size_t entry) {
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

WordList::WordList() = default;

WordList::~WordList() = default;

std::string WordList::replaceHyphens(std::string_view text, std::string_view placeholder) {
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

void WordList::fill(const TextLines& lines, const WordListIndex::Image* shipped) {
  clear();
  searches_ = std::make_unique<Searches>();
  lines.takeInto(entries_);
  shipped_ = lines.failsAt() == 0 ? shipped : nullptr;
}

void WordList::fill(const RowSource<std::string>& source) {
  clear();
  searches_ = std::make_unique<Searches>();
  takeLines(source, entries_);
}

void WordList::clear() {
  entries_ = TextLines();
  shipped_ = nullptr;
  searches_.reset();
  prefilter_.reset();
}

std::optional<std::string_view> WordList::at(NumberArg index) const {
  const auto key = wholeKey(index);
  if (!key || *key < 1 || static_cast<std::uint64_t>(*key) > entries_.size()) return std::nullopt;
  return entries_[static_cast<std::size_t>(*key - 1)];
}

const WordList::Search& WordList::search(std::size_t entry) const {
  return searches_->of(entries_, entry);
}

const WordListIndex& WordList::prefilter() const {
  if (!prefilter_ && shipped_) prefilter_.emplace(*shipped_);
  if (!prefilter_) prefilter_.emplace(buildPrefilter(entries_));
  return *prefilter_;
}

WordListIndex WordList::buildPrefilter(const TextLines& entries) {
  WordListIndex::Builder builder(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view word = entries[i];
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
  return std::move(builder).build();
}

WordList::Hit WordList::check(std::string_view str, bool prefiltered) const {
  const std::string text = replaceHyphens(str, kCheckHyphen);
  const WordListWalk walk(prefiltered ? &prefilter() : nullptr, entries_.size(), text);
  for (std::size_t i = walk.next(); i != WordListWalk::kEnd; i = walk.next(i + 1)) {
    if (foundIn(text, search(i).check)) return {entries_[i], i + 1};
  }
  return {};
}

}  // namespace cfg
