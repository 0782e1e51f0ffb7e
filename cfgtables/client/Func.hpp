#pragma once
// Client utilities that need no client state.
//
// Func.copyTab has no counterpart here: a row is a plain struct, and copying it (`Row copy =
// row;`) makes a new record whose lists are its own, which is what the callers of copyTab rely on.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

// valueToString: the text form of a value. A text comes back unchanged; a number gives its
// decimal text (decimalText).
CFGTABLES_API std::string valueToString(const NumberOrText& value);

// valueToNumber: the number a value stands for. A number comes back unchanged. A text is read
// as a number when, after optional leading and trailing ASCII white space, it is an optional
// sign followed by a decimal number (digits with an optional point and exponent, "5", "-2.5",
// ".5", "1e3") or a hexadecimal integer ("0x1F"); anything else ("", "abc", "5x", "inf", "nan")
// gives nothing, and so does a number that a double cannot hold ("1e400", "1e-400").
CFGTABLES_API std::optional<double> valueToNumber(const NumberOrText& value);
// valueToNumber of a text, read in place: for lookups that convert a text argument and must not
// copy it.
CFGTABLES_API std::optional<double> textToNumber(std::string_view text);

// The length in bytes of the character that starts at byte `at` of `text` (before its end) as
// Func.getStrTable splits it: 2, 3 or 4 for a lead byte followed by its full set of continuation
// bytes, 1 for any other byte.
CFGTABLES_API std::size_t characterLengthAt(std::string_view text, std::size_t at);

namespace Func {

// Func.getStrTable: the UTF-8 characters of `text`, in order. Each element is a view into
// `text` (valid while `text` is), so joining them gives the text back byte for byte. A lead byte
// followed by its full set of continuation bytes (0x80-0xBF) makes one element of 2, 3 or 4
// bytes; any other byte (ASCII, a stray continuation byte, a lead byte whose continuation is cut
// short, 0xF8-0xFF) is an element of one byte on its own, so byte positions never shift.
CFGTABLES_API std::vector<std::string_view> getStrTable(std::string_view text);

// Func.string_split: the pieces of `text` between the occurrences of `separator`, in order and
// without the separator. Empty pieces are kept: n separators give n + 1 pieces, so "" gives one
// empty piece and "a#|##|#b" split on "#|#" gives "a", "", "b". An empty separator gives the
// whole text as one piece.
CFGTABLES_API std::vector<std::string> string_split(std::string_view text,
                                                    std::string_view separator);

// One named field of a row, for tbToString.
using Field = std::pair<std::string, NumberOrText>;

// Func.tbToString: a one-line rendering of a row given as its fields, for log lines:
// "{id=1001, name=天罡头盔}". Numbers appear as decimal text, texts as they are.
CFGTABLES_API std::string tbToString(const std::vector<Field>& fields);

// Func.mathRandom: an integer from lo to hi, both included, drawn by the client's services.
CFGTABLES_API std::int64_t mathRandom(std::int64_t lo, std::int64_t hi);

// Func.doFormulaString(formula, variable, level): evaluates a formula text with `variable` (the
// callers pass "Level") set to `level`. Gives the result as a number, or nothing when the text
// cannot be evaluated or gives no value. The tables reach it through the installed services
// (ClientServices::doFormulaString), whose default it is.
CFGTABLES_API std::optional<NumberOrText> doFormulaString(std::string_view formula,
                                                          std::string_view variable, double level);

}  // namespace Func
}  // namespace cfg
