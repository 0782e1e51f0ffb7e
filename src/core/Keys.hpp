#pragma once
// Keys of the keyed containers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DecimalText.hpp"

namespace cfg {

// A value that is a number or a text, as the data and some results are.
using NumberOrText = std::variant<double, std::string>;

// The integer key of a number: a whole-valued double inside the 64-bit range gives its value;
// a fraction, NaN, an infinity or a value outside the range gives no key.
std::optional<std::int64_t> wholeKey(double value) noexcept;

// The text key made of the decimal texts of `parts` joined by "_", in the given order:
// compositeKey(1001, 0) is "1001_0". A part that is not a whole number gives its decimal text
// with a fraction ("1001_0.5"), a key that no row has, since rows are stored under whole numbers.
template <class... Parts>
std::string compositeKey(Parts... parts) {
  std::string key;
  ((key += decimalText(static_cast<double>(parts)), key += '_'), ...);
  if (!key.empty()) key.pop_back();
  return key;
}

}  // namespace cfg
