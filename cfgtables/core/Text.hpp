#pragma once
// The text fields of rows.
//
// A `Text` is a view of text that cannot outlive what it views: a string literal, which lasts as
// long as the program, or a text copied into the `SuppliedRows` of a table, which lasts as long
// as the table (core/SuppliedRows.hpp). It reads as the `std::string_view` it derives from
// (size, comparison, substr, conversion to a view or a std::string).
//
// A row literal writes a text as it stands, `.name = "青铜"`; inside a `std::optional` it is
// written `Text("青铜")`. Anything that could dangle or change does not compile: a `std::string`,
// a `std::string_view`, a `const char*`, a character array on the stack or a mutable one in
// static storage cannot become a `Text`; such a text is copied with `SuppliedRows::text()`.
#include <cstddef>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

template <class Row>
class SuppliedRows;

class CFGTABLES_API Text : public std::string_view {
 public:
  constexpr Text() noexcept = default;

  // A string literal, or another constant character array in static storage holding one
  // NUL-terminated text (the terminating NUL is not part of the text). Checked by the compiler:
  // an array with any other storage is not a constant and does not compile, nor does an array
  // with a NUL inside it (a fixed-size buffer with room to spare, say).
  template <std::size_t N>
  consteval Text(const char (&literal)[N]) : std::string_view(literal, N - 1) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
      if (literal[i] == '\0') notOneTerminatedText();  // a NUL inside: not one literal text
    }
    if (literal[N - 1] != '\0') notOneTerminatedText();  // not a NUL-terminated literal
  }

  // A mutable character array can change after the text is made: copy it, rows.text(buffer).
  template <std::size_t N>
  Text(char (&buffer)[N]) = delete;  // a mutable array can change: copy it, rows.text(buffer)

 private:
  template <class Row>
  friend class SuppliedRows;

  constexpr explicit Text(std::string_view kept) noexcept : std::string_view(kept) {}
  // Not a constant expression: reached while a literal is made, it stops the compile there.
  static void notOneTerminatedText() {}
};

}  // namespace cfg
