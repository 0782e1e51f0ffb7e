#include "cfgtables/shared/WordList.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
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

// The matcher's one attempt at `start`: whether it found a match there, or raised.
enum class Attempt { kNone, kFound, kRaised };
Attempt attemptAt(const pattern::Pattern& pattern, std::string_view text, std::size_t start) {
  try {
    return pattern.matchAt(text, start) ? Attempt::kFound : Attempt::kNone;
  } catch (const PatternError&) {
    return Attempt::kRaised;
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

// The entries a walk has still to search, each once, smallest first: a bit per entry of the
// list and a heap of the entries marked, kept from walk to walk so that their storage is reused.
// A walk starts by clearing what the one before left.
class WordList::Pending {
 public:
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

  void start(std::size_t entries) {
    for (const std::uint32_t e : heap_) marked_[e / 64] &= ~bit(e);
    heap_.clear();
    deferred_.clear();
    if (marked_.size() * 64 < entries) marked_.assign((entries + 63) / 64, 0);
  }
  bool holds(std::size_t e) const { return marked_[e / 64] & bit(e); }
  void add(std::size_t e) {
    std::uint64_t& word = marked_[e / 64];
    if (word & bit(e)) return;
    word |= bit(e);
    heap_.push_back(static_cast<std::uint32_t>(e));
    std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
  }
  // The smallest of the entries added and of always[at...] (which are ascending), taken off; or
  // kEnd when none is left.
  std::size_t take(std::span<const std::uint32_t> always, std::size_t& at) {
    const std::size_t fromHeap = heap_.empty() ? kEnd : heap_.front();
    const std::size_t fromAlways = at < always.size() ? always[at] : kEnd;
    if (fromAlways <= fromHeap && fromAlways != kEnd) ++at;
    if (fromHeap <= fromAlways && fromHeap != kEnd) {
      marked_[fromHeap / 64] &= ~bit(fromHeap);
      std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
      heap_.pop_back();
    }
    return std::min(fromHeap, fromAlways);
  }

  // The mask's entries put off: not found in the text as the walk began, though their literal is
  // there (with repeats).
  std::vector<std::uint32_t> deferred_;

 private:
  static std::uint64_t bit(std::size_t e) { return std::uint64_t{1} << (e % 64); }
  std::vector<std::uint64_t> marked_;
  std::vector<std::uint32_t> heap_;
};

WordList::WordList() = default;

WordList::~WordList() = default;

std::string WordList::replaceHyphens(std::string_view text, std::string_view placeholder) {
  std::string out;
  out.reserve(text.size());
  replaceHyphens(text, placeholder, out);
  return out;
}

void WordList::replaceHyphens(std::string_view text, std::string_view placeholder,
                              std::string& out) {
  out.clear();
  for (std::size_t from = 0;;) {
    const std::size_t hyphen = text.find('-', from);
    out.append(text.substr(from, hyphen - from));
    if (hyphen == std::string_view::npos) break;
    out.append(placeholder);
    from = hyphen + 1;
  }
}

void WordList::fill(const TextLines& lines, const WordListIndex::Image* shipped) {
  clear();
  lines.takeInto(entries_);
  shipped_ = lines.failsAt() == 0 ? shipped : nullptr;
}

void WordList::fill(const RowSource<std::string>& source) {
  clear();
  takeLines(source, entries_);
}

void WordList::clear() {
  entries_ = TextLines();
  shipped_ = nullptr;
  searches_.reset();
  pending_.reset();
  prefilter_.reset();
}

std::optional<std::string_view> WordList::at(NumberArg index) const {
  const auto key = wholeKey(index);
  if (!key || *key < 1 || static_cast<std::uint64_t>(*key) > entries_.size()) return std::nullopt;
  return entries_[static_cast<std::size_t>(*key - 1)];
}

const WordList::Search& WordList::search(std::size_t entry) const {
  if (!searches_) searches_ = std::make_unique<Searches>();
  return searches_->of(entries_, entry);
}

WordList::Pending& WordList::startWalk() const {
  if (!pending_) pending_ = std::make_unique<Pending>();
  pending_->start(entries_.size());
  return *pending_;
}

const WordListIndex& WordList::prefilter() const {
  if (!prefilter_ && shipped_) prefilter_.emplace(*shipped_);
  if (!prefilter_) prefilter_.emplace(buildPrefilter(entries_));
  return *prefilter_;
}

WordListIndex WordList::buildPrefilter(const TextLines& entries) {
  using Mode = WordListIndex::Mode;
  constexpr unsigned kBoth = kCheckView | kMaskView;
  // The entries lie side by side in one text, where the index finds those that are their own
  // literals.
  const std::string_view text =
      entries.empty()
          ? std::string_view()
          : std::string_view(
                entries.front().data(),
                static_cast<std::size_t>(entries.back().data() - entries.front().data()) +
                    entries.back().size());
  WordListIndex::Builder builder(entries.size(), text);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view word = entries[i];
    const unsigned kinds = byteKinds(word);
    if (kinds == 0) {
      builder.add(i, word, Mode::kPlain, kBoth);  // its own literal in both forms
    } else if (kinds & kHyphen) {
      builder.add(i, searchPattern(word, kCheckHyphen), Mode::kPattern, kCheckView);
      builder.add(i, searchPattern(word, kMaskHyphen), Mode::kPattern, kMaskView);
    } else if (kinds & kOpen || word == "%") {
      // One form: no placeholder in it.
      builder.add(i, searchPattern(word, kMaskHyphen), Mode::kPattern, kBoth);
    } else {
      builder.add(i, word, Mode::kPattern, kBoth);
    }
  }
  return std::move(builder).build();
}

WordList::Hit WordList::check(std::string_view str, bool prefiltered) const {
  return prefiltered ? prefilteredCheck(str) : referenceCheck(str);
}

WordList::Hit WordList::referenceCheck(std::string_view str) const {
  const std::string text = replaceHyphens(str, kCheckHyphen);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (foundIn(text, search(i).check)) return {entries_[i], i + 1};
  }
  return {};
}

