#pragma once
// A client-services double for the formula service: keeps every call (formula, variable,
// level) in order, and answers with `answer` when a test sets it, else with the library's own
// evaluator. Everything else is RecordingServices'.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Keys.hpp"
#include "support/RecordingServices.hpp"

namespace cfg::test {

struct FormulaCall {
  std::string formula;
  std::string variable;
  double level = 0;
  bool operator==(const FormulaCall&) const = default;
};

struct FormulaServiceDouble : RecordingServices {
  std::vector<FormulaCall> formulaCalls;
  std::function<std::optional<NumberOrText>(std::string_view formula, double at)> answer;

  // `level` is RecordingServices' player level; the formula's level is `at`.
  std::optional<NumberOrText> doFormulaString(std::string_view formula, std::string_view variable,
                                              double at) override {
    formulaCalls.push_back({std::string(formula), std::string(variable), at});
    if (answer) return answer(formula, at);
    return ClientServices::doFormulaString(formula, variable, at);
  }
};

}  // namespace cfg::test
