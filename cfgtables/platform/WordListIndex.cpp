#include "cfgtables/platform/WordListIndex.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <span>

#include "cfgtables/platform/TextPattern.hpp"

namespace cfg {
namespace {

bool isAlnum(unsigned char c) { return std::isalnum(c) != 0; }

// A literal that every match of a pattern contains, and how many bytes of the match come before
// it: kVariable when that differs from match to match.
constexpr std::size_t kVariable = static_cast<std::size_t>(-1);
struct Literal {
  std::string text;
  std::size_t before = kVariable;
};

// Mirrors how the matcher reads a pattern, item by item, and collects the runs of bytes that
// every match must contain side by side, with the width of what comes before each while that is
// the same in every match. Gives "" as soon as it meets anything whose effect on a match it
// cannot bound, or a fault the matcher could raise: such entries are always walked.
class LiteralScan {
 public:
  explicit LiteralScan(std::string_view p) : p_(p) {}

  Literal run() {
    std::size_t i = 0;
    if (i < p_.size() && p_[i] == '^') ++i;
    int open = 0;
    int captures = 0;
    while (i < p_.size()) {
      const char c = p_[i];
      if (c == '(') {
        // Past the matcher's limit, every search raises at the capture, whatever the text.
        if (++captures > pattern::kMaxCaptures) return {};
        if (i + 1 < p_.size() && p_[i + 1] == ')') {
          i += 2;  // position capture: zero width
        } else {
          ++open;
          ++i;
        }
        continue;
      }
      if (c == ')') {
        if (open == 0) return {};  // stray ")"
        --open;
        ++i;
        continue;
      }
      if (c == '$' && i + 1 == p_.size()) break;  // end anchor
      if (c == '%' && i + 1 < p_.size()) {
        const char d = p_[i + 1];
        if (d == 'b' || d == 'f' || std::isdigit(static_cast<unsigned char>(d))) {
          // Balanced runs, frontiers and back-references: not bounded here.
          return {};
        }
      }
      // A single-byte item.
      const std::size_t end = classEnd(i);
      if (end == kFault) return {};
      int literal = -1;
      if (c == '%') {
        const auto d = static_cast<unsigned char>(p_[i + 1]);
        if (!isAlnum(d)) literal = d;
      } else if (c != '[' && c != '.') {
        literal = static_cast<unsigned char>(c);
      }
      const char q = end < p_.size() ? p_[end] : '\0';
      const bool quantified = end < p_.size() && (q == '*' || q == '-' || q == '?' || q == '+');
      if (literal >= 0 && (!quantified || q == '+')) {
        if (current_.empty()) currentBefore_ = width_;
        current_ += static_cast<char>(literal);
        if (quantified) closeRun();
      } else {
        closeRun();
      }
      if (quantified) {
        width_ = kVariable;
      } else if (width_ != kVariable) {
        ++width_;
      }
      i = quantified ? end + 1 : end;
    }
    if (open != 0) return {};  // an unclosed group
    closeRun();
    return best_;
  }

 private:
  static constexpr std::size_t kFault = static_cast<std::size_t>(-1);

  // The end of the single-byte item at i, or kFault where the matcher would raise an error.
  std::size_t classEnd(std::size_t i) const {
    const char c = p_[i++];
    if (c == '%') return i < p_.size() ? i + 1 : kFault;
    if (c == '[') {
      if (i < p_.size() && p_[i] == '^') ++i;
      do {
        if (i >= p_.size()) return kFault;
        const char s = p_[i++];
        if (s == '%') {
          if (i >= p_.size()) return kFault;
          ++i;
        }
      } while (i >= p_.size() || p_[i] != ']');
      return i + 1;
    }
    return i;
  }

  void closeRun() {
    if (current_.size() > best_.text.size()) best_ = {current_, currentBefore_};
    current_.clear();
  }

