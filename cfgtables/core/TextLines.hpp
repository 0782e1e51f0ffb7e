#pragma once
// Word and name lists kept as text, one entry per line (data/<Module>.txt).
//
// The lines of a text are its stretches between "\n"s, without them. A last line without "\n"
// is a line too; the empty stretch after a final "\n" is not. Nothing else is dropped or
// changed: an empty line gives an empty entry, and a "\r" stays part of its line.
//
// `TextLines` is such a list as its tables hold it: the text and where each line starts. For a
// list embedded in the library both lie in static storage, written by the build, so the list is
// read where it lies: no line is copied and nothing is allocated. A list made at run time
// (`linesOf`, `linesFrom`) owns a copy of its text, which every copy of the TextLines shares; no
// list can view a text that goes before it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// Calls fn(line) for every line of `text`, in order; each line is a view into `text`.
template <class Fn>
void forEachLine(std::string_view text, Fn&& fn) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    fn(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

namespace detail {
// Not a constant expression: reached while an embedded list is checked, it stops the compile.
inline void notAListText() {}
}  // namespace detail

// The number of lines of `text`.
inline std::size_t lineCount(std::string_view text) {
  const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  return breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// A constant text in static storage and where its lines start, as `linesInPlace` checks and
// makes them: what a TextLines may view without a copy.
class CFGTABLES_API LinesInPlace {
 private:
  friend class TextLines;
  template <std::size_t N, std::size_t M>
  friend consteval LinesInPlace linesInPlace(const char (&text)[N],
                                             const std::uint32_t (&starts)[M]);
  constexpr LinesInPlace(std::string_view text, std::span<const std::uint32_t> starts) noexcept
      : text_(text), starts_(starts) {}
  std::string_view text_;
  std::span<const std::uint32_t> starts_;
};

class CFGTABLES_API TextLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using pointer = void;

    const_iterator() = default;
    std::string_view operator*() const noexcept { return (*lines_)[at_]; }
    std::string_view operator[](difference_type n) const noexcept {
      return (*lines_)[at_ + static_cast<std::size_t>(n)];
    }
    const_iterator& operator++() noexcept { return ++at_, *this; }
    const_iterator operator++(int) noexcept { return {lines_, at_++}; }
    const_iterator& operator--() noexcept { return --at_, *this; }
    const_iterator operator--(int) noexcept { return {lines_, at_--}; }
    const_iterator& operator+=(difference_type n) noexcept {
      at_ = static_cast<std::size_t>(static_cast<difference_type>(at_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) noexcept { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) noexcept {
      return it += n;
    }
    friend const_iterator operator+(difference_type n, const_iterator it) noexcept {
      return it += n;
    }
    friend const_iterator operator-(const_iterator it, difference_type n) noexcept {
      return it -= n;
    }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) noexcept {
      return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
      return a.at_ == b.at_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) noexcept {
      return a.at_ <=> b.at_;
    }

   private:
    friend class TextLines;
    const_iterator(const TextLines* lines, std::size_t at) : lines_(lines), at_(at) {}
    const TextLines* lines_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;

  // No lines.
  TextLines() = default;

  std::size_t size() const noexcept { return starts_.empty() ? 0 : starts_.size() - 1; }
  bool empty() const noexcept { return size() == 0; }
  std::string_view operator[](std::size_t i) const noexcept {
    return text_.substr(starts_[i], starts_[i + 1] - starts_[i] - 1);
  }
  std::string_view front() const noexcept { return (*this)[0]; }
  std::string_view back() const noexcept { return (*this)[size() - 1]; }
  const_iterator begin() const noexcept { return {this, 0}; }
  const_iterator end() const noexcept { return {this, size()}; }
  // The first `count` lines.
  TextLines first(std::size_t count) const {
    TextLines lines = *this;
    lines.starts_ = starts_.first(count == 0 ? 0 : count + 1);
    return lines;
  }

  // Gives `into` the lines that a build takes: all of them, or, for a list whose walk fails part
  // way, those before the failure, after which it throws.
  void takeInto(TextLines& into) const {
    const bool fails = failAt_ != 0 && failAt_ <= size();
    into = fails ? first(failAt_ - 1) : *this;
    into.failAt_ = 0;
    if (fails) throw std::runtime_error("line source failed at line " + std::to_string(failAt_));
  }

  friend bool operator==(const TextLines& a, const TextLines& b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  // For tests of a build step that fails part way: a list whose walk throws before line k.
  friend TextLines throwingAt(TextLines lines, std::size_t k) {
    lines.failAt_ = k;
    return lines;
  }
  // The line number (from 1) before which a walk over the lines throws, or 0.
  std::size_t failsAt() const noexcept { return failAt_; }

  friend TextLines linesOf(std::string_view text);
  template <class Texts>
  friend TextLines linesFrom(const Texts& entries);
  // The lines of a constant text in static storage, read where they lie (`linesInPlace`).
  TextLines(LinesInPlace lines) noexcept : text_(lines.text_), starts_(lines.starts_) {}

 private:
  struct Kept {
    std::string text;
    std::vector<std::uint32_t> starts;
  };
  explicit TextLines(std::shared_ptr<const Kept> kept) noexcept
      : text_(kept->text), starts_(kept->starts), kept_(std::move(kept)) {}
  static void addLine(Kept& kept, std::string_view line) {
    if (kept.starts.empty()) kept.starts.push_back(0);
    kept.text.append(line).push_back('\n');
    kept.starts.push_back(static_cast<std::uint32_t>(kept.text.size()));
  }

  std::string_view text_;
  std::span<const std::uint32_t> starts_;
  std::shared_ptr<const Kept> kept_;
  std::size_t failAt_ = 0;
};

// The lines of a constant text in static storage that start at `starts` (one more start than
// lines: where the line after the last would start, one past its "\n"), read where they lie:
// the form the build writes for an embedded list. Checked by the compiler: arrays on the stack
// or mutable ones do not compile, nor do starts that do not fit the text.
template <std::size_t N, std::size_t M>
consteval LinesInPlace linesInPlace(const char (&text)[N], const std::uint32_t (&starts)[M]) {
  if (text[N - 1] != '\0') detail::notAListText();
  for (std::size_t i = 0; i < M; ++i) {
    const bool fits = starts[i] <= N && (i == 0 || starts[i] > starts[i - 1]);
    if (!fits || (i > 0 && starts[i] - 1 < N - 1 && text[starts[i] - 1] != '\n'))
      detail::notAListText();
  }
  return LinesInPlace(std::string_view(text, N - 1), std::span<const std::uint32_t>(starts, M));
}
// A mutable text or list of starts can change under the list: copy the text with linesOf().
template <std::size_t N, std::size_t M>
LinesInPlace linesInPlace(char (&text)[N], const std::uint32_t (&starts)[M]) = delete;  // linesOf
template <std::size_t N, std::size_t M>
LinesInPlace linesInPlace(const char (&text)[N], std::uint32_t (&starts)[M]) = delete;  // linesOf

// The lines of `text`, found now and copied.
inline TextLines linesOf(std::string_view text) {
  auto kept = std::make_shared<TextLines::Kept>();
  kept->text.reserve(text.size() + 1);
  forEachLine(text, [&](std::string_view line) { TextLines::addLine(*kept, line); });
  return TextLines(std::move(kept));
}

// A list of copies of `entries` (texts: strings or views), in order. An entry may hold a "\n".
template <class Texts>
TextLines linesFrom(const Texts& entries) {
  auto kept = std::make_shared<TextLines::Kept>();
  for (const auto& entry : entries) TextLines::addLine(*kept, std::string_view(entry));
  return TextLines(std::move(kept));
}

// Copies the entries of `source` (texts) into `lines`, in order. A source that throws part way
// leaves the entries it gave before, and the exception goes on.
template <class Entry>
void takeLines(const RowSource<Entry>& source, TextLines& lines) {
  std::vector<std::string_view> taken;
  try {
    source([&](const Entry& entry) { taken.push_back(entry); });
  } catch (...) {
    lines = linesFrom(taken);
    throw;
  }
  lines = linesFrom(taken);
}

}  // namespace cfg
