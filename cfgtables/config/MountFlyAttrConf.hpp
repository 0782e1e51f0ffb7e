#pragma once
// MountFlyAttrConf: the attribute skills of mount flight training, by skill id: a description
// with the placeholder "Formula", a formula over "Level" that the client's formula service
// evaluates, and the attribute the bonus goes to. Descriptions and values follow the rules of
// FormulaBonus.hpp, shared with the hero book's heroes.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after, nothing is cached: every call evaluates its formula anew. One thread;
// nothing is locked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/FormulaBonus.hpp"

namespace cfg {

struct CFGTABLES_API FlightAttributeRow {
  int skillId = 0;        // the row's key
  Text skillDesc = {};    // holds "Formula" where the bonus goes
  Text descFormula = {};  // formula text over "Level"
  int formulaKey = 0;     // abilityIndex of the attribute the bonus goes to
};

class CFGTABLES_API MountFlyAttrConfTable : public Table {
 public:
  using Row = FlightAttributeRow;
  using Map = FlatMap<std::int64_t, const FlightAttributeRow*>;

  MountFlyAttrConfTable() : Table("MountFlyAttrConf") {}

  static RowSource<FlightAttributeRow> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<FlightAttributeRow>& source = moduleRows());

  // The rows by skill id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of a skill, or nullptr (also for no id).
  const FlightAttributeRow* getInfo(std::optional<NumberArg> skillId = std::nullopt) const;
  // skillDesc at `iLevel` by the rules of FormulaBonus.hpp; "" for no id or a skill without a
  // row.
  std::string getDesc(std::optional<NumberArg> skillId = std::nullopt,
                      std::optional<NumberArg> iLevel = std::nullopt) const;
  // (formulaKey, bonus at `iLevel`) by the rules of FormulaBonus.hpp; (0, 0) for no id or a
  // skill without a row.
  FormulaBonus calValue(std::optional<NumberArg> skillId = std::nullopt,
                        std::optional<NumberArg> iLevel = std::nullopt) const;

 private:
  RowStore<FlightAttributeRow> rows_;
  Map data_;
};

extern CFGTABLES_API MountFlyAttrConfTable MountFlyAttrConf;

}  // namespace cfg
