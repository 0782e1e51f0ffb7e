#include "cfgtables/platform/WordListIndex.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <deque>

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

std::uint32_t WordListIndex::child(std::uint32_t node, unsigned char byte) const noexcept {
  if (node == 0) return root_[byte];
  const auto& next = nodes_[node].next;
  auto it = std::lower_bound(next.begin(), next.end(), byte,
                             [](const auto& edge, unsigned char b) { return edge.first < b; });
  return it != next.end() && it->first == byte ? it->second : 0;
}

std::uint32_t WordListIndex::step(std::uint32_t node, unsigned char byte) const noexcept {
  while (node != 0) {
    if (const std::uint32_t n = child(node, byte)) return n;
    node = nodes_[node].fail;
  }
  return root_[byte];
}

WordListIndex::WordListIndex(const std::vector<Entry>& entries) : entryCount_(entries.size()) {
  const std::size_t words = (entryCount_ + 63) / 64;
  always_.assign(words, 0);
  literals_.reserve(entryCount_);
  nodes_.emplace_back();  // root

  // Trie of the literals, with the entries that end at each node.
  std::vector<std::vector<std::uint32_t>> ends(1);
  for (std::size_t e = 0; e < entryCount_; ++e) {
    const Entry& entry = entries[e];
    literals_.push_back(entry.mode == Mode::kPlain ? entry.text : requiredLiteral(entry.text));
    const std::string& lit = literals_.back();
    if (lit.empty()) {
      always_[e / 64] |= std::uint64_t{1} << (e % 64);
      continue;
    }
    std::uint32_t node = 0;
    for (const char ch : lit) {
      const auto b = static_cast<unsigned char>(ch);
      std::uint32_t n = child(node, b);
      if (n == 0) {
        n = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
        ends.emplace_back();
        if (node == 0) {
          root_[b] = n;
        } else {
          auto& next = nodes_[node].next;
          auto it =
              std::lower_bound(next.begin(), next.end(), b,
                               [](const auto& edge, unsigned char x) { return edge.first < x; });
          next.insert(it, {b, n});
        }
      }
      node = n;
    }
    ends[node].push_back(static_cast<std::uint32_t>(e));
  }

  // Failure and output links, breadth first.
  std::deque<std::uint32_t> queue;
  for (unsigned b = 0; b < 256; ++b) {
    if (root_[b]) queue.push_back(root_[b]);
  }
  while (!queue.empty()) {
    const std::uint32_t node = queue.front();
    queue.pop_front();
    for (const auto& [b, n] : nodes_[node].next) {
      std::uint32_t f = nodes_[node].fail;
      std::uint32_t target = 0;
      for (;;) {
        target = child(f, b);
        if (target != 0 || f == 0) break;
        f = nodes_[f].fail;
      }
      nodes_[n].fail = target;
      queue.push_back(n);
    }
    const std::uint32_t f = nodes_[node].fail;
    nodes_[node].outputLink = !ends[f].empty() ? f : nodes_[f].outputLink;
  }

  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    nodes_[n].firstOutput = static_cast<std::uint32_t>(outputs_.size());
    nodes_[n].outputCount = static_cast<std::uint32_t>(ends[n].size());
    outputs_.insert(outputs_.end(), ends[n].begin(), ends[n].end());
  }
}

void WordListIndex::candidates(std::string_view text, Candidates& out) const {
  out.bits_ = always_;
  out.size_ = entryCount_;
  if (nodes_.size() <= 1) return;
  std::uint32_t node = 0;
  for (const char ch : text) {
    node = step(node, static_cast<unsigned char>(ch));
    for (std::uint32_t o = nodes_[node].outputCount ? node : nodes_[node].outputLink; o != 0;
         o = nodes_[o].outputLink) {
      const Node& n = nodes_[o];
      for (std::uint32_t k = 0; k < n.outputCount; ++k) {
        const std::uint32_t e = outputs_[n.firstOutput + k];
        out.bits_[e / 64] |= std::uint64_t{1} << (e % 64);
      }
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
