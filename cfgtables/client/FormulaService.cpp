#include "cfgtables/client/Func.hpp"
#include "cfgtables/platform/Formula.hpp"

namespace cfg::Func {

// Only the exact name is the variable: a longer name that contains it is unknown, so the text
// gives nothing, as does any text outside the formula language.
std::optional<NumberOrText> doFormulaString(std::string_view formula, std::string_view variable,
                                            double level) {
  const FormulaVariable variables[] = {{variable, &level}};
  const std::optional<double> value = evaluateExpression(formula, variables);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace cfg::Func
