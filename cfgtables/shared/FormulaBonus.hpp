#pragma once
// The bonus that a stored formula over "Level" gives at a level, shown in a description and
// computed as an amount, by the client's formula service (ClientServices::doFormulaString).
//
// The hero book's heroes and the mount flight skills share one rule set, written here once:
//   - a level above 0 is needed: an absent, zero, negative or NaN level shows "0" and gives 0;
//   - an empty formula leaves the description as it is (placeholder included) and gives (0, 0);
//   - a service that gives nothing shows "" and gives 0.
// The karma sets follow rules of their own (HeroBookKarmaConf) on the same service helpers.
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

// An attribute (its abilityIndex) and the amount added to it.
struct CFGTABLES_API FormulaBonus {
  int formulaKey = 0;
  double amount = 0;
  bool operator==(const FormulaBonus&) const = default;
};

// The formula service's result for `formula` with "Level" set to `level`.
CFGTABLES_API std::optional<NumberOrText> evaluateLevelService(std::string_view formula,
                                                               double level);
// A service result as shown: a number's decimal text, a text unchanged, "" for nothing.
CFGTABLES_API std::string serviceResultText(const std::optional<NumberOrText>& result);
// A service result as a number: a text read as its number, 0 for nothing (or a text that is no
// number).
CFGTABLES_API double serviceResultNumber(const std::optional<NumberOrText>& result);

// The shared rule set: `desc` with every "Formula" replaced by the bonus at `level`.
CFGTABLES_API std::string levelBonusDesc(std::string_view desc, std::string_view formula,
                                         std::optional<NumberArg> level);
// The shared rule set: (formulaKey, the bonus at `level`).
CFGTABLES_API FormulaBonus levelBonusValue(int formulaKey, std::string_view formula,
                                           std::optional<NumberArg> level);

}  // namespace cfg
