#pragma once
// The argument types of every lookup.
//
// C++ converts quietly where the data's kinds would not: a `bool` becomes the number 1 or 0 and
// finds a row, and `nullptr` or a literal 0 becomes a `std::string_view` made from a null pointer
// and crashes. No lookup takes a plain `double` or `std::string_view` for that reason: a number
// argument is a `NumberArg` and a text argument a `TextArg`, so that a flag, a character, a null
// pointer or a literal 0 where a text is wanted does not compile. An argument that may be absent
// is a `std::optional<NumberArg>` (an optional of a flag does not compile either).
//
//   const Row* getDataById(NumberArg id) const;       // getDataById(1001), (1001.0), not (true)
//   const Row* getDataById(TextArg key) const;        // getDataById("MHP"), (someString)
//   NumberOrText f(std::optional<NumberArg> index = std::nullopt);  // f(), f(std::nullopt), f(3)
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "cfgtables/core/Export.hpp"

namespace cfg {

namespace detail {
template <class T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, signed char> ||
    std::same_as<T, unsigned char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;
}  // namespace detail

// A number passed to a lookup: any integer or floating-point value but a flag or a character.
class CFGTABLES_API NumberArg {
 public:
  template <class T>
  requires std::is_arithmetic_v<T> &&
      (!std::same_as<T, bool>)&&(!detail::CharacterType<T>)constexpr NumberArg(T value) noexcept
      : value_(static_cast<double>(value)) {}
  // A template too, so that a pointer (which converts to bool) is not drawn to it.
  template <class T>
  requires std::same_as<T, bool> NumberArg(T)
  = delete;

  constexpr double value() const noexcept { return value_; }
  constexpr operator double() const noexcept { return value_; }

 private:
  double value_;
};

// A text passed to a lookup: a string, a string view, a string literal or a `const char*` (a
// null `const char*` that reaches it at run time reads as the empty text). Holds a view: the
// text must outlive the call, as any argument does.
class CFGTABLES_API TextArg {
 public:
  constexpr TextArg(std::string_view text) noexcept : text_(text) {}
  TextArg(const std::string& text) noexcept : text_(text) {}
  // A template, so that a literal 0 (which converts to any pointer) cannot reach it.
  template <class C>
  requires std::same_as<C, char>
  constexpr TextArg(const C* text) noexcept
      : text_(text ? std::string_view(text) : std::string_view()) {}

  constexpr std::string_view view() const noexcept { return text_; }
  constexpr operator std::string_view() const noexcept { return text_; }

 private:
  std::string_view text_;
};

// One part of a composite key whose parts convert: a number, written by its decimal text, or a
// text, taken as it stands, so that 12 and "12" make the same part. It takes what NumberArg and
// TextArg take and nothing else. Where a text finds nothing, a lookup takes a NumberArg and has a
// TextArg overload instead.
class CFGTABLES_API KeyPart {
 public:
  template <class T>
  requires std::is_convertible_v<T, NumberArg>
  constexpr KeyPart(T&& number) noexcept : number_(NumberArg(std::forward<T>(number)).value()) {}
  template <class T>
  requires(!std::is_convertible_v<T, NumberArg> &&
           std::is_convertible_v<T, TextArg>) constexpr KeyPart(T&& text) noexcept
      : text_(TextArg(std::forward<T>(text)).view()), isText_(true) {}

  constexpr bool isText() const noexcept { return isText_; }
  constexpr double number() const noexcept { return number_; }
  constexpr std::string_view text() const noexcept { return text_; }

 private:
  double number_ = 0;
  std::string_view text_;
  bool isText_ = false;
};

}  // namespace cfg
