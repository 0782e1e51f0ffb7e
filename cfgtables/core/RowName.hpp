#pragma once
// The name field of the rows of a large table whose rows the build writes as constant data.
//
// A `RowName<Names>` is one of two things, and reads as the `std::string_view` of its text
// either way:
// - a stretch of the name table `Names::text()` that the build writes beside the rows, given by
//   its position and length: what the written rows hold, so that they carry no pointer (a
//   pointer in constant data is a relocation, which the loader writes into its page at start-up,
//   making the page private memory of every process);
// - the view of a `Text` (core/Text.hpp): a literal, or a copy kept by `SuppliedRows`, of any
//   length. A row literal writes `.name = "青铜"`, a row made at run time
//   `row.name = rows.text(name)`; `viewed()` gives that `Text` back.
//
// `Names` is a type with `static std::string_view text() noexcept`, defined where the build
// writes the rows; only a name of the first kind reads it. Two words, no larger than the text
// itself: the one holds the position or the text's characters, the other the length and which
// of the two the name is.
#include <bit>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "cfgtables/core/Text.hpp"

namespace cfg {

template <class Names>
class RowName {
 public:
  constexpr RowName() noexcept = default;
  constexpr RowName(Text text) noexcept
      : chars_(text.data()), size_(text.size()), viewsText_(true) {}
  template <std::size_t N>
  consteval RowName(const char (&literal)[N]) noexcept : RowName(Text(literal)) {}

  // The `size` bytes at `position` of `Names::text()`: the form the build writes.
  static consteval RowName written(std::size_t position, std::size_t size) noexcept {
    RowName name;
    name.position_ = position;
    name.size_ = size;
    return name;
  }

  // The text this name views, if it views one (the name of a row made from a literal or by
  // SuppliedRows); nothing for a name of the build's name table.
  std::optional<Text> viewed() const noexcept {
    if (!viewsText_) return std::nullopt;
    // The characters and length are those of a Text, so they make that Text again.
    return std::bit_cast<Text>(std::string_view(chars_, size_));
  }

  // Calls fn(text) with the text this name views, which fn may replace (SuppliedRows keeps a copy
  // of every text a row views); nothing for a name of the build's name table.
  template <class Fn>
  void forEachViewedText(Fn&& fn) {
    if (std::optional<Text> text = viewed()) {
      fn(*text);
      *this = RowName(*text);
    }
  }

  constexpr std::string_view view() const noexcept {
    if (viewsText_) return {chars_, size_};
    if (size_ == 0) return {};
    return {Names::text().data() + position_, size_};
  }
  constexpr operator std::string_view() const noexcept { return view(); }
  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }

  friend constexpr bool operator==(const RowName& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend constexpr std::strong_ordering operator<=>(const RowName& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }

 private:
  static_assert(sizeof(Text) == sizeof(std::string_view) && std::is_trivially_copyable_v<Text>,
                "a Text is a string_view and nothing more");

  union {
    std::size_t position_ = 0;  // in Names::text(), while !viewsText_
    const char* chars_;         // the viewed text's, while viewsText_
  };
  std::size_t size_ : sizeof(std::size_t) * 8 - 1 = 0;
  std::size_t viewsText_ : 1 = false;
};

}  // namespace cfg
