#include "cfgtables/core/DecimalText.hpp"

#include <charconv>

namespace cfg {

std::string decimalText(double value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 14);
  (void)ec;  // 32 bytes hold every double at 14 digits
  return std::string(buf, end);
}

}  // namespace cfg
