#pragma once
// HeroBookKarmaConf: the hero book's five karma sets, by karmaId 300698 to 300702: four heroes
// each (one of every quality, in quality order), and two attributes the set adds, each amount a
// formula over "Level" that the client's formula service evaluates.
//
// Its rules differ from the heroes' (FormulaBonus.hpp) in two points: level 0 is evaluated
// (only a level below 0, or none, shows "0" and gives 0), and an empty formula blanks its
// placeholder and keeps its key. "Formula1" is filled before "Formula2".
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after, nothing is cached. One thread; nothing is locked.
#include <optional>
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/FormulaBonus.hpp"

namespace cfg {

struct CFGTABLES_API HeroBookKarmaRow {
  int karmaId = 0;  // the row's key
  Text karmaName = {};
  List<int> heroId = {};  // four heroIds, quality 1 to 4
  Text karmaDesc = {};    // two lines: "Formula1" in the first, "Formula2" in the second
  Text descFormula1 = {};
  Text descFormula2 = {};
  int formulaKey1 = 0;
  int formulaKey2 = 0;
};

// The two amounts of a karma set: (formulaKey1, amount 1) and (formulaKey2, amount 2).
struct CFGTABLES_API KarmaBonus {
  FormulaBonus first;
  FormulaBonus second;
  bool operator==(const KarmaBonus&) const = default;
};

class CFGTABLES_API HeroBookKarmaConfTable : public KeyedTable<HeroBookKarmaRow> {
 public:
  HeroBookKarmaConfTable() : KeyedTable("HeroBookKarmaConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a karma set, or nullptr (also for no id).
  const Row* getInfo(std::optional<NumberArg> karmaId = std::nullopt) const {
    return rowByNumber(karmaId);
  }
  // karmaDesc with every "Formula1", then every "Formula2", replaced by its amount's text at
  // `iLevel`: "" for an empty formula, "0" for no level or one below 0, else the service's
  // result ("" when it gives nothing). "" for no id or a set without a row.
  std::string getDesc(std::optional<NumberArg> karmaId = std::nullopt,
                      std::optional<NumberArg> iLevel = std::nullopt) const;
  // Both keys as stored with their amounts at `iLevel`: 0 for no level or one below 0, 0 for an
  // empty formula or a service that gives nothing. All 0 for no id or a set without a row.
  KarmaBonus calValue(std::optional<NumberArg> karmaId = std::nullopt,
                      std::optional<NumberArg> iLevel = std::nullopt) const;
};

extern CFGTABLES_API HeroBookKarmaConfTable HeroBookKarmaConf;

}  // namespace cfg
