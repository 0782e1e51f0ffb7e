#pragma once
// Keys of the keyed containers.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "cfgtables/core/DecimalText.hpp"

namespace cfg {

// A value that is a number or a text, as the data and some results are.
using NumberOrText = std::variant<double, std::string>;

// The integer key of a number: a whole-valued double inside the 64-bit range gives its value;
// a fraction, NaN, an infinity or a value outside the range gives no key. Inline and free of
// library calls, since every integer-keyed lookup goes through it.
inline std::optional<std::int64_t> wholeKey(double value) noexcept {
  // 2^63 is exactly representable; every double in [-2^63, 2^63) converts without overflow, and
  // NaN fails both comparisons. Inside the range the conversion is exact just when it is whole.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(value >= -kLimit && value < kLimit)) return std::nullopt;
  const auto key = static_cast<std::int64_t>(value);
  if (static_cast<double>(key) != value) return std::nullopt;
  return key;
}

namespace detail {

// Appends the decimal text of one part of a composite key. An integer below 10^14 in magnitude
// is written as its digits, which is its decimal text; std::to_chars on the integer costs a
// fraction of the 14-digit real conversion, and build steps key every row this way.
template <class Part>
void appendKeyPart(std::string& key, Part part) {
  if constexpr (std::is_integral_v<Part> && std::is_signed_v<Part>) {
    constexpr std::int64_t kDigitsOnly = 100000000000000;  // 10^14
    const auto whole = static_cast<std::int64_t>(part);
    if (whole > -kDigitsOnly && whole < kDigitsOnly) {
      char buf[24];
      const auto written = std::to_chars(buf, buf + sizeof buf, whole);
      key.append(buf, written.ptr);
      return;
    }
  }
  key += decimalText(static_cast<double>(part));
}

}  // namespace detail

// The text key made of the decimal texts of `parts` joined by "_", in the given order:
// compositeKey(1001, 0) is "1001_0". A part that is not a whole number (a fraction, NaN, an
// infinity) gives the empty key, which no row has: its decimal text alone could pass for a whole
// number's, since 14 digits write 1001.0000000000002 as "1001".
template <class... Parts>
std::string compositeKey(Parts... parts) {
  if (!(wholeKey(static_cast<double>(parts)) && ...)) return {};
  std::string key;
  ((detail::appendKeyPart(key, parts), key += '_'), ...);
  if (!key.empty()) key.pop_back();
  return key;
}

}  // namespace cfg
