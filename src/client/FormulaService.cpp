#include "client/Func.hpp"

namespace cfg::Func {

// The formula evaluator is not part of this build yet: every text gives no value.
std::optional<NumberOrText> doFormulaString(std::string_view, std::string_view, double) {
  return std::nullopt;
}

}  // namespace cfg::Func
