#pragma once
// MountFlyAttrConf: the attribute skills of mount flight training, by skill id: a description
// with the placeholder "Formula", a formula over "Level" that the client's formula service
// evaluates, and the attribute the bonus goes to. Descriptions and values follow the rules of
// FormulaBonus.hpp, shared with the hero book's heroes.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after, nothing is cached: every call evaluates its formula anew. One thread;
// nothing is locked.
#include <optional>
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/FormulaBonus.hpp"

namespace cfg {

struct CFGTABLES_API FlightAttributeRow {
  int skillId = 0;        // the row's key
  Text skillDesc = {};    // holds "Formula" where the bonus goes
  Text descFormula = {};  // formula text over "Level"
  int formulaKey = 0;     // abilityIndex of the attribute the bonus goes to
};

class CFGTABLES_API MountFlyAttrConfTable : public KeyedTable<FlightAttributeRow> {
 public:
  MountFlyAttrConfTable() : KeyedTable("MountFlyAttrConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a skill, or nullptr (also for no id).
  const Row* getInfo(std::optional<NumberArg> skillId = std::nullopt) const {
    return rowByNumber(skillId);
  }
  // skillDesc at `iLevel` by the rules of FormulaBonus.hpp; "" for no id or a skill without a
  // row.
  std::string getDesc(std::optional<NumberArg> skillId = std::nullopt,
                      std::optional<NumberArg> iLevel = std::nullopt) const;
  // (formulaKey, bonus at `iLevel`) by the rules of FormulaBonus.hpp; (0, 0) for no id or a
  // skill without a row.
  FormulaBonus calValue(std::optional<NumberArg> skillId = std::nullopt,
                        std::optional<NumberArg> iLevel = std::nullopt) const;
};

extern CFGTABLES_API MountFlyAttrConfTable MountFlyAttrConf;

}  // namespace cfg