  std::string_view p_;
  std::size_t width_ = 0;  // of the items read so far, or kVariable
  std::string current_;
  std::size_t currentBefore_ = kVariable;
  Literal best_;
};

}  // namespace

std::string WordListIndex::requiredLiteral(std::string_view pattern) {
  return LiteralScan(pattern).run().text;
}

namespace {

// Bytes whose meaning in a pattern is not always themselves: a form without any is its own
// literal, plain bytes to the matcher, found exactly where it occurs.
constexpr auto kSpecial = [] {
  std::array<bool, 256> special{};
  for (const unsigned char c : std::string_view("()%[.*+-?^$")) special[c] = true;
  return special;
}();

bool ordinary(std::string_view text) {
  for (const char c : text) {
    if (kSpecial[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

// The first `n` bytes of `bytes` (n up to 8) as a number, byte 0 lowest.
std::uint64_t lowBytesOf(std::string_view bytes, std::size_t n) {
  std::uint64_t w = 0;
  for (std::size_t i = 0; i < n; ++i)
    w |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return w;
}

// Where the literal of `st` lies: in the list's `text`, or after it among the other `literals`.
std::string_view literalIn(std::string_view text, std::span<const char> literals,
                           const WordListIndex::Stretch& st) {
  const char* at = st.literal < text.size() ? text.data() + st.literal
                                            : literals.data() + (st.literal - text.size());
  return {at, st.length};
}

// Filter bits per bucket, as a power of two: 16, so that few probes of a clean text (one in
// forty over chat lines with the shipped list) get past the filter to a bucket.
constexpr unsigned kFilterBitsPerBucket = 4;

}  // namespace

WordListIndex::Builder::Builder(std::size_t entryCount, std::string_view text)
    : entryCount_(entryCount), text_(text) {
  stretches_.reserve(entryCount);
}

void WordListIndex::Builder::add(std::size_t entry, std::string_view text, Mode mode,
                                 unsigned views) {
  Literal scanned;
  std::string_view literal = text;
  std::size_t before = 0;
  const bool exact = mode == Mode::kPlain || ordinary(text);
  if (!exact) {
    scanned = LiteralScan(text).run();
    literal = scanned.text;
    before = scanned.before < kAnywhere ? scanned.before : kAnywhere;
  }
  const auto e = static_cast<std::uint32_t>(entry);
  if (literal.empty()) {
    if (always_.empty() || always_.back() != e) always_.push_back(e);
    return;
  }
  // A literal that lies in the list's text is kept where it lies; the others after it.
  const std::less<const char*> less;
  const bool inText = !less(literal.data(), text_.data()) &&
                      !less(text_.data() + text_.size(), literal.data() + literal.size());
  const std::size_t at = inText ? static_cast<std::size_t>(literal.data() - text_.data())
                                : text_.size() + literals_.size();
  // A second form of the same entry with the same literal adds only its views.
  if (!stretches_.empty()) {
    Stretch& last = stretches_.back();
    if (last.entry == e && last.exact == exact && last.before == before &&
        literalIn(text_, literals_, last) == literal) {
      last.views = static_cast<std::uint8_t>(last.views | views);
      return;
    }
  }
  const std::size_t keyLen = keyLength(literal.size());
  stretches_.push_back({keyOf(lowBytesOf(literal, keyLen), keyLen), e,
                        static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(literal.size()),
                        static_cast<std::uint8_t>(views), static_cast<std::uint8_t>(exact),
                        static_cast<std::uint16_t>(before)});
  if (!inText) literals_.insert(literals_.end(), literal.begin(), literal.end());
}

WordListIndex WordListIndex::Builder::build() && { return WordListIndex(std::move(*this)); }

WordListIndex::WordListIndex(const std::vector<Entry>& entries) {
  Builder builder(entries.size());
  for (std::size_t e = 0; e < entries.size(); ++e) builder.add(e, entries[e].text, entries[e].mode);
  *this = std::move(builder).build();
}

WordListIndex::WordListIndex(Builder&& builder)
    : always_(std::move(builder.always_)), literals_(std::move(builder.literals_)) {
  const std::vector<Stretch>& added = builder.stretches_;
  const std::size_t count = added.size();
  // At least one bucket per stretch.
  unsigned bucketBits = 1;
  while ((std::size_t{1} << bucketBits) < count) ++bucketBits;
  const std::size_t buckets = std::size_t{1} << bucketBits;
  image_.entryCount = builder.entryCount_;
  image_.bucketShift = 64 - bucketBits;
  image_.filterShift = image_.bucketShift - kFilterBitsPerBucket;
  filter_.assign((buckets << kFilterBitsPerBucket) / 64 + 1, 0);

  // A counting sort into buckets, stable so that each bucket keeps list order: the sizes go to
  // bucketStart_[b + 1]; summed, bucketStart_[b + 1] is where bucket b ends; each stretch, last
  // first, takes the place before its bucket's end, which leaves there where the bucket starts.
  bucketStart_.assign(buckets + 1, 0);
  for (const Stretch& st : added) {
    image_.lengthsFrom[st.key & 0xFF] |= static_cast<std::uint8_t>(1u << (st.key >> 56));
    image_.longest = std::max<std::size_t>(image_.longest, st.length);
    const std::uint64_t h = hashOf(st.key);
    const std::uint64_t bit = h >> image_.filterShift;
    filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    ++bucketStart_[(h >> image_.bucketShift) + 1];
  }
  for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  stretches_.resize(count);
  for (std::size_t s = count; s-- > 0;) {
    stretches_[--bucketStart_[(hashOf(added[s].key) >> image_.bucketShift) + 1]] = added[s];
  }
  // bucketStart_[b + 1] is now where bucket b starts: one place down, and the end after all.
  std::copy(bucketStart_.begin() + 1, bucketStart_.end(), bucketStart_.begin());
  bucketStart_[buckets] = static_cast<std::uint32_t>(count);

  image_.always = always_;
  image_.filter = filter_;
  image_.bucketStart = bucketStart_;
  image_.stretches = stretches_;
  image_.text = builder.text_;
  image_.literals = std::string_view(literals_.data(), literals_.size());
  skipsContinuations_ = noKeyAtContinuations(image_);
}

}  // namespace cfg
