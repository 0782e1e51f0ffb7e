/*
 * Turns a stored formula and a level into shown text or an amount. Both entry points test the
 * formula first and the level second, and call the service only when both pass; one of two
 * converters then flattens its optional result.
 */
#include "cfgtables/shared/FormulaBonus.hpp"

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

namespace {

// NaN is not above 0 either, so it never reaches the service.
bool aboveZero(std::optional<NumberArg> level) { return level && *level > 0; }

}  // namespace

std::optional<NumberOrText> evaluateLevelService(std::string_view formula, double level) {
  return client().doFormulaString(formula, "Level", level);
}

std::string serviceResultText(const std::optional<NumberOrText>& result) {
  return result ? valueToString(*result) : std::string();
}

double serviceResultNumber(const std::optional<NumberOrText>& result) {
  if (!result) return 0;
  return valueToNumber(*result).value_or(0);
}

std::string levelBonusDesc(std::string_view desc, std::string_view formula,
                           std::optional<NumberArg> level) {
  if (formula.empty()) return std::string(desc);
  // `*level` is evaluated only after aboveZero() has found a level present.
  const std::string replacement =
      aboveZero(level) ? serviceResultText(evaluateLevelService(formula, *level)) : "0";
  return fillPlaceholder(desc, "Formula", replacement);
}

FormulaBonus levelBonusValue(int formulaKey, std::string_view formula,
                             std::optional<NumberArg> level) {
  if (formula.empty()) return {};
  // The key survives a level that earns nothing: key 5 at level 0 gives (5, 0).
  if (!aboveZero(level)) return {formulaKey, 0};
  return {formulaKey, serviceResultNumber(evaluateLevelService(formula, *level))};
}

}  // namespace cfg
