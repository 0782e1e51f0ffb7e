#include "cfgtables/platform/FormulaTexts.hpp"

#include "cfgtables/core/DecimalText.hpp"

namespace cfg {

std::optional<double> evaluateLevelFormula(std::string_view formula, double level) {
  // No variable is bound: after the substitution "math.floor" is the only name a stored text
  // keeps, and any other name left over fails the compile. The substitution may work on the
  // formula alone, since the "return " put in front of it ends in a blank.
  return evaluateExpression(fillPlaceholder(formula, "level", decimalText(level)));
}

EvaluationContext& evaluationContext() {
  static EvaluationContext context;
  return context;
}

StarFormula compileStarFormula(std::string_view text) {
  EvaluationContext& context = evaluationContext();
  const FormulaVariable variables[] = {
      {"starLv", &context.starLv},
      {"starQuality", &context.starQuality},
  };
  FormulaCompileResult compiled = compileFormula(text, variables);
  if (!compiled.formula) return {fnReturnZero(), std::move(compiled.error)};
  return {std::move(*compiled.formula), {}};
}

const Formula& fnReturnZero() {
  static const Formula zero = Formula::constant(0);
  return zero;
}

std::string fillPlaceholder(std::string_view text, std::string_view placeholder,
                            std::string_view replacement) {
  if (placeholder.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(placeholder, from)) != std::string_view::npos;
       from = at + placeholder.size()) {
    out.append(text, from, at - from);
    out.append(replacement);
  }
  out.append(text, from);
  return out;
}

}  // namespace cfg
