#pragma once
// The one rule by which a number becomes text.
#include <string>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// At most 14 significant digits, trailing zeros and point dropped, exponent form where "%.14g"
// uses one: 0.1*3 gives "0.3", 12.5 "12.5", 13.0 "13", 1e15 "1e+15", -0.5 "-0.5". Built on
// std::to_chars, so no locale can change it. Infinities give "inf"/"-inf", NaN "nan" or "-nan".
CFGTABLES_API std::string decimalText(double value);

}  // namespace cfg
