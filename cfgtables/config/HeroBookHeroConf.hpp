#pragma once
// HeroBookHeroConf: the twenty star generals of the hero book, by heroId 300678 to 300697: head
// icon, shown name, star, quality, and the attribute each adds, an amount that grows with a
// level by a formula over "Level" that the client's formula service evaluates.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after, nothing is cached: every description and value evaluates its formula anew.
// One thread; nothing is locked.
#include <optional>
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/FormulaBonus.hpp"

namespace cfg {

struct CFGTABLES_API HeroBookHeroRow {
  int heroId = 0;  // the row's key
  int heroIcon = 0;
  Text heroName = {};
  int starId = 0;
  int heroQuality = 0;    // 1 to 4
  Text heroDesc = {};     // holds "Formula" where the amount goes
  Text descFormula = {};  // formula text over "Level"
  int formulaKey = 0;     // abilityIndex of the attribute the amount adds to
};

class CFGTABLES_API HeroBookHeroConfTable : public KeyedTable<HeroBookHeroRow> {
 public:
  HeroBookHeroConfTable() : KeyedTable("HeroBookHeroConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a hero, or nullptr (also for no id).
  const Row* getInfo(std::optional<NumberArg> heroId = std::nullopt) const {
    return rowByNumber(heroId);
  }
  // heroDesc at `iLevel` by the rules of FormulaBonus.hpp; "" for no id or a hero without a
  // row.
  std::string getDesc(std::optional<NumberArg> heroId = std::nullopt,
                      std::optional<NumberArg> iLevel = std::nullopt) const;
  // (formulaKey, amount at `iLevel`) by the rules of FormulaBonus.hpp; (0, 0) for no id or a
  // hero without a row.
  FormulaBonus calValue(std::optional<NumberArg> heroId = std::nullopt,
                        std::optional<NumberArg> iLevel = std::nullopt) const;
};

extern CFGTABLES_API HeroBookHeroConfTable HeroBookHeroConf;

}  // namespace cfg
