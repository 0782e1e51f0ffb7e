#include "cfgtables/platform/WordListIndex.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>

#include "cfgtables/platform/TextPattern.hpp"

namespace cfg {
namespace {

bool isAlnum(unsigned char c) { return std::isalnum(c) != 0; }

// Mirrors how the matcher reads a pattern, item by item, and collects the runs of bytes that
// every match must contain side by side. Gives "" as soon as it meets anything whose effect on
// a match it cannot bound, or a fault the matcher could raise: such entries are always walked.
class LiteralScan {
 public:
  explicit LiteralScan(std::string_view p) : p_(p) {}

  std::string run() {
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
        current_ += static_cast<char>(literal);
        if (quantified) closeRun();
      } else {
        closeRun();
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
    if (current_.size() > best_.size()) best_ = current_;
    current_.clear();
  }

  std::string_view p_;
  std::string current_, best_;
};

}  // namespace

std::string WordListIndex::requiredLiteral(std::string_view pattern) {
  return LiteralScan(pattern).run();
}

namespace {

// The stretch of a literal that the index keeps: its first bytes, at most kLongest, packed
// with their count into one 64-bit key. Literals of 4 or 5 bytes keep 3, so that a text is
// probed for four lengths only (1, 2, 3 and 6): every stretch still lies inside its literal.
constexpr std::size_t kLongest = 6;

constexpr std::size_t stretchLength(std::size_t literal) {
  if (literal <= 3) return literal;
  return literal < kLongest ? 3 : kLongest;
}

// The first `n` bytes of `bytes` (n up to 7) as the low bytes of a number, byte 0 lowest, with
// n in the top byte: no two stretches share a key, and no key is 0.
std::uint64_t stretchKey(const char* bytes, std::size_t n) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < n; ++i)
    key |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return key | (std::uint64_t{n} << 56);
}

// The eight bytes of text from `p` (fewer at its end, the rest 0), byte 0 lowest.
std::uint64_t window(const char* p, std::size_t avail) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, avail < 8 ? avail : 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

constexpr std::uint64_t lowBytes(std::size_t n) { return (std::uint64_t{1} << (8 * n)) - 1; }

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;

// Bytes whose meaning in a pattern is not always themselves: a form without any is its own
// literal, with no need to read it item by item.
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

constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);

}  // namespace

std::string_view WordListIndex::keptStretch(std::string_view literal) noexcept {
  return literal.substr(0, stretchLength(literal.size()));
}

WordListIndex::Builder::Builder(std::size_t entryCount)
    : entryCount_(entryCount), always_((entryCount + 63) / 64, 0) {
  keys_.reserve(entryCount);
  entries_.reserve(entryCount);
}

void WordListIndex::Builder::add(std::size_t entry, std::string_view text, Mode mode) {
  std::string scanned;
  std::string_view literal = text;
  if (mode == Mode::kPattern && !ordinary(text)) {
    scanned = requiredLiteral(text);
    literal = scanned;
  }
  if (literal.empty()) {
    always_[entry / 64] |= std::uint64_t{1} << (entry % 64);
    return;
  }
  const std::string_view stretch = keptStretch(literal);
  const std::uint64_t key = stretchKey(stretch.data(), stretch.size());
  // A second form that keeps the same stretch adds nothing.
  if (!keys_.empty() && entries_.back() == entry && keys_.back() == key) return;
  keys_.push_back(key);
  entries_.push_back(static_cast<std::uint32_t>(entry));
}

WordListIndex WordListIndex::Builder::build() && { return WordListIndex(std::move(*this)); }

WordListIndex::WordListIndex(const std::vector<Entry>& entries) {
  Builder builder(entries.size());
  for (std::size_t e = 0; e < entries.size(); ++e) builder.add(e, entries[e].text, entries[e].mode);
  *this = std::move(builder).build();
}

WordListIndex::WordListIndex(Builder&& builder)
    : always_(std::move(builder.always_)),
      keys_(std::move(builder.keys_)),
      entryOf_(std::move(builder.entries_)) {
  const std::size_t stretches = keys_.size();
  // About one stretch per bucket; four filter bits per bucket.
  unsigned bucketBits = 1;
  while ((std::size_t{1} << bucketBits) < stretches) ++bucketBits;
  image_.entryCount = builder.entryCount_;
  image_.bucketShift = 64 - bucketBits;
  image_.seenShift = image_.bucketShift - 2;
  bucketFirst_.assign(std::size_t{1} << bucketBits, kNone);
  seen_.assign(((std::size_t{4} << bucketBits) + 63) / 64, 0);
  next_.resize(stretches);
  for (std::size_t s = 0; s < stretches; ++s) {
    const std::uint64_t key = keys_[s];
    image_.lengthsFrom[key & 0xFF] |= static_cast<std::uint8_t>(1u << (key >> 56));
    const std::uint64_t h = key * kMix;
    const std::uint64_t bit = h >> image_.seenShift;
    seen_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    const std::size_t bucket = h >> image_.bucketShift;
    next_[s] = bucketFirst_[bucket];
    bucketFirst_[bucket] = static_cast<std::uint32_t>(s);
  }
  image_.always = always_;
  image_.keys = keys_;
  image_.seen = seen_;
  image_.bucketFirst = bucketFirst_;
  image_.entryOf = entryOf_;
  image_.next = next_;
}

void WordListIndex::mark(std::uint64_t key, std::vector<std::uint64_t>& bits) const noexcept {
  const Image& at = image_;
  const std::uint64_t h = key * kMix;
  const std::uint64_t bit = h >> at.seenShift;
  if (!((at.seen[bit / 64] >> (bit % 64)) & 1u)) return;
  for (std::uint32_t s = at.bucketFirst[h >> at.bucketShift]; s != kNone; s = at.next[s]) {
    if (at.keys[s] != key) continue;
    const std::uint32_t e = at.entryOf[s];
    bits[e / 64] |= std::uint64_t{1} << (e % 64);
  }
}

void WordListIndex::candidates(std::string_view text, Candidates& out) const {
  out.bits_.assign(image_.always.begin(), image_.always.end());
  out.size_ = image_.entryCount;
  if (image_.keys.empty()) return;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned lengths = image_.lengthsFrom[static_cast<unsigned char>(text[i])];
    if (lengths == 0) continue;
    const std::size_t avail = n - i;
    const std::uint64_t w = window(text.data() + i, avail);
    for (; lengths != 0; lengths &= lengths - 1) {
      const auto len = static_cast<std::size_t>(std::countr_zero(lengths));
      if (len > avail) break;
      mark((w & lowBytes(len)) | (std::uint64_t{len} << 56), out.bits_);
    }
  }
}

std::size_t WordListIndex::Candidates::next(std::size_t from) const noexcept {
  if (from >= size_) return npos;
  std::size_t word = from / 64;
  std::uint64_t bits = bits_[word] & (~std::uint64_t{0} << (from % 64));
  for (;;) {
    if (bits) {
      const std::size_t at = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      return at < size_ ? at : npos;
    }
    if (++word >= bits_.size()) return npos;
    bits = bits_[word];
  }
}

}  // namespace cfg
