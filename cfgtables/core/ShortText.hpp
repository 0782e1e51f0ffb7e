#pragma once
// A short text held inside the row itself: no pointer, so a large table of such rows lies in
// read-only data that nothing has to fix up when the program is loaded (a pointer in constant
// data is a relocation, written into its page at start-up, which makes the page private memory
// of every process). It reads as a std::string_view of its characters.
//
// At most `Capacity` bytes: a longer literal does not compile; a longer text given at run time
// throws std::length_error. It owns its characters, so it cannot dangle.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace cfg {

template <std::size_t Capacity>
class ShortText {
  static_assert(Capacity > 0 && Capacity < 256, "the length is held in one byte");

 public:
  static constexpr bool kViewsNothing = true;  // it owns its characters

  constexpr ShortText() noexcept = default;
  template <std::size_t N>
  consteval ShortText(const char (&literal)[N]) : ShortText(std::string_view(literal, N - 1)) {}
  constexpr explicit ShortText(std::string_view text) {
    if (text.size() > Capacity) throw std::length_error("cfg::ShortText: the text is too long");
    std::copy(text.begin(), text.end(), chars_);
    size_ = static_cast<std::uint8_t>(text.size());
  }

  constexpr std::string_view view() const noexcept { return {chars_, size_}; }
  constexpr operator std::string_view() const noexcept { return view(); }
  constexpr const char* data() const noexcept { return chars_; }
  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }

  friend constexpr bool operator==(const ShortText& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend constexpr std::strong_ordering operator<=>(const ShortText& a,
                                                    std::string_view b) noexcept {
    return a.view() <=> b;
  }

 private:
  char chars_[Capacity] = {};
  std::uint8_t size_ = 0;
};

}  // namespace cfg
