#include "client/Func.hpp"
#include "platform/Formula.hpp"

namespace cfg::Func {

// The text is one expression over `variable`, so it is compiled as the value of a "return".
// Only the exact name is the variable: a longer name that contains it is unknown and the text
// gives nothing, as does any text outside the formula language.
std::optional<NumberOrText> doFormulaString(std::string_view formula, std::string_view variable,
                                            double level) {
  std::string text = "return ";
  text += formula;
  const FormulaVariable variables[] = {{variable, &level}};
  const FormulaCompileResult compiled = compileFormula(text, variables);
  if (!compiled.formula) return std::nullopt;
  const std::optional<double> value = compiled.formula->run();
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace cfg::Func
