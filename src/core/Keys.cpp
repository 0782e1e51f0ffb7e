#include "core/Keys.hpp"

#include <cmath>

namespace cfg {

std::optional<std::int64_t> wholeKey(double value) noexcept {
  // 2^63 is exactly representable; every double below it and at or above -2^63 fits.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  if (value < -kLimit || value >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace cfg
