#pragma once
// The text fields of rows.
//
// A `Text` is a view of text that cannot outlive what it views: a string literal, which lasts as
// long as the program, or a text copied into the `SuppliedRows` of a table, which lasts as long
// as the table (core/SuppliedRows.hpp). It reads as the `std::string_view` it derives from
// (size, comparison, substr, conversion to a view or a std::string).
//
// A row literal writes a text as it stands, `.name = "青铜"`; inside a `std::optional` it is
// written `Text("青铜")`. Anything that could dangle does not compile: a `std::string`, a
// `std::string_view` or a character array on the stack cannot become a `Text`.
#include <cstddef>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

template <class Row>
class SuppliedRows;

class CFGTABLES_API Text : public std::string_view {
 public:
  constexpr Text() noexcept = default;

  // A string literal, or another character array in static storage (its last character, the
  // terminating zero, is not part of the text). Checked by the compiler: an array with any
  // other storage is not a constant and does not compile.
  template <std::size_t N>
  consteval Text(const char (&literal)[N]) noexcept : std::string_view(literal, N - 1) {}

 private:
  template <class Row>
  friend class SuppliedRows;

  constexpr explicit Text(std::string_view kept) noexcept : std::string_view(kept) {}
};

}  // namespace cfg
