#pragma once
// The routes by which the tables evaluate their stored formula texts, and the filling of a
// computed number into a description.
//
//   level substitution  evaluateLevelFormula: "level" in the text becomes the level's digits
//   formula service     Func::doFormulaString (client/Func.hpp): "Level" is a variable
//   star formulas       compileStarFormula: compiled once, run per star level against the
//                       shared evaluation context
//
// Numbers become text only through decimalText (core/DecimalText.hpp).
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/platform/Formula.hpp"

namespace cfg {

// Level substitution: puts "return " in front of `formula`, replaces every "level" (also inside
// a longer name; "Level" is left alone) by the decimal text of `level`, then compiles the
// result and runs it once. Gives nothing when the text gives no value ("" gives a bare
// "return") or does not compile. Compiles anew on every call and caches nothing, so the level
// the caller passes is always the one used.
CFGTABLES_API std::optional<double> evaluateLevelFormula(std::string_view formula, double level);

// The variables every star formula may read. One context is shared by all star formulas; the
// caller sets it before a run, and it keeps its last values afterwards.
struct CFGTABLES_API EvaluationContext {
  double starLv = 0;
  double starQuality = 0;
};
CFGTABLES_API EvaluationContext& evaluationContext();

// A compiled star formula. A text that does not compile is answered by fnReturnZero(), so the
// values stay 0; `error` then says why. The tables report no such error: a star formula that does
// not compile gives 0 at every level, silently.
struct CFGTABLES_API StarFormula {
  Formula formula;
  std::string error;  // empty when the text compiled
  bool compiled() const noexcept { return error.empty(); }
};
// Compiles a star formula (statement form, over `starLv` and `starQuality` of the shared
// context).
CFGTABLES_API StarFormula compileStarFormula(std::string_view text);
// The formula that stands in for a star formula that did not compile: 0 on every run.
CFGTABLES_API const Formula& fnReturnZero();

// `text` with every occurrence of `placeholder` replaced by `replacement`, left to right and
// without overlapping; the inserted text is not searched again. An empty placeholder, or a text
// without it, gives the text unchanged. For two numbered placeholders, fill "Formula1" first and
// then "Formula2" in the result, since a fill of "Formula" would also hit them.
CFGTABLES_API std::string fillPlaceholder(std::string_view text, std::string_view placeholder,
                                          std::string_view replacement);

}  // namespace cfg