// The first entry found is the smallest of those found. The scan gives each entry that is plain
// bytes where it is found; a pattern entry whose literal tells where its match would begin is
// tried there at once (find's own attempt at that start: every other start fails at the literal,
// so the first attempt that finds or raises there is what find meets first); the other pattern
// entries, and those searched for every text, are searched whole, in list order, up to the first
// found.
WordList::Hit WordList::prefilteredCheck(std::string_view str) const {
  std::string_view text = str;
  if (str.find('-') != std::string_view::npos) {
    replaceHyphens(str, kCheckHyphen, checkText_);
    text = checkText_;
  }
  const WordListIndex& index = prefilter();
  Pending& pending = startWalk();
  std::size_t first = Pending::kEnd;
  index.scan(text, kCheckView, [&](const WordListIndex::Hit& hit) {
    const std::size_t e = hit.entry;
    if (e >= first) return;
    if (hit.exact) {
      first = e;
    } else if (hit.start == WordListIndex::kAnyStart || pending.holds(e)) {
      pending.add(e);
    } else {
      switch (attemptAt(search(e).check, text, hit.start)) {
        case Attempt::kFound:
          first = e;
          break;
        case Attempt::kRaised:
          pending.add(e);  // the whole search tells, raising there too
          break;
        case Attempt::kNone:
          break;
      }
    }
  });
  std::size_t always = 0;
  for (std::size_t e = pending.take(index.always(), always); e < first;
       e = pending.take(index.always(), always)) {
    if (foundIn(text, search(e).check)) {
      first = e;
      break;
    }
  }
  if (first == Pending::kEnd) return {};
  return {entries_[first], first + 1};
}

// As in the check, a pattern entry whose match would begin at one place is tried there; one not
// found is put off, since the text may yet change, and taken up again at the first change.
WordList::MaskWalk::MaskWalk(const WordList& list, std::string_view text)
    : list_(list), index_(list.prefilter()) {
  Pending& pending = list_.startWalk();
  index_.scan(text, kMaskView, [&](const WordListIndex::Hit& hit) {
    const std::size_t e = hit.entry;
    if (hit.exact || hit.start == WordListIndex::kAnyStart || pending.holds(e) ||
        attemptAt(list_.search(e).mask, text, hit.start) != Attempt::kNone) {
      pending.add(e);
    } else {
      pending.deferred_.push_back(static_cast<std::uint32_t>(e));
    }
  });
}

std::size_t WordList::MaskWalk::next() {
  last_ = list_.pending_->take(index_.always(), always_);
  return last_;
}

// A literal that occurs in the new text and not within one piece of the text before overlaps a
// stretch put in: it begins at most longest() - 1 bytes before one, or inside one. After a
// change every entry whose literal occurs is searched: a match in the new text may reach from a
// piece into a stretch put in however far its literal lies from it.
void WordList::MaskWalk::changed(std::string_view text, std::span<const std::size_t> at,
                                 std::size_t width) {
  Pending& pending = *list_.pending_;
  for (const std::uint32_t e : pending.deferred_) {
    if (e > last_) pending.add(e);
  }
  pending.deferred_.clear();
  const std::size_t before = index_.longest() > 0 ? index_.longest() - 1 : 0;
  std::size_t scanned = 0;
  for (const std::size_t place : at) {
    const std::size_t from = std::max(scanned, place > before ? place - before : 0);
    const std::size_t to = place + width;
    if (from >= to) continue;
    index_.scan(
        text, kMaskView,
        [&](const WordListIndex::Hit& hit) {
          if (hit.entry > last_) pending.add(hit.entry);
        },
        from, to);
    scanned = to;
  }
}

}  // namespace cfg
